/*
 * Turns passwords into self-describing hash texts and checks passwords against them. Hashing draws
 * a salt, derives the key and writes count, salt and key into one string; checking parses that
 * string and derives again with its own count and salt, so hashes made with other counts stay
 * usable. Parsing is strict and gives none for whatever encode and the count rules would not have
 * produced.
 */
#include "password_hasher.h"

#include <openssl/evp.h>

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace services {

namespace {

const QString kPrefix = QStringLiteral("$pbkdf2-sha256$");
constexpr qsizetype kSaltBytes = 16;
constexpr qsizetype kHashBytes = 32;
// Far above any count we would choose; a larger one in a damaged record would
// only stall the sign-in page.
constexpr int kMaxIterations = 10'000'000;

struct ParsedHash {
    int iterations;
    QByteArray salt;
    QByteArray hash;
};

// OpenSSL's PBKDF2 takes a third to a quarter of the time Qt's digestor takes
// for the same count, and gives the same bytes.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray utf8 = password.toUtf8();
    // Left unfilled because the derivation writes all 32 bytes; on failure the throw keeps the
    // buffer from being returned.
    QByteArray key(kHashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), int(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw std::runtime_error("PasswordHasher: the key derivation failed");
    return key;
}

QByteArray encode(const QByteArray& bytes) { return bytes.toBase64(QByteArray::OmitTrailingEquals); }

// Only the canonical text of some bytes: no padding, no stray characters.
std::optional<QByteArray> decode(const QString& text) {
    const QByteArray latin = text.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
    // Encoding again and comparing catches what the decoder lets through: "QQ==" decodes to one
    // byte, which encodes as "QQ", so the padded text is refused.
    if (!decoded || decoded.decoded.isEmpty() || encode(decoded.decoded) != latin) return std::nullopt;
    return decoded.decoded;
}

std::optional<int> parseIterations(const QString& text) {
    // Eight digits at most, so toInt cannot overflow: 99999999 fits an int and then fails the cap.
    // Refusing a leading zero also rules out a count of 0.
    if (text.isEmpty() || text.size() > 8 || text.front() == u'0') return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int count = text.toInt();
    if (count > kMaxIterations) return std::nullopt;
    return count;
}

std::optional<ParsedHash> parse(const QString& stored) {
    if (!stored.startsWith(kPrefix)) return std::nullopt;
    // The base64 alphabet has no "$", so a well-formed text splits into exactly count, salt and
    // hash.
    const QStringList parts = stored.mid(kPrefix.size()).split(u'$');
    if (parts.size() != 3) return std::nullopt;
    const auto iterations = parseIterations(parts[0]);
    const auto salt = decode(parts[1]);
    const auto hash = decode(parts[2]);
    // The salt may have any length above zero, but the hash must be as long as what derive
    // returns.
    if (!iterations || !salt || !hash || hash->size() != kHashBytes) return std::nullopt;
    return ParsedHash{*iterations, *salt, *hash};
}

// Walks the longer input whole whatever differs, so the time tells nothing
// about where the inputs part.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    const qsizetype length = std::max(a.size(), b.size());
    // A length difference is noted up front, since the shorter input is padded with zeros below
    // and "a" would otherwise equal "a" followed by a zero byte.
    unsigned difference = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        difference |= x ^ y;
    }
    return difference == 0;
}

QByteArray randomSalt() {
    // The generator fills 32-bit words, so 16 bytes take four; kSaltBytes must stay a multiple of
    // four.
    std::array<quint32, kSaltBytes / sizeof(quint32)> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), kSaltBytes);
}

}  // namespace

// The same cap as in parsing, so a text made by hash can be read back by verify.
PasswordHasher::PasswordHasher(int iterations) : iterations_(iterations) {
    if (iterations < 1 || iterations > kMaxIterations)
        throw std::invalid_argument("PasswordHasher: bad iteration count");
}

QString PasswordHasher::hash(const QString& password) const {
    const QByteArray salt = randomSalt();
    return kPrefix + QString::number(iterations_) + u'$' + QString::fromLatin1(encode(salt)) + u'$' +
           QString::fromLatin1(encode(derive(password, salt, iterations_)));
}

PasswordHasher::Verdict PasswordHasher::verify(const QString& password, const QString& stored) const {
    if (!stored.startsWith(kPrefix))
        return constantTimeEquals(password.toUtf8(), stored.toUtf8()) ? Verdict::MatchNeedsRehash : Verdict::Mismatch;
    const auto parsed = parse(stored);
    if (!parsed || !constantTimeEquals(derive(password, parsed->salt, parsed->iterations), parsed->hash))
        return Verdict::Mismatch;
    // Only a lower count asks for a rehash: 100000 stored against 600000 here does, while a higher
    // stored count is a plain match and is not weakened.
    return parsed->iterations < iterations_ ? Verdict::MatchNeedsRehash : Verdict::Match;
}

std::optional<int> PasswordHasher::iterationsOf(const QString& stored) {
    const auto parsed = parse(stored);
    if (!parsed) return std::nullopt;
    return parsed->iterations;
}

}  // namespace services
