/*
 * Finds out whether the machine is online by probing for a connection, then racing a host lookup
 * against a timer. Both callbacks end in finish, which lets the first result through and schedules
 * deletion. The object must therefore be made with new and not be used once it has reported.
 */
#include "network_check.h"

#include <QHostInfo>
#include <QNetworkInformation>
#include <QSettings>
#include <QTimer>

#include "services/logging.h"

namespace splash {

namespace {

using services::lcNetwork;

const char* const kHostVariable = "TARVO_NETWORK_CHECK_HOST";
const QString kHostSetting = QStringLiteral("network/checkHost");
// Reserved for documentation by the registries, so it always resolves and
// belongs to nobody's service.
const QString kDefaultHost = QStringLiteral("example.com");

}  // namespace

bool NetworkCheck::platformHasConnection() {
    // Without a connectivity backend the lookup alone decides.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    // Only Disconnected counts as no connection; an unknown or merely local reach still goes on to
    // the lookup.
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString NetworkCheck::configuredHost() {
    // Trimmed, so a variable holding only spaces counts as unset and the setting is tried next.
    const QString fromEnvironment = qEnvironmentVariable(kHostVariable).trimmed();
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    const QString fromSettings = QSettings().value(kHostSetting).toString().trimmed();
    return fromSettings.isEmpty() ? kDefaultHost : fromSettings;
}

NetworkCheck::NetworkCheck(QString host, std::chrono::milliseconds timeLimit, ConnectionProbe hasConnection)
    : host_(std::move(host)), timeLimit_(timeLimit), hasConnection_(std::move(hasConnection)) {}

void NetworkCheck::start() {
    if (!hasConnection_()) {
        finish(Outcome::notConnected, "No connection found!");
        return;
    }
    QTimer::singleShot(timeLimit_, this, [this] {
        // The id is zero or more only while a lookup is pending.
        if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
        finish(Outcome::failed, "connection found but Network error");
    });
    lookupId_ = QHostInfo::lookupHost(host_, this, [this](const QHostInfo& info) {
        // Cleared so that the timer does not abort a lookup that has already ended.
        lookupId_ = -1;
        if (info.error() != QHostInfo::NoError) {
            finish(Outcome::failed, "connection found but Network error");
        } else if (!info.addresses().isEmpty() && !info.addresses().first().isNull()) {
            finish(Outcome::connected, "Network is connected!");
        } else {
            finish(Outcome::notConnected, "connection found but no Network");
        }
    });
}

void NetworkCheck::finish(Outcome outcome, const char* diagnostic) {
    // deleteLater() waits for the event loop, so the other callback could still arrive; this keeps
    // finished to one emission.
    if (done_) return;
    done_ = true;
    qCDebug(lcNetwork).noquote() << diagnostic;
    emit finished(outcome);
    deleteLater();
}

}  // namespace splash
