#pragma once

#include <QMarginsF>
#include <QSizeF>

class QVariantAnimation;
class QWidget;

namespace widgets {

// Carries a button's box size and margin to new values over 200 ms, so a
// button that starts or stops loading, or is given another size, grows and
// shrinks smoothly instead of jumping. A hidden button jumps at once.
class BoxTween final {
public:
    struct Box {
        QSizeF size{};
        QMarginsF margin{};
        friend bool operator==(const Box&, const Box&) = default;
    };

    explicit BoxTween(QWidget* button);
    BoxTween(const BoxTween&) = delete;
    BoxTween& operator=(const BoxTween&) = delete;

    void moveTo(const Box& target);
    const Box& current() const { return current_; }
    // The box with its margin, rounded up to whole pixels.
    QSize outerSize() const;
    QMarginsF margin() const { return current_.margin; }

private:
    QWidget* button_;
    QVariantAnimation* animation_;
    Box from_{}, to_{}, current_{};
    bool placed_ = false;
};

}  // namespace widgets
