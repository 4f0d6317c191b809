/*
 * Judges a host by its text alone, without a name lookup, so other names for this computer fail.
 */
#include "loopback.h"

#include <QHostAddress>

namespace services {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace services
