#pragma once

#include <QToolButton>
#include <functional>

namespace widgets {

// The back button of a page's app bar: a white arrow pointing the way back
// (right in a right-to-left page, following the page's direction), named
// "back" and read out as "بازگشت". Its round hover shade shows only while
// the pointer is truly over it: a button laid out away from where the
// pointer rested when its page opened still counts as under it for Qt,
// since no move of the pointer has said otherwise.
class BackButton final : public QToolButton {
    Q_OBJECT
public:
    explicit BackButton(std::function<void()> onPressed, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshArrow();
};

}  // namespace widgets
