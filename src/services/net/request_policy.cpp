#include "request_policy.h"

#include <QHostAddress>
#include <stdexcept>
#include <vector>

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

namespace {

quint32 ipv4At(const Q_IPV6ADDR& a, int from) {
    return quint32(a[from]) << 24 | quint32(a[from + 1]) << 16 | quint32(a[from + 2]) << 8 | quint32(a[from + 3]);
}

bool startsWith(const Q_IPV6ADDR& a, std::initializer_list<quint8> prefix) {
    int i = 0;
    for (const quint8 byte : prefix)
        if (a[i++] != byte) return false;
    return true;
}

// The IPv4 address a NAT64 address of a prefix `length` bits long carries
// (RFC 6052): its bytes after the prefix, passing over byte 8, which is kept
// clear.
quint32 nat64IPv4(const Q_IPV6ADDR& a, int length) {
    if (length == 96) return ipv4At(a, 12);
    quint32 ip = 0;
    int taken = 0;
    for (int at = length / 8; taken < 4; ++at) {
        if (at == 8) continue;
        ip = ip << 8 | a[at];
        ++taken;
    }
    return ip;
}

// The IPv4 addresses an IPv6 address carries, which a packet to it reaches:
// IPv4-compatible (::/96, the unspecified and loopback aside), IPv4-translated
// (::ffff:0:0:0/96), NAT64 (the well-known 64:ff9b::/96, and the local-use
// 64:ff9b:1::/48, whose translator may take any prefix from /48 to /96 within
// it, so each place it could hold one counts), 6to4 (2002::/16) and Teredo
// (2001::/32: its server, and its client with every bit flipped).
std::vector<quint32> carriedIPv4(const Q_IPV6ADDR& a) {
    if (startsWith(a, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) return {ipv4At(a, 12)};
    if (startsWith(a, {0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0, 0})) return {ipv4At(a, 12)};
    if (startsWith(a, {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0})) return {ipv4At(a, 12)};
    if (startsWith(a, {0x00, 0x64, 0xff, 0x9b, 0x00, 0x01}))
        return {nat64IPv4(a, 48), nat64IPv4(a, 56), nat64IPv4(a, 64), nat64IPv4(a, 96)};
    if (startsWith(a, {0x20, 0x02})) return {ipv4At(a, 2)};
    if (startsWith(a, {0x20, 0x01, 0x00, 0x00})) return {ipv4At(a, 4), ~ipv4At(a, 12)};
    return {};
}

}  // namespace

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
    if (v4) return true;
    for (const quint32 carried : carriedIPv4(address.toIPv6Address()))
        if (!isPublicAddress(QHostAddress(carried))) return false;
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
