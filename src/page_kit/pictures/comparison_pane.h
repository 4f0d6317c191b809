#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "picture.h"

class QLabel;

namespace widgets {
class Spinner;
}

namespace imaging {

// One side of the dialog's comparison: a card with a title over a picture
// fitted into it whole (or a spinner, or a message in its place), and a size
// line under the card.
class ComparisonPane final : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonPane(const QString& title, QWidget* parent = nullptr);

    void setPicture(Picture picture);
    void showPicture();
    void showBusy();
    void showNote(const QString& text, const QColor& color);
    // None hides the size line.
    void setSizeText(const std::optional<QString>& text);

    bool isBusy() const;
    QString message() const;
    const Picture& picture() const { return picture_; }
    QString sizeText() const;

private:
    class Face;

    Picture picture_;
    Face* face_;
    QLabel* message_;
    widgets::Spinner* spinner_;
    QLabel* size_;
};

}  // namespace imaging
