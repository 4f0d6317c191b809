#pragma once

#include <functional>
#include <optional>

#include "jalali.h"

namespace common {

// The dialog in which the user picks one Jalali day between two bounds.
// `done` receives the chosen day, or none when the dialog was dismissed.
class JalaliDatePicker {
public:
    virtual ~JalaliDatePicker() = default;
    virtual void pick(JalaliDate first, JalaliDate last, JalaliDate initial,
                      std::function<void(std::optional<JalaliDate>)> done) = 0;
};

}  // namespace common
