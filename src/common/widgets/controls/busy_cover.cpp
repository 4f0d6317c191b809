/*
 * Draws a translucent veil with a centred card and spinner over a widget, shown by hand or for as
 * long as a future runs. The spinner is placed from card(), the same rectangle that paintEvent()
 * fills.
 */
#include "busy_cover.h"

#include <QFutureWatcher>
#include <QPainter>

#include "common/widgets/brand.h"
#include "spinner.h"

namespace widgets {

namespace {

constexpr int kCardSide = 76;
constexpr int kSpinnerSide = 40;

}  // namespace

BusyCover::BusyCover(QWidget* covered)
    : CoveringLayer(covered),
      spinner_(new Spinner(kSpinnerSide, kBrandColor, 4, this)),
      watcher_(new QFutureWatcher<void>(this)) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
    connect(watcher_, &QFutureWatcherBase::finished, this, &BusyCover::hideBusy);
}

void BusyCover::showBusy() {
    cover();
    // card() depends on the cover's present size, so the spinner is centred after cover().
    coveredResized();
    repaint();
}

void BusyCover::holdWhile(const QFuture<void>& work) {
    showBusy();
    // A future that has already finished still brings the finished signal, so the veil goes in
    // that case too.
    watcher_->setFuture(work);
}

QRect BusyCover::card() const {
    return {(width() - kCardSide) / 2, (height() - kCardSide) / 2, kCardSide, kCardSide};
}

void BusyCover::coveredResized() { spinner_->centreIn(card()); }

void BusyCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(255, 255, 255, 150));
    painter.setPen(QColor(0, 0, 0, 30));
    painter.setBrush(Qt::white);
    // Half a pixel in, the thin outline lies on whole pixels.
    painter.drawRoundedRect(QRectF(card()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

}  // namespace widgets
