#include "web_address.h"

#include <QHostAddress>

namespace notice {

namespace {

bool isLoopback(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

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

bool isServiceAddress(const QUrl& url) {
    if (!isWebAddress(url)) return false;
    return url.scheme().toLower() == QStringLiteral("https") || isLoopback(url.host());
}

}  // namespace notice
