/*
 * Carries news to the application's thread through its event queue.
 */
#include "recipient.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace jobs {

Recipient::Recipient(QObject* object)
    : object_(object ? std::make_shared<const QPointer<QObject>>(object) : nullptr) {}

void Recipient::post(std::function<void()> news) const {
    if (!object_) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [object = object_, news = std::move(news)] {
            // Asked when the call runs, not when it is posted: the object may end while the news
            // waits.
            if (*object) news();
        },
        Qt::QueuedConnection);
}

}  // namespace jobs
