#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace user {

// When one-time codes went out, per operator: a login page opened afresh,
// another one or the next run of the application waits out the same minute,
// and no operator gets more than ten codes in a day, so neither a new page
// nor a restart buys a new code and new guesses. The times are the wall
// clock's, kept in a small file beside the boxes. A send stored at a time
// still to come (the clock was set ahead, then put right) counts as made
// when it is first seen so: a wrong clock holds sign-in off for the minute
// and the day's ten, never for the years to that time.
class CodeSendLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::chrono::seconds kGap{60};
    static constexpr std::chrono::hours kDay{24};
    static constexpr int kDailyCap = 10;

    // Reads what `file` kept (none: the log lasts for this run only). A
    // missing file, or one that is not such a log, holds no sends. Tests
    // hand in their own clock; the default is the wall clock.
    explicit CodeSendLog(std::optional<QString> file = std::nullopt, Clock clock = {});

    // The seconds until the operator may be sent another code (0: now).
    int secondsToWait(const std::string& operatorId) const;
    // Whether the operator has had ten codes in the last day.
    bool capReached(const std::string& operatorId) const;
    // Counts a send and writes the log whole; throws std::runtime_error when
    // the file cannot be written (the send still counts for this run).
    void sent(const std::string& operatorId);

private:
    using Time = std::chrono::system_clock::time_point;

    // The operator's sends of the last day, each one still to come brought
    // back to now for good.
    std::vector<Time> counted(const std::string& operatorId) const;
    void read();
    void write() const;

    std::optional<QString> file_;
    Clock clock_;
    // Mutable: a time still to come is brought back to now when it is read.
    mutable std::map<std::string, std::vector<Time>> sent_;
};

}  // namespace user
