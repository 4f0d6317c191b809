#pragma once

#include <QDateTime>
#include <functional>

namespace widgets {

// Where the date controls learn the present moment; tests hand in a fixed one.
using DateClock = std::function<QDateTime()>;

// The clock's moment, or the local time now when there is no clock.
inline QDateTime nowFrom(const DateClock& clock) { return clock ? clock() : QDateTime::currentDateTime(); }

}  // namespace widgets
