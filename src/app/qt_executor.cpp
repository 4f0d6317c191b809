/*
 * Queues each task on the context object's event loop, so post returns before it runs.
 */
#include "qt_executor.h"

#include <QMetaObject>

namespace app {

void QtExecutor::post(std::function<void()> task) {
    if (context_) QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
}

}  // namespace app
