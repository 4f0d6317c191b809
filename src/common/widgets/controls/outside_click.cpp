/*
 * Listens for presses through a filter on the application object, installed only while active, and
 * calls the callback for those outside; the events themselves go on untouched.
 */
#include "outside_click.h"

#include <QApplication>
#include <QMouseEvent>

namespace widgets {

OutsideClickWatcher::OutsideClickWatcher(std::vector<QWidget*> inside, std::function<void()> onOutside,
                                         QObject* parent)
    : QObject(parent), onOutside_(std::move(onOutside)) {
    for (QWidget* widget : inside) addInside(widget);
}

OutsideClickWatcher::~OutsideClickWatcher() { setActive(false); }

void OutsideClickWatcher::setActive(bool active) {
    if (active == active_ || !qApp) return;
    active_ = active;
    if (active)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool OutsideClickWatcher::isInside(const QWidget* widget) const {
    // A widget deleted meanwhile reads as null here and is skipped.
    for (const QPointer<QWidget>& area : inside_)
        if (area && (area == widget || area->isAncestorOf(widget))) return true;
    return false;
}

bool OutsideClickWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    // An unaccepted press arrives again for the parent with the same timestamp, and only its first
    // receiver counts. Zero carries no time, so it is never taken for a repeat.
    if (press->timestamp() != 0 && press->timestamp() == lastPress_) return false;
    lastPress_ = press->timestamp();
    if (!isInside(static_cast<QWidget*>(watched)) && onOutside_) onOutside_();
    return false;
}

}  // namespace widgets
