/*
 * Trades a sign-in code or a refresh token for an access token and sorts the reply into granted,
 * refused or failed. Both public calls build a form and hand it to `post`, whose callback passes
 * the reply through `judge` to the caller. They differ in two arguments that travel with the
 * request: whether the reply must name a scope, and which refresh token to keep when the reply
 * brings none.
 */
#include "token_endpoint.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "services/net/exchange.h"
#include "services/net/http_form.h"

namespace backup {

namespace {

using Outcome = TokenAnswer::Outcome;

TokenAnswer notGranted(Outcome outcome, const QString& failure) { return {outcome, {}, failure}; }

// The endpoint's own error code, when it is a plain word: the rest of its
// answer is not repeated anywhere.
QString errorCode(const QJsonObject& answer) {
    // A missing or non-string "error" reads as an empty string, which the pattern turns away, so
    // the caller gets an empty code.
    const QString code = answer.value(QStringLiteral("error")).toString();
    static const QRegularExpression word(QStringLiteral("^[A-Za-z_]{1,40}$"));
    return word.match(code).hasMatch() ? code : QString();
}

TokenAnswer judge(const services::net::Answer& answer, bool needsScope, const QString& keptRefresh) {
    // Tested first, because after a transport failure there is no reply whose status or body could
    // be judged.
    if (!answer.failure.isEmpty())
        return notGranted(Outcome::failed, QStringLiteral("the token endpoint: ") + answer.failure);
    // A body that is not a JSON object becomes an empty object, so the checks below still run and
    // find no access token.
    const QJsonObject json = QJsonDocument::fromJson(answer.body).object();
    const QString code = errorCode(json);
    // Must come before the `ok()` test, or a 400 would count as failed instead of refused.
    // "invalid_grant" counts under any status. A 400 with that code ends in "(status 400,
    // invalid_grant)".
    if (answer.status == 400 || answer.status == 401 || code == QStringLiteral("invalid_grant"))
        return notGranted(Outcome::refused, QStringLiteral("the token endpoint refused the grant (status %1%2)")
                                                .arg(answer.status)
                                                .arg(code.isEmpty() ? QString() : QStringLiteral(", ") + code));
    if (!answer.ok())
        return notGranted(Outcome::failed, QStringLiteral("the token endpoint answered ") + answer.describe());
    const QJsonValue access = json.value(QStringLiteral("access_token"));
    const bool bearer =
        json.value(QStringLiteral("token_type")).toString().compare(QStringLiteral("Bearer"), Qt::CaseInsensitive) == 0;
    const QJsonValue expires = json.value(QStringLiteral("expires_in"));
    // `toInteger` gives 0 for a fraction, so 3600 passes while 3599.5 is compared with 0 and
    // turned down. The lifetime is checked here but not handed on.
    const bool whole = expires.isDouble() && expires.toDouble() == double(expires.toInteger());
    // Only the code trade demands a scope; a renewal passes without one.
    const bool scoped = !needsScope || json.value(QStringLiteral("scope")).isString();
    if (!access.isString() || access.toString().isEmpty() || !bearer || !whole || !scoped)
        return notGranted(Outcome::failed, QStringLiteral("the token endpoint's answer is not a grant"));
    const QJsonValue refresh = json.value(QStringLiteral("refresh_token"));
    // A refresh token in the reply wins over the one kept. After a code trade nothing was kept, so
    // a reply without one leaves `refresh` empty.
    return {Outcome::granted, {access.toString(), refresh.isString() ? refresh.toString() : keptRefresh}, {}};
}

}  // namespace

// Both arguments are held by reference and must outlive this object.
TokenEndpoint::TokenEndpoint(const DriveEndpoints& endpoints, services::net::Exchange& http)
    : endpoints_(endpoints), http_(http) {}

void TokenEndpoint::exchangeCode(const QString& code, const QString& verifier, const QString& redirectUri, Done done) {
    post(services::formBody({{"client_id", endpoints_.clientId},
                             {"client_secret", endpoints_.clientSecret},
                             {"code", code},
                             {"code_verifier", verifier},
                             {"grant_type", QStringLiteral("authorization_code")},
                             {"redirect_uri", redirectUri}}),
         true, QString(), std::move(done));
}

void TokenEndpoint::refresh(const QString& refreshToken, Done done) {
    post(services::formBody({{"client_id", endpoints_.clientId},
                             {"client_secret", endpoints_.clientSecret},
                             {"refresh_token", refreshToken},
                             {"grant_type", QStringLiteral("refresh_token")}}),
         false, refreshToken, std::move(done));
}

// The callback may run after this call has returned, so it holds copies of what `judge` needs and
// does not use `this`.
void TokenEndpoint::post(const QByteArray& form, bool needsScope, const QString& keptRefresh, Done done) {
    QNetworkRequest request(endpoints_.token);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    http_.send({.request = request, .verb = "POST", .body = form},
               [needsScope, keptRefresh, done](const services::net::Answer& answer) {
                   done(judge(answer, needsScope, keptRefresh));
               });
}

}  // namespace backup
