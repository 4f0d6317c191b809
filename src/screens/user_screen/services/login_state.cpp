#include "login_state.h"

#include "operator_rules.h"

namespace user {

namespace {

OneTimeCode::Clock orSteady(OneTimeCode::Clock clock) {
    if (clock) return clock;
    return [] { return std::chrono::steady_clock::now(); };
}

}  // namespace

LoginState::LoginState(OneTimeCode::Clock clock, OneTimeCode::Draw draw)
    : clock_(orSteady(std::move(clock))), code_(clock_, std::move(draw)) {}

void LoginState::choose(const std::string& operatorId) {
    if (operatorId == chosen_) return;
    chosen_ = operatorId;
    code_.keepOnlyFor(operatorId);
    sent_ = false;
    refused_ = false;
}

LoginState::Send LoginState::beginSend(const std::optional<std::string>& phone) {
    if (!canSend() || chosen_.empty()) return {Send::Kind::busy, {}, {}};
    sent_ = false;
    refused_ = false;
    if (!phone) return {Send::Kind::noPhone, {}, {}};
    const auto checked = OperatorRules::phone(QString::fromStdString(*phone));
    if (!checked.valid) {
        refused_ = true;
        return {Send::Kind::refused, {}, {}};
    }
    sending_ = true;
    return {Send::Kind::send, checked.text, code_.issue(chosen_)};
}

void LoginState::sendEnded(bool sent, const std::string& operatorId) {
    sending_ = false;
    if (operatorId != chosen_) return;
    if (!sent) {
        code_.forget();
        return;
    }
    sent_ = true;
    sentAt_ = clock_();
}

LoginState::CodeResult LoginState::codeResult() const {
    if (refused_) return CodeResult::refused;
    if (sent_ && code_.isAlive(chosen_)) return CodeResult::sent;
    return CodeResult::none;
}

int LoginState::countdown() const {
    if (!sentAt_) return 0;
    const auto left = std::chrono::ceil<std::chrono::seconds>(OneTimeCode::kLife - (clock_() - *sentAt_));
    return std::max<int>(0, static_cast<int>(left.count()));
}

OneTimeCode::Verdict LoginState::checkCode(const QString& typed) { return code_.check(chosen_, typed); }

}  // namespace user
