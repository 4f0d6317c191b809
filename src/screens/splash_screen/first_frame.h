#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace splash {

// When start-up's cover drew the splash's first frame, before the boxes were
// open. The first splash of the run counts its first pause from then, so
// that opening a large shop is not waited for twice; a later splash (after a
// restore) counts from its own frame.
class FirstFrame {
public:
    using Clock = std::chrono::steady_clock;

    explicit FirstFrame(std::optional<Clock::time_point> drawn = std::nullopt) : drawn_(drawn) {}

    // The moment, once; none afterwards.
    std::optional<Clock::time_point> take() { return std::exchange(drawn_, std::nullopt); }

    // What is left of `pause` counted from `drawn` (the whole pause when none), never below zero.
    static std::chrono::milliseconds left(std::chrono::milliseconds pause, std::optional<Clock::time_point> drawn,
                                          Clock::time_point now = Clock::now()) {
        if (!drawn) return pause;
        const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *drawn);
        return std::max(std::chrono::milliseconds(0), pause - passed);
    }

private:
    std::optional<Clock::time_point> drawn_;
};

}  // namespace splash
