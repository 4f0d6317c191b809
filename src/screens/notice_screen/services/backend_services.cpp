#include "backend_services.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QPromise>
#include <QSettings>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "web_address.h"

namespace notice {

namespace {

QByteArray form(std::initializer_list<std::pair<const char*, QString>> fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += name;
        body += '=';
        body += QUrl::toPercentEncoding(value);
    }
    return body;
}

// How one post went, as the reply's handler sees it.
struct Transfer {
    bool overCap = false;
    bool timedOut = false;
};

BackendServices::Reply judge(QNetworkReply& reply, const Transfer& transfer, const NoticeServiceSettings& settings,
                             std::chrono::seconds timeout) {
    if (transfer.timedOut)
        throw std::runtime_error("the notice service did not answer within " + std::to_string(timeout.count()) + " s");
    if (transfer.overCap)
        throw std::runtime_error("the notice service's reply is larger than " + std::to_string(settings.replyCap) +
                                 " bytes");
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw std::runtime_error("the notice service could not be reached: " + reply.errorString().toStdString());
    if (status.toInt() != 200) return std::nullopt;
    return BackendServices::parseReply(reply.readAll());
}

}  // namespace

NoticeServiceSettings NoticeServiceSettings::read(const QString& iniFile, const QProcessEnvironment& environment) {
    NoticeServiceSettings settings;
    QSettings file(iniFile, QSettings::IniFormat);
    const QString stored = file.value(QStringLiteral("notice-service/address")).toString().trimmed();
    if (!stored.isEmpty()) settings.address = QUrl(stored);
    const QString overridden = environment.value(QStringLiteral("TARVO_NOTICE_ADDRESS")).trimmed();
    if (!overridden.isEmpty()) settings.address = QUrl(overridden);
    return settings;
}

QString platformField(const QString& executablePath, const QString& homePath) {
    const QString path = QDir::cleanPath(executablePath);
    const QString home = QDir::cleanPath(homePath);
    if (home.isEmpty() || home == QStringLiteral("/")) return path;
    const Qt::CaseSensitivity sense = QDir::separator() == QLatin1Char('\\') ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (path.compare(home, sense) == 0) return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/'), sense)) return QStringLiteral("~") + path.mid(home.size());
    return path;
}

BackendServices::BackendServices(NoticeServiceSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), network_(new QNetworkAccessManager(this)) {
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

BackendServices::~BackendServices() = default;

BackendServices::Reply BackendServices::parseReply(const QByteArray& body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (!document.isObject()) throw std::runtime_error("the notice service's reply is not a JSON object");
    const QJsonObject reply = document.object();
    if (reply.value(QStringLiteral("success")) != QJsonValue(true)) {
        qDebug() << "error in backendServices.readNotice php api error error";
        return std::nullopt;
    }
    const QJsonValue list = reply.value(QStringLiteral("notification-list"));
    if (!list.isArray()) throw std::runtime_error("the notice service's reply holds no notification-list");
    std::vector<model::Notice> notices;
    for (const QJsonValue& element : list.toArray()) {
        const QJsonValue text = element.toObject().value(QStringLiteral("notice_object"));
        if (!text.isString()) throw std::runtime_error("a notice of the reply has no notice_object text");
        notices.push_back(model::Notice::fromJson(text.toString().toStdString()));
    }
    qDebug() << "notifications successfully being read!";
    return notices;
}

QFuture<BackendServices::Reply> BackendServices::readNotice(const QString& version, std::chrono::seconds timeout) {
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
    if (!isServiceAddress(settings_.address)) {
        fail(std::make_exception_ptr(std::runtime_error("the notice service's address must use https")));
        return future;
    }
    QUrl url = settings_.address;
    url.setPath(url.path().chopped(url.path().endsWith(QLatin1Char('/')) ? 1 : 0) + kPath);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    const QByteArray body =
        form({{"app-name", QStringLiteral("tarvo")},
              {"platform", platformField(QCoreApplication::applicationFilePath(), QDir::homePath())},
              {"version", version}});
    QNetworkReply* reply = network_->post(request, body);
    auto transfer = std::make_shared<Transfer>();
    const qint64 cap = settings_.replyCap;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, transfer, cap](qint64 received, qint64) {
        if (received <= cap || transfer->overCap) return;
        transfer->overCap = true;
        reply->abort();
    });
    // The limit covers the whole post, not only a pause in it.
    auto* clock = new QTimer(reply);
    clock->setSingleShot(true);
    connect(clock, &QTimer::timeout, reply, [reply, transfer] {
        transfer->timedOut = true;
        reply->abort();
    });
    clock->start(timeout);
    connect(reply, &QNetworkReply::finished, this, [this, reply, transfer, timeout, finish, fail] {
        reply->deleteLater();
        try {
            finish(judge(*reply, *transfer, settings_, timeout));
        } catch (...) {
            fail(std::current_exception());
        }
    });
    return future;
}

}  // namespace notice
