#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <initializer_list>

class QHostAddress;

namespace services::net {

// What a request is for. Every outside call names one, and the rules it is
// sent under follow from it alone.
enum class Purpose {
    driveToken,     // the OAuth token endpoint: a form post carrying secrets
    driveCall,      // a JSON call of the Drive API
    driveTransfer,  // a backup going up to or coming down from the drive
    smsGateway,     // the one-time login codes
    noticeList,     // the notice service's list
    noticePicture,  // a picture a notice names: an address from outside
};

// Where a request may go.
enum class Reach {
    secureOrLoopback,  // https, or plain http to this computer (a test's stand-in)
    publicHttps,       // https to a public address only: never loopback, private or link-local
};

// How long a request may take.
enum class Clock {
    wholeRequest,  // from the send to the last byte
    inactivity,    // between two moving bytes: a long transfer that keeps moving goes on
};

struct Policy {
    Reach reach = Reach::secureOrLoopback;
    Clock clock = Clock::wholeRequest;
    std::chrono::milliseconds time{20000};
    qint64 replyCap = 64 * 1024;  // bytes of the answer's body
    int redirects = 5;            // followed, each to the same host only

    static Policy of(Purpose purpose);
};

// The policy of each purpose: Policy::of, unless a test shortens a clock or
// a cap.
using Policies = std::function<Policy(Purpose)>;

// Why `address` may not be asked under `reach`; empty when it may. Names
// the host only, never the path or the query.
QString addressRefusal(const QUrl& address, Reach reach);

// A public address: not loopback, private, link-local, unique-local,
// multicast, broadcast or unspecified. An IPv6 address that carries an IPv4
// one (IPv4-mapped, -compatible or -translated, NAT64 of the well-known or
// the local-use prefix, 6to4, Teredo) is judged by the IPv4 address it
// reaches as well.
bool isPublicAddress(const QHostAddress& address);

// `base` with `segments` appended to its path, each percent-encoded whole,
// so that a "/" or "?" in an identifier stays inside its segment. Throws
// std::invalid_argument for an empty, "." or ".." segment.
QUrl withSegments(const QUrl& base, std::initializer_list<QString> segments);

}  // namespace services::net
