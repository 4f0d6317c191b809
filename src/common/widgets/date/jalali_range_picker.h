#pragma once

#include <functional>
#include <optional>

#include "range_selection.h"

namespace common {

// The dialog in which the user picks a span of Jalali days between two
// bounds. `done` receives the span, or none when the dialog was dismissed.
class JalaliRangePicker {
public:
    virtual ~JalaliRangePicker() = default;
    virtual void pick(JalaliDate first, JalaliDate last, JalaliRange initial,
                      std::function<void(std::optional<JalaliRange>)> done) = 0;
};

}  // namespace common
