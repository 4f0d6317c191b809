#pragma once

#include <QString>

namespace backup::pkce {

// 24 random bytes, base64url without padding: the sign-in's single-use state.
QString randomState();
// 128 characters drawn from the 66 unreserved ones.
QString codeVerifier();
// base64url(SHA-256(verifier)) without padding: the S256 challenge.
QString codeChallenge(const QString& verifier);

}  // namespace backup::pkce
