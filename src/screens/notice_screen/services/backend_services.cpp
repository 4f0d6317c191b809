/*
 * Asks the notice service for its notices and turns the answer into a future that carries a list
 * or nothing. readNotice posts the form, judge sorts the answer, and parseReply reads the body of
 * a good one. Exceptions mark failures worth recording and an empty optional marks a refusal;
 * readNotice catches the former, records them and delivers the same empty result for both.
 */
#include "backend_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QPromise>
#include <QSettings>
#include <memory>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/errors/home_path.h"
#include "services/logging.h"
#include "services/net/http_form.h"

namespace notice {

namespace {

// Three outcomes: a transport failure throws, a status other than 200 gives none, and a 200 is
// left to parseReply, which may itself give none or throw.
BackendServices::Reply judge(const services::net::Answer& answer) {
    if (!answer.failure.isEmpty()) throw std::runtime_error("the notice service: " + answer.failure.toStdString());
    if (answer.status != 200) return std::nullopt;
    return BackendServices::parseReply(answer.body);
}

}  // namespace

NoticeServiceSettings NoticeServiceSettings::read(const QString& iniFile, const QProcessEnvironment& environment) {
    // Later sources win: the built-in address, then the file, then the environment. A value that
    // is blank after trimming counts as not set.
    NoticeServiceSettings settings;
    QSettings file(iniFile, QSettings::IniFormat);
    const QString stored = file.value(QStringLiteral("notice-service/address")).toString().trimmed();
    if (!stored.isEmpty()) settings.address = QUrl(stored);
    const QString overridden = environment.value(QStringLiteral("TARVO_NOTICE_ADDRESS")).trimmed();
    if (!overridden.isEmpty()) settings.address = QUrl(overridden);
    return settings;
}

QString platformField(const QString& executablePath, const QString& homePath) {
    return app::withHomeAsTilde(QDir::cleanPath(executablePath), homePath);
}

BackendServices::BackendServices(NoticeServiceSettings settings, QObject* parent,
                                 const services::net::Policies& policies)
    : QObject(parent), settings_(std::move(settings)), exchange_(policies(services::net::Purpose::noticeList)) {}

BackendServices::~BackendServices() = default;

BackendServices::Reply BackendServices::parseReply(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // Unparsable text gives a null document, so this check catches broken JSON as well as a
    // top-level array.
    if (!document.isObject()) throw std::runtime_error("the notice service's reply is not a JSON object");
    const QJsonObject reply = document.object();
    // Strictly the JSON value true: a missing key, the number 1 or the text "true" counts as a
    // refusal.
    if (reply.value(QStringLiteral("success")) != QJsonValue(true)) {
        qCDebug(services::lcNotices) << "the notice service answered without success";
        return std::nullopt;
    }
    const QJsonValue list = reply.value(QStringLiteral("notification-list"));
    if (!list.isArray()) throw std::runtime_error("the notice service's reply holds no notification-list");
    std::vector<model::Notice> notices;
    for (const QJsonValue& element : list.toArray()) {
        // Each notice is JSON text inside a JSON string, so it is decoded a second time. One bad
        // element throws and drops the whole reply, so a partial list is not mistaken for the full
        // one.
        const QJsonValue text = element.toObject().value(QStringLiteral("notice_object"));
        if (!text.isString()) throw std::runtime_error("a notice of the reply has no notice_object text");
        notices.push_back(model::Notice::fromJson(text.toString().toStdString()));
    }
    qCDebug(services::lcNotices) << "notices read:" << notices.size();
    return notices;
}

QFuture<BackendServices::Reply> BackendServices::readNotice(const QString& version) {
    // QPromise can only be moved, while the lambdas below are copied into one another; the shared
    // pointer lets them all complete the same promise.
    auto promise = std::make_shared<QPromise<Reply>>();
    QFuture<Reply> future = promise->future();
    promise->start();
    const auto finish = [promise](Reply reply) {
        promise->addResult(std::move(reply));
        promise->finish();
    };
    const auto fail = [finish](const std::exception_ptr& error) {
        app::ErrorHandler::errorManger(nullptr, error, {.title = kReadError});
        finish(std::nullopt);
    };
    QUrl url = settings_.address;
    // One trailing slash is dropped because kPath begins with its own: "/api/" becomes "/api" and
    // then "/api/db/notification/read_notice.php".
    url.setPath(url.path().chopped(url.path().endsWith(QLatin1Char('/')) ? 1 : 0) + kPath);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    const QByteArray body =
        services::formBody({{"app-name", QStringLiteral("tarvo")},
                            {"platform", platformField(QCoreApplication::applicationFilePath(), QDir::homePath())},
                            {"version", version}});
    exchange_.send({.request = request, .verb = "POST", .body = body},
                   [finish, fail](const services::net::Answer& answer) {
                       try {
                           // judge runs before finish is entered, so when it throws the promise is
                           // still open for fail to complete.
                           finish(judge(answer));
                       } catch (...) {
                           fail(std::current_exception());
                       }
                   });
    return future;
}

}  // namespace notice
