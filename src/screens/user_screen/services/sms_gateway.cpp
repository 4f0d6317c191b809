#include "sms_gateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcessEnvironment>
#include <QSettings>
#include <memory>
#include <stdexcept>

#include "services/net/http_form.h"
#include "services/net/loopback.h"

namespace user {

namespace {

QString overridden(const QProcessEnvironment& environment, const char* name, const QString& value) {
    return environment.contains(QLatin1String(name)) ? environment.value(QLatin1String(name)) : value;
}

// Plain http would carry the account's password in the clear.
void checkAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty()) throw std::runtime_error("the SMS gateway is not set up");
    if (!services::isSecureOrLoopback(address)) throw std::runtime_error("the SMS gateway's address must use https");
}

std::exception_ptr failure(const std::string& text) { return std::make_exception_ptr(std::runtime_error(text)); }

SmsGateway::Result judge(QNetworkReply& reply, bool overCap, const SmsGatewaySettings& settings) {
    using Outcome = SmsGateway::Outcome;
    if (overCap)
        return {Outcome::failed, failure("the SMS gateway's reply is larger than " + std::to_string(settings.replyCap) +
                                         " bytes")};
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (reply.error() == QNetworkReply::OperationCanceledError)
            return {Outcome::failed, failure("the SMS gateway did not answer within " +
                                             std::to_string(settings.timeout.count()) + " ms")};
        return {Outcome::failed, failure("the SMS gateway could not be reached: " + reply.errorString().toStdString())};
    }
    if (status.toInt() != 200) return {Outcome::refused, {}};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.readAll(), &parseError);
    if (!document.isObject()) return {Outcome::failed, failure("the SMS gateway's reply is not a JSON object")};
    const QJsonValue retStatus = document.object().value(QStringLiteral("RetStatus"));
    const bool sent = retStatus.isDouble() && retStatus.toDouble() == 1.0;
    return {sent ? Outcome::sent : Outcome::refused, {}};
}

}  // namespace

SmsGatewaySettings SmsGatewaySettings::read(const QString& iniFile, const QProcessEnvironment& environment) {
    SmsGatewaySettings settings;
    QSettings file(iniFile, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("sms-gateway"));
    settings.address = QUrl(overridden(environment, "TARVO_SMS_ADDRESS", file.value(QStringLiteral("address")).toString()));
    settings.account = overridden(environment, "TARVO_SMS_ACCOUNT", file.value(QStringLiteral("account")).toString());
    settings.loginTemplate = overridden(
        environment, "TARVO_SMS_TEMPLATE",
        file.value(QStringLiteral("login-template"), settings.loginTemplate).toString());
    return settings;
}

SmsGateway::SmsGateway(SmsGatewaySettings settings, PasswordSource password, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      password_(std::move(password)),
      network_(new QNetworkAccessManager(this)) {
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

SmsGateway::~SmsGateway() = default;

void SmsGateway::send(const QString& phone, const QString& code, const QString& templateId, const QObject* context,
                      std::function<void(Result)> done) {
    QPointer<const QObject> guard(context);
    auto finish = [guard, done](Result result) {
        if (guard) done(std::move(result));
    };
    try {
        checkAddress(settings_.address);
    } catch (...) {
        finish({Outcome::failed, std::current_exception()});
        return;
    }
    password_()
        .then(this,
              [this, phone, code, templateId, finish](const std::optional<QString>& password) {
                  if (!password || password->isEmpty()) {
                      finish({Outcome::failed, failure("the SMS gateway's password is not in the secure store")});
                      return;
                  }
                  post(*password, phone, code, templateId, finish);
              })
        .onFailed(this, [finish](const std::exception& e) {
            finish({Outcome::failed, failure(std::string("the SMS gateway's password could not be read: ") + e.what())});
        });
}

void SmsGateway::post(const QString& password, const QString& phone, const QString& code, const QString& templateId,
                      std::function<void(Result)> done) {
    QUrl url = settings_.address;
    url.setPath(kPath);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(static_cast<int>(settings_.timeout.count()));
    const QByteArray body = services::formBody({{"username", settings_.account},
                                                {"password", password},
                                                {"text", code + QLatin1Char(';')},
                                                {"to", phone},
                                                {"bodyId", templateId}});
    QNetworkReply* reply = network_->post(request, body);
    auto overCap = std::make_shared<bool>(false);
    const qint64 cap = settings_.replyCap;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, overCap, cap](qint64 received, qint64) {
        if (received <= cap || *overCap) return;
        *overCap = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, overCap, done] {
        reply->deleteLater();
        done(judge(*reply, *overCap, settings_));
    });
}

}  // namespace user
