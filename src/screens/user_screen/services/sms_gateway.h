#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <optional>

#include "services/net/exchange.h"

class QProcessEnvironment;

namespace user {

// Where the one-time login codes are sent through. The address, the account
// and the template are settings of the deployment; the account's password
// lives only in the secure store.
struct SmsGatewaySettings {
    QUrl address;  // none: the gateway is not set up
    QString account;
    QString loginTemplate = QStringLiteral("203364");

    // The settings file's group "sms-gateway" (keys "address", "account",
    // "login-template"), each overridden by TARVO_SMS_ADDRESS,
    // TARVO_SMS_ACCOUNT and TARVO_SMS_TEMPLATE when set.
    static SmsGatewaySettings read(const QString& iniFile, const QProcessEnvironment& environment);
    // The secure store's key of the account's password.
    static constexpr const char* kPasswordKey = "sms_password";
};

// One form post per code to the gateway's "/api/SendSMS/BaseServiceNumber",
// under the network layer's rules for the SMS gateway. What it reports never
// holds the form: no password, no code, no phone.
class SmsGateway final : public QObject {
    Q_OBJECT
public:
    inline static const QString kPath = QStringLiteral("/api/SendSMS/BaseServiceNumber");

    // Whatever is not `sent` comes with an `error` that says why, for the
    // error log.
    enum class Outcome {
        sent,         // status 200 and "RetStatus" 1
        refused,      // an answer that is not that, or nothing to send with (no address, no password)
        unreachable,  // no answer: no connection, the time ran out, the address refused
    };
    struct Result {
        Outcome outcome = Outcome::unreachable;
        std::exception_ptr error{};
    };
    using PasswordSource = std::function<QFuture<std::optional<QString>>()>;

    SmsGateway(SmsGatewaySettings settings, PasswordSource password, QObject* parent = nullptr,
               const services::net::Policies& policies = services::net::Policy::of);
    ~SmsGateway() override;

    // Sends `code` to the ten-digit `phone` with the template. `done` runs
    // on this object's thread, unless `context` is gone by then.
    void send(const QString& phone, const QString& code, const QString& templateId, const QObject* context,
              std::function<void(Result)> done);

    const SmsGatewaySettings& settings() const { return settings_; }

private:
    void post(const QString& password, const QString& phone, const QString& code, const QString& templateId,
              std::function<void(Result)> done);

    SmsGatewaySettings settings_;
    PasswordSource password_;
    services::net::Exchange exchange_;
};

}  // namespace user
