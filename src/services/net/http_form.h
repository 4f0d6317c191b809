#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

namespace services {

// An "application/x-www-form-urlencoded" body: each value percent-encoded
// whole, so that "+", "&" and "=" in a secret survive the trip.
QByteArray formBody(std::initializer_list<std::pair<const char*, QString>> fields);

}  // namespace services
