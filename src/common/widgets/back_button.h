#pragma once

#include <QToolButton>
#include <functional>

namespace widgets {

// The back button of a page's app bar: a white arrow pointing the way back
// (right in a right-to-left page, following the page's direction), named
// "back" and read out as "بازگشت".
class BackButton final : public QToolButton {
    Q_OBJECT
public:
    explicit BackButton(std::function<void()> onPressed, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshArrow();
};

}  // namespace widgets
