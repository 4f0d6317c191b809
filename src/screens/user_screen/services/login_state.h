#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "code_send_log.h"
#include "one_time_code.h"

namespace user {

// The login page's state, free of widgets: the operator chosen, and the code
// page's course from idle through sending to sent (a code is alive and the
// minute runs) or refused (the phone is not usable). The minute between
// codes and the daily cap are kept per operator in the send log, across runs.
class LoginState {
public:
    enum class CodeResult { none, sent, refused };

    explicit LoginState(std::shared_ptr<CodeSendLog> log, OneTimeCode::Clock clock = {}, OneTimeCode::Draw draw = {});

    const std::string& chosen() const { return chosen_; }
    // A code sent to another operator is dropped; each operator waits out
    // their own minute.
    void choose(const std::string& operatorId);

    // What "ارسال کد" does with the chosen operator's phone.
    struct Send {
        // capped: the operator has had the day's codes.
        enum class Kind { send, refused, noPhone, busy, capped } kind;
        QString phone;  // ten digits, for `send`
        QString code;   // the new code, for `send`
    };
    // Refuses while a request is out or the operator's minute runs, so a
    // code is never sent twice at once.
    Send beginSend(const std::optional<std::string>& phone);
    // The gateway's answer: sent starts the operator's minute, and counts
    // towards their day, also when another operator was chosen meanwhile
    // (whose page then drops the code); anything else forgets the code.
    // Throws as CodeSendLog::sent when the log cannot be kept, the state
    // already changed.
    void sendEnded(bool sent, const std::string& operatorId);

    bool isSending() const { return sending_; }
    CodeResult codeResult() const;
    // The seconds left of the chosen operator's minute after their last code; 0 when idle.
    int countdown() const;
    bool canSend() const { return !sending_ && countdown() == 0; }
    // Whether the chosen operator has had the day's codes.
    bool capReached() const;

    OneTimeCode::Verdict checkCode(const QString& typed);

    // Whether the shop record keeps the operator for the next start: a code
    // login always, a password login when asked.
    static bool remembered(bool byCode, bool rememberChecked) { return byCode || rememberChecked; }

private:
    std::shared_ptr<CodeSendLog> log_;
    OneTimeCode code_;
    std::string chosen_;
    bool sending_ = false;
    bool refused_ = false;
    bool sent_ = false;
};

}  // namespace user
