#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace user {

// The one-time login code: drawn from the system's secure random source,
// kept only here, bound to one operator and to its minute. It is forgotten
// on success, on expiry, when another operator is chosen, and after five
// wrong tries. It never leaves this class except as the text to send.
class OneTimeCode {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Draw = std::function<int(int lowest, int highest)>;

    static constexpr std::chrono::seconds kLife{60};
    static constexpr int kTries = 5;
    static constexpr int kLowest = 1001;
    static constexpr int kHighest = 9998;

    enum class Verdict { match, wrong, none };

    // Tests hand in their own clock and draw; the defaults are the steady
    // clock and the system's secure random source.
    explicit OneTimeCode(Clock clock = {}, Draw draw = {});
    ~OneTimeCode();
    OneTimeCode(const OneTimeCode&) = delete;
    OneTimeCode& operator=(const OneTimeCode&) = delete;

    // A new code for the operator, in four ASCII digits, replacing any other.
    QString issue(const std::string& operatorId);
    // Whether a code for this operator is alive now.
    bool isAlive(const std::string& operatorId) const;
    // The seconds left of the code's minute (0 when there is none).
    int secondsLeft() const;
    // The typed code (Persian and Arabic-Indic digits read as ASCII ones,
    // blanks around it ignored) against the live code of the operator. A
    // match forgets the code; the fifth wrong try forgets it too.
    Verdict check(const std::string& operatorId, const QString& typed);
    // Forgets the code unless it belongs to this operator.
    void keepOnlyFor(const std::string& operatorId);
    void forget();

private:
    bool expired() const;

    Clock clock_;
    Draw draw_;
    QString code_;
    std::string operatorId_;
    std::chrono::steady_clock::time_point issuedAt_{};
    int wrongTries_ = 0;
};

}  // namespace user
