#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace user {

// When one-time codes went out, per operator, for the whole run: a login
// page opened afresh (or another one) waits out the same minute, and no
// operator gets more than ten codes in a day, so a restart of the page buys
// no new code and no new guesses.
class CodeSendLog {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::seconds kGap{60};
    static constexpr std::chrono::hours kDay{24};
    static constexpr int kDailyCap = 10;

    // Tests hand in their own clock; the default is the steady clock.
    explicit CodeSendLog(Clock clock = {});

    // The seconds until the operator may be sent another code (0: now).
    int secondsToWait(const std::string& operatorId) const;
    // Whether the operator has had ten codes in the last day.
    bool capReached(const std::string& operatorId) const;
    void sent(const std::string& operatorId);

private:
    // The operator's sends of the last day, oldest first.
    const std::deque<std::chrono::steady_clock::time_point>* lastDay(const std::string& operatorId) const;

    Clock clock_;
    mutable std::map<std::string, std::deque<std::chrono::steady_clock::time_point>> sent_;
};

}  // namespace user
