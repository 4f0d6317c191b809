#pragma once

#include <QString>

namespace app {

// Masks what looks like a secret in a failure's text before it is printed or
// stored: values after names such as password, token, secret, otp or api key
// ("password=...", "token: ..."; a quoted value whole, a bare one to the end
// of its line), an OAuth "code" parameter, bearer
// tokens and stored password hashes. An error entry travels in the
// error export, so it must be safe to hand to anyone.
QString withoutSecrets(const QString& text);

}  // namespace app
