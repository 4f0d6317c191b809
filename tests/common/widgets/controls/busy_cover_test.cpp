/*
 * Checks that a cover laid over a page takes the taps meant for the button beneath it while a
 * future is pending, and goes away when that future ends. Each test builds a CoveredPage, gives
 * its cover a future from a QPromise and ends the promise by hand. The cover's going is waited for
 * with QTRY_VERIFY, which keeps the event loop running, instead of being checked at once.
 */
#include <QPromise>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "common/widgets/controls/busy_cover.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

// A page with a button under the veil.
struct CoveredPage {
    // The cover is created after the button, so as the later sibling it is stacked on top. The
    // page is shown here because tapButton needs its window handle.
    CoveredPage() : button(new QPushButton("ذخیره", &page)), cover(new BusyCover(&page)) {
        page.resize(300, 200);
        button->setGeometry(10, 10, 120, 40);
        QObject::connect(button, &QPushButton::clicked, [this] { ++taps; });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    // Through the window, which finds the widget under the pointer as a real tap would.
    void tapButton() {
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    }

    // Declared before the pointers so that it is constructed first; as parent of both widgets it
    // also deletes them.
    QWidget page;
    QPushButton* button;
    BusyCover* cover;
    int taps = 0;
};

}  // namespace

class BusyCoverTest : public QObject {
    Q_OBJECT
private slots:
    void holdsThePageUntilTheWorkEndsHoweverItEnds_data() {
        QTest::addColumn<QString>("ending");
        QTest::newRow("finished") << "finished";
        QTest::newRow("failed") << "failed";
        QTest::newRow("cancelled") << "cancelled";
    }
    void holdsThePageUntilTheWorkEndsHoweverItEnds() {
        QFETCH(QString, ending);
        CoveredPage covered;
        // Held by pointer so that the cancelled row can destroy it: an unfinished QPromise cancels
        // its future when it goes.
        auto work = std::make_unique<QPromise<void>>();
        work->start();
        covered.cover->holdWhile(work->future());
        QVERIFY(covered.cover->isVisible());
        covered.tapButton();
        QCoreApplication::processEvents();
        QCOMPARE(covered.taps, 0);

        if (ending == "cancelled") {
            work.reset();  // dropped without an answer
        } else {
            // setException does not finish the future by itself, so the failed row needs the
            // finish() below as well.
            if (ending == "failed") work->setException(std::make_exception_ptr(std::runtime_error("disk full")));
            work->finish();
        }
        QTRY_VERIFY(!covered.cover->isVisible());
        covered.tapButton();
        QCOMPARE(covered.taps, 1);
    }

    void workAlreadyDoneLetsThePageGoAtOnce() {
        CoveredPage covered;
        QPromise<void> work;
        work.start();
        work.finish();
        covered.cover->holdWhile(work.future());
        QTRY_VERIFY(!covered.cover->isVisible());
    }

    // Only the last work held counts: the end of an earlier one lifts nothing.
    void aNewHoldReplacesTheLast() {
        CoveredPage covered;
        QPromise<void> first;
        QPromise<void> second;
        first.start();
        second.start();
        covered.cover->holdWhile(first.future());
        covered.cover->holdWhile(second.future());
        first.finish();
        // Gives the end of the first future the chance to arrive before the cover is checked.
        QCoreApplication::processEvents();
        QVERIFY(covered.cover->isVisible());
        second.finish();
        QTRY_VERIFY(!covered.cover->isVisible());
    }
};

TARVO_QTEST(BusyCoverTest)
#include "busy_cover_test.moc"
