#include <QPromise>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "common/jobs/run_then_callback.h"
#include "support/qt_test_main.h"

namespace {

template <class T>
bool settled(const QFuture<T>& future) {
    return QTest::qWaitFor([&] { return future.isFinished(); }, 5000);
}

// What a finished future gives: its result, else the text of what it throws.
QString outcome(const QFuture<int>& future) {
    try {
        return QString::number(jobs::take(future));
    } catch (const jobs::Dropped&) {
        return QStringLiteral("dropped");
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

}  // namespace

// Every long job of a page hands its result back through thenCallback: the
// callback runs on the context's thread, once, with the finished future,
// and what it gives (or throws) is the outcome of the future given back.
class ThenCallbackTest : public QObject {
    Q_OBJECT

private slots:
    void theCallbackGivesItsResultOnTheContextsThread() {
        QObject context;
        QThread* ranOn = nullptr;
        int calls = 0;
        QFuture<int> given = jobs::runThenCallback([] { return 20; }, &context, [&](const QFuture<int>& done) {
            ranOn = QThread::currentThread();
            ++calls;
            return jobs::take(done) + 1;
        });
        QVERIFY(settled(given));
        QCOMPARE(outcome(given), QStringLiteral("21"));
        QCOMPARE(ranOn, context.thread());
        QCOMPARE(calls, 1);
    }

    void aContextGoneFirstDropsTheCallback() {
        QPromise<int> work;
        work.start();
        auto context = std::make_unique<QObject>();
        bool called = false;
        QFuture<int> given = jobs::thenCallback(work.future(), context.get(), [&](const QFuture<int>&) {
            called = true;
            return 1;
        });
        context.reset();  // the user went back before the work ended
        work.addResult(5);
        work.finish();
        QVERIFY(settled(given));
        QTest::qWait(20);
        QVERIFY(!called);
        QCOMPARE(outcome(given), QStringLiteral("dropped"));
    }

    // A callback that starts more work: the future given back follows that
    // work, its result or its failure, not the callback's return.
    void aCallbackThatReturnsAFutureGivesThatFuturesOutcome_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("expected");
        QTest::newRow("result") << false << QStringLiteral("42");
        QTest::newRow("failure") << true << QStringLiteral("the second step failed");
    }
    void aCallbackThatReturnsAFutureGivesThatFuturesOutcome() {
        QFETCH(bool, fails);
        QFETCH(QString, expected);
        QObject context;
        QPromise<int> second;
        QFuture<int> given = jobs::runThenCallback([] { return 1; }, &context,
                                                   [&](const QFuture<int>&) { return second.future(); });
        second.start();
        QTest::qWait(20);
        QVERIFY2(!given.isFinished(), "the outcome waits for the second future");
        if (fails)
            second.setException(std::make_exception_ptr(std::runtime_error("the second step failed")));
        else
            second.addResult(42);
        second.finish();
        QVERIFY(settled(given));
        QCOMPARE(outcome(given), expected);
    }

    void aThrowingCallbackFailsTheFutureGivenBack() {
        QObject context;
        QFuture<int> given = jobs::runThenCallback([] { return 1; }, &context, [](const QFuture<int>&) -> int {
            throw std::runtime_error("the callback failed");
        });
        QVERIFY(settled(given));
        QCOMPARE(outcome(given), QStringLiteral("the callback failed"));
        // So does failed work whose callback takes its result.
        QPromise<int> work;
        work.start();
        work.setException(std::make_exception_ptr(std::runtime_error("the job failed")));
        work.finish();
        QFuture<int> failed =
            jobs::thenCallback(work.future(), &context, [](const QFuture<int>& done) { return jobs::take(done); });
        QVERIFY(settled(failed));
        QCOMPARE(outcome(failed), QStringLiteral("the job failed"));
    }
};

TARVO_QTEST(ThenCallbackTest)
#include "then_callback_test.moc"
