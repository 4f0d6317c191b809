#pragma once

#include <QColor>
#include <QPushButton>

namespace widgets {

// A tonal button of an alert: a light tint of its colour behind the label and
// its icon, centred as one row, right to left (the icon after the label).
// The tint deepens under the pointer and when pressed; a ring marks focus.
class AnswerButton final : public QPushButton {
public:
    AnswerButton(const QString& label, const QIcon& icon, const QColor& color, const QColor& textColor,
                 QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    QColor textColor_;
};

}  // namespace widgets
