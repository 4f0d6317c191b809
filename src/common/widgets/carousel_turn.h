#pragma once

#include <QEasingCurve>
#include <QObject>
#include <functional>

class QTimer;
class QVariantAnimation;

namespace widgets {

// The turning of a looping three-page carousel: every `turnMs` the pages
// slide one place towards the start over `transitionMs`. It keeps which page
// is in the middle and how far the slide has gone; the carousel places its
// pages on `moved` and refills them on `turned`.
class CarouselTurn final : public QObject {
    Q_OBJECT
public:
    CarouselTurn(int turnMs, int transitionMs, QEasingCurve curve, QObject* parent);

    // After the pages changed: stops a slide, keeps the middle page when it
    // still exists, and turns by itself only with more than one page.
    void reset(int count);
    // Starts a slide to the next page, unless one is running.
    void advance();

    int current() const { return current_; }
    // 0 at rest, 1 when the next page reached the middle.
    qreal shift() const { return shift_; }
    // The page shown at `slot` (0 before the middle, 1 the middle, 2 after).
    int pageAt(int slot) const;

signals:
    void moved();
    void turned();

private:
    int count_ = 0;
    int current_ = 0;
    qreal shift_ = 0;
    QTimer* timer_;
    QVariantAnimation* slide_;
};

}  // namespace widgets
