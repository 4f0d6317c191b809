#pragma once

#include <QMetaObject>
#include <QObject>
#include <utility>

#include "long_jobs.h"

namespace jobs {

// Gives the memory that large data has freed back to the system: freed
// memory otherwise stays with the process at the peak it reached.
void giveMemoryBack();

// Drops `held` on a long job's thread, then gives its memory back: a large
// document or restore is freed without holding the window's thread.
template <class Held>
void release(Held held) {
    run([held = std::move(held)]() mutable {
        { [[maybe_unused]] const Held gone = std::move(held); }
        giveMemoryBack();
    });
}

// As release, once the events queued on `context`'s thread so far are
// handled: after a store's writes, those events let go of the records the
// writes replaced, whose memory then goes back with `held`'s.
template <class Held>
void releaseAfterQueued(QObject* context, Held held) {
    QMetaObject::invokeMethod(
        context, [held = std::move(held)]() mutable { release(std::move(held)); }, Qt::QueuedConnection);
}

}  // namespace jobs
