#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

namespace splash {

// Whether the machine is online: a connection of some kind, then a name
// lookup of a public host within a time limit. Runs in the background of the
// UI thread and deletes itself once it has reported.
class NetworkCheck final : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        connected,     // the host's name gave an address
        notConnected,  // no connection, or a lookup without a usable address
        failed,        // the lookup failed or ran out of time
    };

    // True unless the platform knows the machine has no connection at all.
    using ConnectionProbe = std::function<bool()>;
    static bool platformHasConnection();

    // The host the check looks up: TARVO_NETWORK_CHECK_HOST when set, else
    // the setting "network/checkHost", else a default.
    static QString configuredHost();

    explicit NetworkCheck(QString host, std::chrono::milliseconds timeLimit = std::chrono::seconds(5),
                          ConnectionProbe hasConnection = platformHasConnection);

    void start();

signals:
    void finished(splash::NetworkCheck::Outcome outcome);

private:
    void finish(Outcome outcome, const char* diagnostic);

    QString host_;
    std::chrono::milliseconds timeLimit_;
    ConnectionProbe hasConnection_;
    int lookupId_ = -1;
    bool done_ = false;
};

}  // namespace splash
