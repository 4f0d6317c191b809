#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

namespace widgets {

class ActionButton;

// The small labelled action of expanding rows (the book-account and bill
// rows): an ActionButton 30 high on white, its caption dark grey, its icon
// and outline in the given colour, laid out right to left.
struct DropButtons {
    QString label;
    QString icon;  // a Material icon name
    QColor colour;
    std::function<void()> action;

    ActionButton* make(QWidget* parent = nullptr) const;
};

}  // namespace widgets
