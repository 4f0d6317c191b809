/*
 * Sends a one-time code as a form post to the SMS gateway and reports one Result per attempt. send
 * first makes sure there is an address, then reads the account's password, and only then does post
 * build the request; judge turns the answer into sent, refused or unreachable. Failures travel as
 * an exception pointer inside the Result rather than being thrown, and they all pass through one
 * wrapper that drops them once the caller's context is gone.
 */
#include "sms_gateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QSettings>
#include <stdexcept>

#include "common/jobs/run_then_callback.h"
#include "services/net/http_form.h"

namespace user {

namespace {

// A variable that is set but empty still counts as set: an empty TARVO_SMS_ADDRESS blanks the
// file's address, and send then refuses.
QString overridden(const QProcessEnvironment& environment, const char* name, const QString& value) {
    return environment.contains(QLatin1String(name)) ? environment.value(QLatin1String(name)) : value;
}

std::exception_ptr failure(const std::string& text) { return std::make_exception_ptr(std::runtime_error(text)); }

SmsGateway::Result refusal(const std::string& why) { return {SmsGateway::Outcome::refused, failure(why)}; }

// An answer with any HTTP status came from the gateway itself, so a fault in
// it is a refusal; only a missing answer points at the connection.
SmsGateway::Result judge(const services::net::Answer& answer) {
    using Outcome = SmsGateway::Outcome;
    // The failure is looked at before the status, so a fault that came with status 200 is refused,
    // while one with status 0 is unreachable.
    if (!answer.failure.isEmpty()) {
        const std::string why = "the SMS gateway: " + answer.failure.toStdString();
        return answer.status == 0 ? SmsGateway::Result{Outcome::unreachable, failure(why)} : refusal(why);
    }
    if (answer.status != 200) return refusal("the SMS gateway answered " + answer.describe().toStdString());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &parseError);
    // Text that doesn't parse gives a null document, so this one test covers both broken JSON and
    // a reply that is an array.
    if (!document.isObject()) return refusal("the SMS gateway's reply is not a JSON object");
    const QJsonValue retStatus = document.object().value(QStringLiteral("RetStatus"));
    // isDouble doesn't convert, so the number 1 is taken as sent but the text "1" is refused, as
    // is a reply without the key.
    if (retStatus.isDouble() && retStatus.toDouble() == 1.0) return {Outcome::sent, {}};
    // Only a number is quoted in the error; text in its place is reported as "not a number", so
    // the gateway's own words stay out of the log.
    const std::string shown = retStatus.isDouble() ? QString::number(retStatus.toDouble()).toStdString() : "not a number";
    return refusal("the SMS gateway did not take the message: RetStatus " + shown);
}

}  // namespace

SmsGatewaySettings SmsGatewaySettings::read(const QString& iniFile, const QProcessEnvironment& environment) {
    SmsGatewaySettings settings;
    QSettings file(iniFile, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("sms-gateway"));
    settings.address = QUrl(overridden(environment, "TARVO_SMS_ADDRESS", file.value(QStringLiteral("address")).toString()));
    settings.account = overridden(environment, "TARVO_SMS_ACCOUNT", file.value(QStringLiteral("account")).toString());
    // The struct's own value is the fallback for the file, so the order is environment, then file,
    // then the built-in template.
    settings.loginTemplate = overridden(
        environment, "TARVO_SMS_TEMPLATE",
        file.value(QStringLiteral("login-template"), settings.loginTemplate).toString());
    return settings;
}

SmsGateway::SmsGateway(SmsGatewaySettings settings, PasswordSource password, QObject* parent,
                       const services::net::Policies& policies)
    : QObject(parent),
      settings_(std::move(settings)),
      password_(std::move(password)),
      exchange_(policies(services::net::Purpose::smsGateway)) {}

SmsGateway::~SmsGateway() = default;

void SmsGateway::send(const QString& phone, const QString& code, const QString& templateId, const QObject* context,
                      std::function<void(Result)> done) {
    // The QPointer turns null when the context is destroyed, and a later result is then dropped. A
    // null context has the same effect: done never runs.
    QPointer<const QObject> guard(context);
    auto finish = [guard, done](Result result) {
        if (guard) done(std::move(result));
    };
    if (settings_.address.isEmpty()) {
        // Here done runs before send returns, so a caller must have its own state ready before
        // calling send.
        finish(refusal("the SMS gateway is not set up"));
        return;
    }
    using Read = QFuture<std::optional<QString>>;
    // The password is asked for anew on each send and not kept in a member. Phone, code and
    // template are captured by value, since the read may end after send has returned and its
    // references are gone.
    jobs::thenCallback(password_(), this, [this, phone, code, templateId, finish](const Read& read) {
        std::optional<QString> password;
        try {
            password = jobs::take(read);
        } catch (const std::exception& e) {
            return finish(refusal(std::string("the SMS gateway's password could not be read: ") + e.what()));
        }
        // A missing entry and an empty one are treated alike, so no post goes out without a
        // password.
        if (!password || password->isEmpty())
            return finish(refusal("the SMS gateway's password is not in the secure store"));
        post(*password, phone, code, templateId, finish);
    });
}

void SmsGateway::post(const QString& password, const QString& phone, const QString& code, const QString& templateId,
                      std::function<void(Result)> done) {
    QUrl url = settings_.address;
    // Replaces whatever path the address setting carries; its scheme, host and port stay.
    url.setPath(kPath);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // The password and the code go in the body, not in the URL. The text field is the code with a
    // semicolon after it, so code 4821 is sent as "4821;".
    const QByteArray body = services::formBody({{"username", settings_.account},
                                                {"password", password},
                                                {"text", code + QLatin1Char(';')},
                                                {"to", phone},
                                                {"bodyId", templateId}});
    exchange_.send({.request = request, .verb = "POST", .body = body},
                   [done](const services::net::Answer& answer) { done(judge(answer)); });
}

}  // namespace user
