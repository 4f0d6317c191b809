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

const std::array<Rule, 5>& rules() {
    constexpr auto caseless = QRegularExpression::CaseInsensitiveOption;
    static const std::array<Rule, 5> table{{
        // A secret-like name (client_secret, access_token, new_password, ...),
        // then ":" or "=" (after a closing quote in JSON, escaped or not), then the value: a
        // quoted string whole, escaped quotes and all, or else the rest of the
        // line, since a bare password may hold spaces and a form body may hold
        // further secrets after it.
        {QRegularExpression(
             R"(\b(\w*(?:password|passwd|pwd|secret|token|otp|api_?key))(\\?["']?\s*[:=]\s*)("(?:[^"\\]|\\.)*"?|'(?:[^'\\]|\\.)*'?|[^\r\n]*))",
             caseless),
         "\\1\\2" + kMask},
        {QRegularExpression(R"(([?&]code=)[^&#\s]+)", caseless), "\\1" + kMask},
        // A login or verification code given by name ("code=4821", "verify_code: 4821"); a
        // status code of three digits stays readable.
        {QRegularExpression(R"(\b(\w*code)(["']?\s*[:=]\s*["']?)\d{4,})", caseless), "\\1\\2" + kMask},
        {QRegularExpression(R"(\b(bearer)\s+[A-Za-z0-9._~+/=-]+)", caseless), "\\1 " + kMask},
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
