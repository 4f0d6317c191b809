/*
 * Checks that hashing and verifying answer through futures, that the work runs off the calling
 * thread, and that an exception thrown there reaches whoever waits.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <stdexcept>

#include "services/password_service.h"

using services::PasswordHasher;
using services::PasswordService;

TEST(PasswordService, AnswersThroughFuturesFromThreadsOfItsOwn) {
    const PasswordService passwords(PasswordHasher(1000));
    const QString stored = passwords.hash("secret").result();
    EXPECT_EQ(PasswordHasher::iterationsOf(stored), 1000);
    EXPECT_EQ(passwords.verify("secret", stored).result(), PasswordHasher::Verdict::Match);
    EXPECT_EQ(passwords.verify("Secret", stored).result(), PasswordHasher::Verdict::Mismatch);
    // A stored value that is the bare password rather than a hash still matches, but the verdict
    // asks for a rehash.
    EXPECT_EQ(passwords.verify("1234", "1234").result(), PasswordHasher::Verdict::MatchNeedsRehash);

    QThread* const caller = QThread::currentThread();
    const auto ranOn = passwords.run([](const PasswordHasher&) { return QThread::currentThread(); }).result();
    EXPECT_NE(ranOn, caller);
}

TEST(PasswordService, AFailureComesThroughTheFutureAsThrown) {
    const PasswordService passwords(PasswordHasher(1000));
    // The return type is spelled out because a body that only throws would deduce void.
    auto failed = passwords.run([](const PasswordHasher&) -> int { throw std::length_error("too long"); });
    EXPECT_THROW(failed.waitForFinished(), std::length_error);
}
