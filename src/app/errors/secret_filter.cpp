#include "secret_filter.h"

#include <QRegularExpression>
#include <array>

namespace app {

namespace {

const QString kMask = QStringLiteral("***");

struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

const std::array<Rule, 12>& rules() {
    constexpr auto caseless = QRegularExpression::CaseInsensitiveOption;
    // Digits as a code may be typed: ASCII, Persian and Arabic-Indic.
    const QString digit = QStringLiteral(R"([0-9\x{06f0}-\x{06f9}\x{0660}-\x{0669}])");
    // A secret-like name: client_secret, access_token, new_password, X-Goog-Api-Key, ...; and the
    // cookies of a header ("Cookie: SID=...", "Set-Cookie: ..."), which sign a session in as well as a token does.
    const QString name = QStringLiteral(R"(\w*(?:password|passwd|pwd|secret|token|otp|api[_-]?key|cookie))");
    static const std::array<Rule, 12> table{{
        // A secret-like name, then ":" or "=" (after a closing quote in JSON,
        // escaped or not; or percent-encoded), then the value: a quoted string
        // whole, escaped quotes and all, or else the rest of the line, since a
        // bare password may hold spaces and a form body may hold further
        // secrets after it.
        {QRegularExpression(
             R"(\b()" + name + R"()(\\?["']?\s*(?:[:=]|%3[ad])\s*)("(?:[^"\\]|\\.)*"?|'(?:[^'\\]|\\.)*'?|[^\r\n]*))",
             caseless),
         "\\1\\2" + kMask},
        // The same names with the value after a blank ("refresh token 1//0g",
        // "otp 4821"): a value with a digit, so that "password is wrong" stays.
        {QRegularExpression(R"(\b()" + name + R"(\s+(?:is\s+)?)(?=[^\s,;]*)" + digit + R"()[^\s,;]+)", caseless),
         "\\1" + kMask},
        {QRegularExpression(R"(([?&]code=)[^&#\s]+)", caseless), "\\1" + kMask},
        // A login or verification code given by name ("code=4821", "verify_code: 4821",
        // "the code is ۴۸۲۱"); a status code of three digits stays readable.
        {QRegularExpression(R"(\b(\w*code)(["']?\s*(?:[:=]|\s+is\b|\s)\s*["']?))" + digit + "{4,}", caseless),
         "\\1\\2" + kMask},
        // The SMS gateway's message, which carries the code.
        {QRegularExpression(R"(\b(text=)[^&\s]+)", caseless), "\\1" + kMask},
        // The credentials of an Authorization header, whatever its scheme.
        {QRegularExpression(R"(\b(authorization["']?\s*[:=]\s*(?:[a-z-]+\s+)?)[^\s,;"']+)", caseless), "\\1" + kMask},
        {QRegularExpression(R"(\b(bearer)\s+[A-Za-z0-9._~+/=-]+)", caseless), "\\1 " + kMask},
        // The password in an address (https://user:password@host).
        {QRegularExpression(R"(\b([a-z][a-z0-9+.-]*://[^/\s:@]*:)[^/\s@]+@)", caseless), "\\1" + kMask + "@"},
        // Google's own forms, named or not: an access token, a client secret.
        {QRegularExpression(R"(\bya29\.[A-Za-z0-9._~+/=-]+)"), kMask},
        {QRegularExpression(R"(\bGOCSPX-[A-Za-z0-9_-]+)"), kMask},
        // A refresh token of Google's, named or not.
        {QRegularExpression(R"(\b1//[A-Za-z0-9_-]{4,})"), kMask},
        {QRegularExpression(R"(\$pbkdf2-sha256\$\S+)"), kMask},
    }};
    return table;
}

}  // namespace

QString withoutSecrets(const QString& text) {
    QString out = text;
    for (const auto& rule : rules()) out.replace(rule.pattern, rule.replacement);
    return out;
}

}  // namespace app
