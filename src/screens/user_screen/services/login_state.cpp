/*
 * Runs the code page's state for one chosen operator at a time. A send has two halves: beginSend
 * checks and issues the code, then sendEnded takes the outcome, and in between no other send can
 * begin. The send log decides the waiting and the cap, and the one-time code decides what is still
 * valid.
 */
#include "login_state.h"

#include "operator_rules.h"

namespace user {

LoginState::LoginState(std::shared_ptr<CodeSendLog> log, OneTimeCode::Clock clock, OneTimeCode::Draw draw)
    : log_(std::move(log)), code_(std::move(clock), std::move(draw)) {}

void LoginState::choose(const std::string& operatorId) {
    // Choosing the same operator again must not drop a code already on its way.
    if (operatorId == chosen_) return;
    chosen_ = operatorId;
    code_.keepOnlyFor(operatorId);
    // sending_ is left as it is: the request is still out, and it blocks a send for the new
    // operator until sendEnded.
    sent_ = false;
    refused_ = false;
}

LoginState::Send LoginState::beginSend(const std::optional<std::string>& phone) {
    if (!canSend() || chosen_.empty()) return {Send::Kind::busy, {}, {}};
    sent_ = false;
    refused_ = false;
    if (!phone) return {Send::Kind::noPhone, {}, {}};
    if (log_->capReached(chosen_)) return {Send::Kind::capped, {}, {}};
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
    // After a switch of operator the outcome says nothing about the page now shown, so only the
    // log below takes it in.
    if (operatorId == chosen_) {
        if (sent)
            sent_ = true;
        else
            code_.forget();
    }
    // Last, since it may fail to keep the log on disk: the page's state is whole by then.
    if (sent) log_->sent(operatorId);
}

LoginState::CodeResult LoginState::codeResult() const {
    if (refused_) return CodeResult::refused;
    // Both are needed: a code is alive from its issue, before the gateway answers, and sent_ stays
    // true after the code is used up or expires.
    if (sent_ && code_.isAlive(chosen_)) return CodeResult::sent;
    return CodeResult::none;
}

int LoginState::countdown() const { return chosen_.empty() ? 0 : log_->secondsToWait(chosen_); }

bool LoginState::capReached() const { return !chosen_.empty() && log_->capReached(chosen_); }

OneTimeCode::Verdict LoginState::checkCode(const QString& typed) { return code_.check(chosen_, typed); }

}  // namespace user
