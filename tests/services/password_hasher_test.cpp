/*
 * Covers hashing a password into a text form and verifying attempts against stored values. The
 * text carries its own iteration count and salt, so one hasher can check what another made; its
 * own count only decides whether a match also asks for a rehash. A stored value that lacks the
 * form's prefix is compared as plain text, while one that has the prefix but breaks the form
 * matches nothing.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "services/password_hasher.h"

using services::PasswordHasher;
using Verdict = PasswordHasher::Verdict;

namespace {

// Few iterations keep the tests quick; the count travels with each hash.
const PasswordHasher kFast(1000);

// This text must contain the Persian yeh, or the replacement below changes nothing and both
// constants are the same password.
const QString kPersian = QStringLiteral("گذرواژهٔ ایرانی ۱۴۰۲");
// The same word with the Arabic yeh in place of the Persian one: another password.
const QString kPersianArabicYeh = QString(kPersian).replace(u'ی', u'ي');

}  // namespace

TEST(PasswordHasher, HashThenVerify) {
    const struct {
        QString password;
        QString attempt;
        Verdict verdict;
    } cases[] = {
        {"secret", "secret", Verdict::Match},
        {"secret", "Secret", Verdict::Mismatch},
        {"secret", "secret ", Verdict::Mismatch},
        {"secret", "", Verdict::Mismatch},
        {"", "", Verdict::Match},
        {"", "secret", Verdict::Mismatch},
        {kPersian, kPersian, Verdict::Match},
        {kPersian, "rmz", Verdict::Mismatch},
        {QStringLiteral("سلام"), QStringLiteral("سلام"), Verdict::Match},
        {QStringLiteral("سلام"), QStringLiteral("سلم"), Verdict::Mismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toStdString() + " / " + c.attempt.toStdString());
        const QString stored = kFast.hash(c.password);
        // The empty password is left out because every string contains the empty string.
        EXPECT_FALSE(stored.contains(c.password) && !c.password.isEmpty());
        EXPECT_EQ(kFast.verify(c.attempt, stored), c.verdict);
    }
}

TEST(PasswordHasher, SimilarLookingPersianLettersDiffer) {
    // Guards the test itself: with equal inputs the mismatch below would say nothing about the
    // letters.
    ASSERT_NE(kPersian, kPersianArabicYeh);
    EXPECT_EQ(kFast.verify(kPersianArabicYeh, kFast.hash(kPersian)), Verdict::Mismatch);
}

TEST(PasswordHasher, FormSaltsAndIterations) {
    const QString first = kFast.hash("secret");
    const QString second = kFast.hash("secret");
    EXPECT_NE(first, second);

    // The text begins with a dollar sign, so the split gives an empty first part, then scheme,
    // count, salt and hash: five in all.
    const QStringList parts = first.split(u'$');
    ASSERT_EQ(parts.size(), 5) << first.toStdString();
    EXPECT_EQ(parts[0], "");
    EXPECT_EQ(parts[1], "pbkdf2-sha256");
    EXPECT_EQ(parts[2], "1000");
    // Base64 is stored without padding: the 16 salt bytes take 22 characters and the 32 hash bytes
    // take 43.
    EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(parts[4].toLatin1()).size(), 32);
    EXPECT_FALSE(first.contains(u'='));
    EXPECT_NE(parts[3], second.split(u'$')[3]);
    EXPECT_NE(parts[4], second.split(u'$')[4]);

    EXPECT_EQ(PasswordHasher::iterationsOf(first), 1000);
    // The count is read from the text alone, with no hasher needed; a plain value such as "secret"
    // has none.
    EXPECT_EQ(PasswordHasher::iterationsOf(PasswordHasher(2).hash("x")), 2);
    EXPECT_EQ(PasswordHasher::iterationsOf("secret"), std::nullopt);
}

// Derived with an independent PBKDF2-HMAC-SHA256 (Python's hashlib) from the
// salt bytes 0x00..0x0f: pins the algorithm, the UTF-8 input and the encoding.
TEST(PasswordHasher, KnownHashes) {
    const struct {
        QString password;
        QString stored;
    } cases[] = {
        {"secret", "$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$Tvsru20utY6o3q7VRBeuL9h/1QqKhWhwk2PaYNRWBgY"},
        {QStringLiteral("رمز"), "$pbkdf2-sha256$3$AAECAwQFBgcICQoLDA0ODw$TGQPuExFoMRgz3peKZK01RsLqhNIaD3aVbS4vQzrxvY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // The hasher's own count is 3, yet the first row was made with 1000, so verifying has to
        // use the stored count. Neither row is below 3, hence Match without a rehash.
        EXPECT_EQ(PasswordHasher(3).verify(c.password, c.stored), Verdict::Match);
        EXPECT_EQ(PasswordHasher(3).verify(c.password + "x", c.stored), Verdict::Mismatch);
    }
}

// Made at the full count by the hasher of earlier versions (Qt's PBKDF2
// digestor): the hashes operators already hold must keep verifying.
TEST(PasswordHasher, HashesOfEarlierVersionsStillVerify) {
    const struct {
        QString password;
        QString stored;
    } cases[] = {
        {"secret", "$pbkdf2-sha256$600000$Z9dNudycywcsJcYa3V1m5g$BRp2qKRHJ1nTDim6yseUvdHdc1l83A0d6loRM5l7dxs"},
        {kPersian, "$pbkdf2-sha256$600000$p0ufkEm+RuDIP/id7Fr8lg$2xIGFdeFY8EFzqGIZTphU7m45zg0Z2NF/QYMBLvvi1I"},
    };
    // A plain Match here means the default count is not above the stored 600000. The test below
    // requires at least 600000, so raising the default turns these verdicts into MatchNeedsRehash.
    const PasswordHasher current;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(current.verify(c.password, c.stored), Verdict::Match);
        EXPECT_EQ(current.verify(kPersianArabicYeh, c.stored), Verdict::Mismatch);
    }
}

TEST(PasswordHasher, FewerIterationsThanTheHasherAskForARehash) {
    // 10 is below the 1000 of kFast, so the right password matches but asks for a rehash. A wrong
    // one stays a mismatch, and a hasher that itself uses 10 is content.
    const QString stored = PasswordHasher(10).hash("secret");
    EXPECT_EQ(kFast.verify("secret", stored), Verdict::MatchNeedsRehash);
    EXPECT_EQ(kFast.verify("wrong", stored), Verdict::Mismatch);
    EXPECT_EQ(PasswordHasher(10).verify("secret", stored), Verdict::Match);

    // Hashes of older versions (50,000 iterations) are renewed on the next
    // sign-in; checking one costs its own count, not the hasher's.
    EXPECT_GE(PasswordHasher::kDefaultIterations, 600000);
    EXPECT_EQ(PasswordHasher().verify("secret", stored), Verdict::MatchNeedsRehash);
}

TEST(PasswordHasher, OlderPlainTextValues) {
    // Every plain-text match asks for a rehash, even an empty password against an empty value. The
    // last two rows resemble the hash form but lack the dollar sign after the scheme name, so they
    // still count as plain text.
    const struct {
        QString password;
        QString stored;
        Verdict verdict;
    } cases[] = {
        {"1234", "1234", Verdict::MatchNeedsRehash},
        {"1234", "12345", Verdict::Mismatch},
        {"12345", "1234", Verdict::Mismatch},
        {"1234", "1235", Verdict::Mismatch},
        {"", "", Verdict::MatchNeedsRehash},
        {"1234", "", Verdict::Mismatch},
        {kPersian, kPersian, Verdict::MatchNeedsRehash},
        {kPersianArabicYeh, kPersian, Verdict::Mismatch},
        {"pbkdf2-sha256", "pbkdf2-sha256", Verdict::MatchNeedsRehash},
        {"$pbkdf2-sha256", "$pbkdf2-sha256", Verdict::MatchNeedsRehash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toStdString() + " / " + c.stored.toStdString());
        EXPECT_EQ(kFast.verify(c.password, c.stored), c.verdict);
    }
}

TEST(PasswordHasher, MalformedHashesAreMismatches) {
    const QString good = kFast.hash("secret");
    const QStringList parts = good.split(u'$');
    const QString& salt = parts[3];
    const QString& hash = parts[4];
    // Each entry departs from the accepted form in its parts, count or encoding. Counts must be
    // plain ASCII digits with no sign, space or leading zero, and have an upper limit: 2147483647
    // fits a 32-bit int and is still refused. The decoded hash must be exactly 32 bytes: one
    // character fewer gives 31, and "AAAA" more gives 35.
    const QString malformed[] = {
        "$pbkdf2-sha256$",
        "$pbkdf2-sha256$$$",
        "$pbkdf2-sha256$1000$" + salt,
        "$pbkdf2-sha256$1000$" + salt + "$",
        "$pbkdf2-sha256$1000$$" + hash,
        "$pbkdf2-sha256$$" + salt + "$" + hash,
        "$pbkdf2-sha256$0$" + salt + "$" + hash,
        "$pbkdf2-sha256$-1000$" + salt + "$" + hash,
        "$pbkdf2-sha256$01000$" + salt + "$" + hash,
        "$pbkdf2-sha256$1e3$" + salt + "$" + hash,
        "$pbkdf2-sha256$ 1000$" + salt + "$" + hash,
        "$pbkdf2-sha256$99999999999999999999$" + salt + "$" + hash,
        "$pbkdf2-sha256$2147483647$" + salt + "$" + hash,
        "$pbkdf2-sha256$۱۰۰۰$" + salt + "$" + hash,
        "$pbkdf2-sha256$1000$" + salt + "==$" + hash,
        "$pbkdf2-sha256$1000$" + salt + "$" + hash + "=",
        "$pbkdf2-sha256$1000$" + salt + "!$" + hash,
        "$pbkdf2-sha256$1000$" + salt + "$" + hash.left(hash.size() - 1),
        "$pbkdf2-sha256$1000$" + salt + "$" + hash + "AAAA",
        "$pbkdf2-sha256$1000$" + salt + "$" + hash + "$",
        "$pbkdf2-sha256$1000$" + salt + "$" + hash + "$extra",
        "$pbkdf2-sha256$1000$" + salt + "$" + QStringLiteral("هش"),
        "$pbkdf2-sha256$1000$" + salt + "\n$" + hash,
    };
    for (const QString& stored : malformed) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_EQ(kFast.verify("secret", stored), Verdict::Mismatch);
        // Typing the stored text itself must fail too: once a value has the prefix, a broken form
        // does not fall back to the plain-text comparison.
        EXPECT_EQ(kFast.verify(stored, stored), Verdict::Mismatch);
        EXPECT_EQ(PasswordHasher::iterationsOf(stored), std::nullopt);
    }
    // The unaltered hash still matches, so the entries above fail because of their alterations and
    // not because of a bad starting value.
    EXPECT_EQ(kFast.verify("secret", good), Verdict::Match);
}

TEST(PasswordHasher, RefusesIterationCountsItCannotUse) {
    // Zero and negative counts are refused in the constructor, before such a hasher could make or
    // check anything.
    EXPECT_THROW(PasswordHasher(0), std::invalid_argument);
    EXPECT_THROW(PasswordHasher(-1), std::invalid_argument);
}
