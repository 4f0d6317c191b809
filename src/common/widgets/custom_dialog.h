#pragma once

#include <QList>
#include <QMargins>
#include <QString>
#include <optional>

#include "modal_card.h"

class QAbstractButton;
class QHBoxLayout;

namespace widgets {

struct CustomDialogOptions {
    int width = 550;
    qreal opacity = 0.9;
    std::optional<QColor> backgroundColor{};  // none: white, or grey 0xFF424242 in a dark theme
    std::optional<QMargins> margin{};         // space to the window's edges
    QMargins bodyPadding{20, 8, 20, 20};
    qreal cornerRadius = 20;
    QString title{};                          // no title band when empty
    QWidget* headerButton = nullptr;        // beside the close button
    QWidget* body = nullptr;
    QList<QWidget*> actions{};                // a row at the end side
    std::optional<QColor> borderColor{};
};

// The card every info, edit and choice panel sits in: a close button at the
// top right (and the caller's header button at the left), the title on a
// band of the brand gradient, the body scrolling when the window is too low,
// and the actions at the end side. The card takes the widgets it is given.
class CustomDialog : public ModalCard {
    Q_OBJECT
public:
    explicit CustomDialog(CustomDialogOptions options, QWidget* parent = nullptr);

    QString title() const { return title_; }
    QWidget* body() const { return body_; }
    QAbstractButton* closeButton() const { return closeButton_; }

    int preferredWidth() const override { return width_; }
    // The body's first field, so that typing can start at once.
    QWidget* initialFocus() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    int width_;
    QString title_;
    QWidget* body_;
    QAbstractButton* closeButton_;
    QHBoxLayout* header_;
};

}  // namespace widgets
