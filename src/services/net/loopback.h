#pragma once

#include <QString>
#include <QUrl>

namespace services {

// "localhost" or a loopback address (127.0.0.0/8, ::1).
bool isLoopbackHost(const QString& host);

// https with a host, or plain http to a loopback host (a test's stand-in):
// the only addresses a secret may be sent to.
bool isSecureOrLoopback(const QUrl& address);

}  // namespace services
