/*
 * Turns the raw mouse events of a view's viewport into tapped and longPressed. A press remembers
 * its row and starts a timer; whichever comes first, the timer or the release, decides what the
 * press was. All events but the right press go on to the view.
 */
#include "row_press_watcher.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

namespace customer {

RowPressWatcher::RowPressWatcher(QAbstractItemView* view) : QObject(view), view_(view), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kLongPressMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!pressed_.isValid()) return;
        // Set before the signal, so that a release handled while a slot is still running is no tap
        // either.
        longDone_ = true;
        emit longPressed(pressed_);
    });
    view_->viewport()->installEventFilter(this);
}

bool RowPressWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_->viewport()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = view_->indexAt(mouse->position().toPoint());
            if (mouse->button() == Qt::RightButton) {
                if (index.isValid()) emit longPressed(index);
                // Returning true keeps the right press from the view, so it cannot change the
                // view's own selection.
                return true;
            }
            pressed_ = index;
            pressPoint_ = mouse->position().toPoint();
            longDone_ = false;
            if (index.isValid()) timer_->start();
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The distance adds both axes: 6 across and 5 down count as 11. Moving too far ends
            // only the long press; a release on the same row is still a tap.
            if ((mouse->position().toPoint() - pressPoint_).manhattanLength() > QApplication::startDragDistance())
                timer_->stop();
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            timer_->stop();
            const QModelIndex index = view_->indexAt(mouse->position().toPoint());
            // Released after 300 ms on the pressed row this is a tap; after 600 ms the timer has
            // set `longDone_` and it is not.
            const bool tap = !longDone_ && index.isValid() && index == pressed_ && mouse->button() == Qt::LeftButton;
            pressed_ = {};
            if (tap) emit tapped(index);
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace customer
