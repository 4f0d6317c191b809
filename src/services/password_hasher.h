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

    // The current recommendation for PBKDF2-HMAC-SHA256 (OWASP, 2023). A hash
    // made with fewer, as older versions did, asks for a rehash on its next
    // match, so raising it again later needs nothing more than this number.
    static constexpr int kDefaultIterations = 600000;

    // Tests pass a small count to stay quick; the count travels with each hash.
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
