/*
 * Keeps at most one login code, tied to one operator, with a limited life and a limited number of
 * wrong tries. Issuing replaces the former code, and a match, too many wrong tries or a check
 * after expiry wipes it. An empty text is the mark for no code.
 */
#include "one_time_code.h"

#include <QRandomGenerator>

#include "common/persian_digits.h"

namespace user {

// bounded() leaves out its upper end, so the default draw adds 1 to make the highest code
// possible.
OneTimeCode::OneTimeCode(Clock clock, Draw draw) : clock_(std::move(clock)), draw_(std::move(draw)) {
    if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
    // QRandomGenerator::system() reads the operating system's secure source.
    if (!draw_) draw_ = [](int lowest, int highest) { return QRandomGenerator::system()->bounded(lowest, highest + 1); };
}

OneTimeCode::~OneTimeCode() { forget(); }

QString OneTimeCode::issue(const std::string& operatorId) {
    // Also sets the wrong tries back to 0, so each code starts with its full number.
    forget();
    code_ = QString::number(draw_(kLowest, kHighest));
    operatorId_ = operatorId;
    issuedAt_ = clock_();
    return code_;
}

bool OneTimeCode::expired() const { return clock_() - issuedAt_ >= kLife; }

bool OneTimeCode::isAlive(const std::string& operatorId) const {
    return !code_.isEmpty() && operatorId_ == operatorId && !expired();
}

int OneTimeCode::secondsLeft() const {
    if (code_.isEmpty()) return 0;
    const auto left = std::chrono::ceil<std::chrono::seconds>(kLife - (clock_() - issuedAt_));
    return std::max<int>(0, static_cast<int>(left.count()));
}

OneTimeCode::Verdict OneTimeCode::check(const std::string& operatorId, const QString& typed) {
    // Wipes an expired code here, as isAlive only reports it.
    if (!code_.isEmpty() && expired()) forget();
    if (!isAlive(operatorId)) return Verdict::none;
    // Spaces around the code are dropped and its digits brought to ASCII, so a code typed in
    // Persian digits matches too.
    if (common::toAsciiDigits(typed.trimmed()) == code_) {
        forget();
        return Verdict::match;
    }
    // The last allowed wrong try still answers wrong; the code is gone by then, so the next check
    // answers none.
    if (++wrongTries_ >= kTries) forget();
    return Verdict::wrong;
}

void OneTimeCode::keepOnlyFor(const std::string& operatorId) {
    if (operatorId_ != operatorId) forget();
}

void OneTimeCode::forget() {
    // Overwrite the digits before the text goes, so no copy lingers here.
    code_.fill(QLatin1Char('0'));
    code_.clear();
    operatorId_.clear();
    wrongTries_ = 0;
}

}  // namespace user
