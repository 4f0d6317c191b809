#pragma once

#include <QString>
#include <optional>
#include <string>

#include "one_time_code.h"

namespace user {

// The login page's state, free of widgets: the operator chosen, and the code
// page's course from idle through sending to sent (a code is alive and the
// minute runs) or refused (the phone is not usable).
class LoginState {
public:
    enum class CodeResult { none, sent, refused };

    explicit LoginState(OneTimeCode::Clock clock = {}, OneTimeCode::Draw draw = {});

    const std::string& chosen() const { return chosen_; }
    // A code sent to another operator is dropped; the minute, when it runs, goes on.
    void choose(const std::string& operatorId);

    // What "ارسال کد" does with the chosen operator's phone.
    struct Send {
        enum class Kind { send, refused, noPhone, busy } kind;
        QString phone;  // ten digits, for `send`
        QString code;   // the new code, for `send`
    };
    // Refuses while a request is out or the minute runs, so a code is never
    // sent twice at once.
    Send beginSend(const std::optional<std::string>& phone);
    // The gateway's answer: sent starts the minute for the code; anything
    // else forgets it. An answer for an operator no longer chosen is dropped.
    void sendEnded(bool sent, const std::string& operatorId);

    bool isSending() const { return sending_; }
    CodeResult codeResult() const;
    // The seconds left of the minute after the last sent code; 0 when idle.
    int countdown() const;
    bool canSend() const { return !sending_ && countdown() == 0; }

    OneTimeCode::Verdict checkCode(const QString& typed);

    // Whether the shop record keeps the operator for the next start: a code
    // login always, a password login when asked.
    static bool remembered(bool byCode, bool rememberChecked) { return byCode || rememberChecked; }

private:
    OneTimeCode::Clock clock_;
    OneTimeCode code_;
    std::string chosen_;
    bool sending_ = false;
    bool refused_ = false;
    bool sent_ = false;
    std::optional<std::chrono::steady_clock::time_point> sentAt_;
};

}  // namespace user
