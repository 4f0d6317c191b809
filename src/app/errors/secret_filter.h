#pragma once

#include <QString>

namespace app {

// Masks what looks like a secret in a failure's text before it is printed or
// stored: values after names such as password, token, secret, otp or api key
// ("password=...", "token: ...", "refresh_token%3D...", a "Cookie:" or
// "Set-Cookie:" header; a quoted value whole,
// a bare one to the end of its line; "otp 4821" when the value has a digit),
// login codes given by name in any digits, the SMS gateway's message, an
// OAuth "code" parameter, the credentials of an Authorization header, bearer
// tokens, the password in an address, Google's access tokens, refresh tokens
// ("1//...") and client secrets wherever they stand, and stored password
// hashes. An error entry
// travels in the error export, so it must be safe to hand to anyone.
QString withoutSecrets(const QString& text);

}  // namespace app
