#include "request_policy.h"

#include <QHostAddress>
#include <stdexcept>

#include "loopback.h"

namespace services::net {

using namespace std::chrono_literals;

Policy Policy::of(Purpose purpose) {
    switch (purpose) {
    case Purpose::driveToken:
        return {Reach::secureOrLoopback, Clock::wholeRequest, 30s, 64 * 1024};
    case Purpose::driveCall:
        return {Reach::secureOrLoopback, Clock::wholeRequest, 30s, 4 * 1024 * 1024};
    case Purpose::driveTransfer:
        return {Reach::secureOrLoopback, Clock::inactivity, 30s, qint64(4) * 1024 * 1024 * 1024};
    case Purpose::smsGateway:
        return {Reach::secureOrLoopback, Clock::wholeRequest, 20s, 64 * 1024};
    case Purpose::noticeList:
        return {Reach::secureOrLoopback, Clock::wholeRequest, 10s, 1024 * 1024};
    case Purpose::noticePicture:
        return {Reach::publicHttps, Clock::wholeRequest, 20s, 2 * 1024 * 1024};
    }
    return {};
}

bool isPublicAddress(const QHostAddress& address) {
    if (address.isNull()) return false;
    // Spelled out rather than taken from QHostAddress, whose own notion of a
    // global address has counted the private ranges in.
    static const std::pair<QHostAddress, int> reserved[] = {
        QHostAddress::parseSubnet(QStringLiteral("0.0.0.0/8")),      QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("100.64.0.0/10")),  QHostAddress::parseSubnet(QStringLiteral("127.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")), QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.0.0.0/24")),   QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("198.18.0.0/15")),  QHostAddress::parseSubnet(QStringLiteral("224.0.0.0/3")),
        QHostAddress::parseSubnet(QStringLiteral("::/127")),         QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
        QHostAddress::parseSubnet(QStringLiteral("fe80::/9")),       QHostAddress::parseSubnet(QStringLiteral("ff00::/8")),
    };
    bool v4 = false;
    const quint32 ip = address.toIPv4Address(&v4);
    const QHostAddress plain = v4 ? QHostAddress(ip) : address;  // an IPv4 address written as IPv6 is judged as IPv4
    for (const auto& range : reserved)
        if (plain.isInSubnet(range)) return false;
    return true;
}

QString addressRefusal(const QUrl& address, Reach reach) {
    if (!address.isValid() || address.host().isEmpty()) return QStringLiteral("the address is not set up or not valid");
    const QString host = address.host();
    const QString scheme = address.scheme().toLower();
    if (reach == Reach::secureOrLoopback) {
        if (scheme == QStringLiteral("https") || (scheme == QStringLiteral("http") && isLoopbackHost(host))) return {};
        return QStringLiteral("%1 must be reached over https (plain http only to this computer)").arg(host);
    }
    if (scheme != QStringLiteral("https")) return QStringLiteral("%1 must be reached over https").arg(host);
    const QHostAddress literal(host);
    if (isLoopbackHost(host) || (!literal.isNull() && !isPublicAddress(literal)))
        return QStringLiteral("%1 is not a public address").arg(host);
    return {};
}

QUrl withSegments(const QUrl& base, std::initializer_list<QString> segments) {
    QByteArray path = base.path(QUrl::FullyEncoded).toLatin1();
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == QStringLiteral(".") || segment == QStringLiteral(".."))
            throw std::invalid_argument("an empty, \".\" or \"..\" part of an address");
        if (!path.endsWith('/')) path += '/';
        path += QUrl::toPercentEncoding(segment);
    }
    QUrl url = base;
    url.setPath(QString::fromLatin1(path), QUrl::StrictMode);
    return url;
}

}  // namespace services::net
