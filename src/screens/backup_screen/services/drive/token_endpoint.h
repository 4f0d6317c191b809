#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "drive_endpoints.h"

namespace services::net {
class Exchange;
}

namespace backup {

// The two tokens of a signed-in connection. They live in memory and in the
// secure store only: no text built here ever holds them.
struct DriveTokens {
    QString access;
    QString refresh;  // empty when the endpoint gave none
};

// What the token endpoint said.
struct TokenAnswer {
    enum class Outcome {
        granted,
        refused,  // status 400 or 401, or "invalid_grant": the grant is dead
        failed,   // no answer, a server error, or an answer that is not a grant
    };
    Outcome outcome = Outcome::failed;
    DriveTokens tokens;
    QString failure;  // why, when not granted
};

// The OAuth token endpoint: trades a sign-in code, or renews an access token
// with the refresh token. The client identifier and secret go only here.
class TokenEndpoint {
public:
    TokenEndpoint(const DriveEndpoints& endpoints, services::net::Exchange& http);

    using Done = std::function<void(TokenAnswer)>;
    void exchangeCode(const QString& code, const QString& verifier, const QString& redirectUri, Done done);
    // The refresh token stays the one sent.
    void refresh(const QString& refreshToken, Done done);

private:
    void post(const QByteArray& form, bool needsScope, const QString& keptRefresh, Done done);

    const DriveEndpoints& endpoints_;
    services::net::Exchange& http_;
};

}  // namespace backup
