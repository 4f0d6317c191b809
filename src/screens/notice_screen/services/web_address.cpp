/*
 * Tells web addresses from others: the text is trimmed and parsed strictly, then needs a host and
 * an http or https scheme.
 */
#include "web_address.h"

namespace notice {

bool isWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

bool isWebAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    return isWebAddress(QUrl(trimmed, QUrl::StrictMode));
}

}  // namespace notice
