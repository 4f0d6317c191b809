#pragma once

#include <QLabel>

namespace widgets {

// The label of every page. A QLabel guesses from its text whether it is
// HTML, so a name or a description from a record, a backup, a ware list or
// the network could draw pictures, pull files and tie up memory; this one
// shows whatever it is given as it is written. The few labels that show
// markup of our own set Qt::RichText themselves and are named in
// scripts/rich-text-allow-list.
class PlainLabel : public QLabel {
public:
    explicit PlainLabel(QWidget* parent = nullptr);
    explicit PlainLabel(const QString& text, QWidget* parent = nullptr);
};

// A tool tip guesses the same way; this gives one that shows `text` as it
// is written.
QString plainToolTip(const QString& text);

}  // namespace widgets
