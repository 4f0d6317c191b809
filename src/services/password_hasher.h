#pragma once

#include <QString>
#include <optional>

namespace services {

// Operator passwords, kept as salted PBKDF2-HMAC-SHA256 in the form
//   $pbkdf2-sha256$<iterations>$<salt>$<hash>
// with the salt (16 random bytes) and the 32-byte hash in standard base64
// without padding, and the password taken as its UTF-8 bytes, unnormalised.
// A stored value without that prefix is an older plain-text password.
class PasswordHasher {
public:
    enum class Verdict {
        Mismatch,
        Match,
        // Right password, but stored in plain text or with fewer iterations
        // than this hasher uses: store hash() of it in its place.
        MatchNeedsRehash,
    };

    // About 90 ms per hash on the build machine (Qt's PBKDF2 takes some 1.8 us
    // per iteration there): slow for guessing, quick enough for a sign-in.
    // Raising it later asks for a rehash of older hashes on their next match.
    static constexpr int kDefaultIterations = 50000;

    explicit PasswordHasher(int iterations = kDefaultIterations);

    // A new salt each call, so one password never gives the same text twice.
    QString hash(const QString& password) const;

    // Takes as long whichever byte differs. A malformed hash is a mismatch.
    Verdict verify(const QString& password, const QString& stored) const;

    // The iteration count of a well-formed hash; none for anything else.
    static std::optional<int> iterationsOf(const QString& stored);

private:
    int iterations_;
};

}  // namespace services
