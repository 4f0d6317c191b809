#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

#include "model/notice.h"
#include "services/net/exchange.h"

class QProcessEnvironment;

namespace notice {

// Where the notices are read from. The address is a setting of the
// deployment, the maker's server unless the settings file or the
// environment names another (tests name a loopback fake).
struct NoticeServiceSettings {
    inline static const QUrl kProductionAddress{QStringLiteral("https://brelmont.ir")};

    QUrl address = kProductionAddress;

    // The settings file's group "notice-service", key "address", overridden
    // by TARVO_NOTICE_ADDRESS when set.
    static NoticeServiceSettings read(const QString& iniFile, const QProcessEnvironment& environment);
};

// The request's "platform" field: the executable's path with the user's
// home folder written as "~", so that the user's name stays home.
QString platformField(const QString& executablePath, const QString& homePath);

// The notice service's one exchange: a form post to
// "/db/notification/read_notice.php" answered with the list of notices,
// under the network layer's rules for the notice list.
class BackendServices final : public QObject {
    Q_OBJECT
public:
    inline static const QString kPath = QStringLiteral("/db/notification/read_notice.php");
    inline static const QString kReadError = QStringLiteral("BackendServices - readNotice error");
    using Reply = std::optional<std::vector<model::Notice>>;

    explicit BackendServices(NoticeServiceSettings settings, QObject* parent = nullptr,
                             const services::net::Policies& policies = services::net::Policy::of);
    ~BackendServices() override;

    // The notices of a valid reply, in its order; none for any other
    // answer. A failure to reach the service or to read its reply is
    // recorded in the error log under kReadError; a refusal (another status,
    // "success" not true) is not. Never fails.
    QFuture<Reply> readNotice(const QString& version);

    // What the reply's body holds: the notices when "success" is true, none
    // otherwise. Throws when the body or a notice in it cannot be read.
    static Reply parseReply(const QByteArray& body);

    const NoticeServiceSettings& settings() const { return settings_; }

private:
    NoticeServiceSettings settings_;
    services::net::Exchange exchange_;
};

}  // namespace notice
