/*
 * Checks what buttons do when tapped: run an action, show a spinner while it is pending, ignore
 * further taps, and report failures. DynamicButton takes an action that returns a future and is
 * loading until that future ends; the tests end it through a QPromise and then run the event loop
 * so that the button hears of it. CustomButton is told its loading state through its parameters
 * instead. Failures are read from a RecordedErrors made anew for each test, and from the bars of a
 * PageStub.
 */
#include <QPromise>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/controls/icon_switcher.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/plain_label.h"
#include "recorded_errors.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// A child counts as visible only when its parents are shown, so this stays false for a button that
// was never shown.
bool spinnerShown(const QWidget* button) {
    const auto* spinner = button->findChild<Spinner*>();
    return spinner && spinner->isVisible();
}

}  // namespace

class ButtonsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init and cleanup around each test and each data row, so one recorder is gone
    // before the next is made.
    void init() { errors_ = std::make_unique<RecordedErrors>(); }
    void cleanup() { errors_.reset(); }

    void dynamicButtonSpinsUntilItsActionFinishesAndIgnoresTapsMeanwhile() {
        PageStub page;
        QPromise<void> promise;  // the "two seconds" of work, finished by hand
        int runs = 0;
        auto* button = new DynamicButton({.onPressed =
                                              [&] {
                                                  ++runs;
                                                  promise.start();
                                                  return promise.future();
                                              },
                                          .icon = "save", .label = "ذخیره"},
                                         &page);
        button->resize(160, 46);
        page.show();

        tap(button);
        QVERIFY(button->isLoading());
        QVERIFY(spinnerShown(button));
        // Ignored because the button is loading; events are run before the count is checked, so
        // that a tap handled late would show up too.
        tap(button);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
        QVERIFY(button->isLoading());

        promise.finish();
        QCoreApplication::processEvents();
        QVERIFY(!button->isLoading());
        QVERIFY(!spinnerShown(button));
        QVERIFY(button->showsLabel());
        QVERIFY(errors_->entries().empty());

        tap(button);  // free again
        // Only the run is counted here, since the promise was already finished above.
        QCOMPARE(runs, 2);
    }

    void dynamicButtonRecordsAFailureCarriedByItsFuture() {
        PageStub page;
        QPromise<void> promise;
        // The future is handed over before the promise starts, so the button has to follow one
        // that is not yet running.
        auto* button = new DynamicButton({.onPressed = [&] { return promise.future(); }, .label = "چاپ"}, &page);
        button->resize(160, 46);
        page.show();

        tap(button);
        promise.start();
        promise.setException(std::make_exception_ptr(std::runtime_error("printer offline")));
        promise.finish();
        QCoreApplication::processEvents();

        QVERIFY(!button->isLoading());
        QVERIFY(!spinnerShown(button));
        const auto entries = errors_->entries();
        // Returns from the test on a mismatch, so entries[0] below is not read from an empty list.
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(QString::fromStdString(entries[0]->title.value_or("")), QString("خطا در انجام «چاپ»"));
        QCOMPARE(QString::fromStdString(entries[0]->errorText.value_or("")), QString("printer offline"));
        QCOMPARE(QString::fromStdString(entries[0]->directory.value_or("")), QString("/stub"));
        // The bar carries the title built from the button's label; the text of the exception is
        // kept in the entry.
        QCOMPARE(page.bars, std::vector<QString>{"خطا در انجام «چاپ»"});
    }

    void dynamicButtonClearsItsSpinnerWhenTheActionIsAbandoned() {
        auto promise = std::make_unique<QPromise<void>>();
        DynamicButton button({.onPressed = [&] { return promise->future(); }, .label = "ارسال"});
        button.resize(160, 46);
        button.show();
        tap(&button);
        QVERIFY(button.isLoading());
        promise.reset();  // dropped without an answer: the future ends cancelled
        QCoreApplication::processEvents();
        QVERIFY(!button.isLoading());
        // Cancelled work is not a failure: the spinner goes and nothing is recorded.
        QVERIFY(errors_->entries().empty());
    }

    void dynamicButtonRecordsAFailureThrownAtOnceAndStaysUsable() {
        PageStub page;
        int runs = 0;
        auto* button = new DynamicButton({.onPressed =
                                              [&]() -> QFuture<void> {
                                                  ++runs;
                                                  // Thrown before there is a future to carry it, so it
                                                  // has to be caught while the tap is handled; Qt does
                                                  // not support exceptions leaving an event handler.
                                                  throw std::runtime_error("no connection");
                                              },
                                          .icon = "sync", .label = "همگام‌سازی"},
                                         &page);
        button->resize(160, 46);
        page.show();

        tap(button);
        // No events are run first: the button is free again by the time the tap returns.
        QVERIFY(!button->isLoading());
        QVERIFY(!spinnerShown(button));
        QCOMPARE(errors_->entries().size(), size_t(1));
        QCOMPARE(QString::fromStdString(errors_->entries()[0]->errorText.value_or("")), QString("no connection"));
        tap(button);
        QCOMPARE(runs, 2);
    }

    void dynamicButtonShowsOnlyItsIconWhenNarrow_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("label");
        // With an icon, the label needs at least 100 pixels. With no icon there would be nothing
        // else to show, so the label stays even at 60.
        QTest::newRow("99 wide") << "save" << 99 << false;
        QTest::newRow("100 wide") << "save" << 100 << true;
        QTest::newRow("no icon keeps the label") << "" << 60 << true;
    }
    void dynamicButtonShowsOnlyItsIconWhenNarrow() {
        QFETCH(QString, icon);
        QFETCH(int, width);
        QFETCH(bool, label);
        DynamicButton button({.onPressed = [] { return QFuture<void>(); }, .icon = icon, .label = "ذخیره تغییرات"});
        button.resize(width, 46);
        QCOMPARE(button.showsLabel(), label);
        // With an icon the minimum must not exceed 99, or a layout that respects it could not make
        // the button narrow enough to drop its label.
        QVERIFY(button.minimumSizeHint().width() <= (icon.isEmpty() ? button.sizeHint().width() : 99));
    }

    void customButtonIgnoresTapsWhileLoading() {
        int runs = 0;
        CustomButton button({.label = "ورود", .onPressed = [&] { ++runs; }, .height = 40, .isLoading = true});
        button.resize(button.sizeHint());
        button.show();
        tap(&button);
        QCOMPARE(runs, 0);
        QVERIFY(spinnerShown(&button));
        // The new parameters replace the whole set, so leaving out isLoading puts it back to false
        // and frees the button.
        button.setParams({.label = "ورود", .onPressed = [&] { ++runs; }, .height = 40});
        QVERIFY(!spinnerShown(&button));
        tap(&button);
        QCOMPARE(runs, 1);
    }

    void smallButtonsRunTheirActions() {
        int taps = 0;
        CustomIconButton icon({.onTap = [&] { ++taps; }, .icon = "edit"});
        QCOMPARE(icon.iconColor(), QColor(0x67, 0x3A, 0xB7));
        QCOMPARE(icon.sizeHint(), QSize(34, 34));
        // Never shown or laid out, so its size is set by hand before the tap at its centre.
        icon.resize(icon.sizeHint());
        tap(&icon);
        CustomFloatActionButton fab({.label = "افزودن کالا", .tooltip = "کالای تازه", .onPressed = [&] { ++taps; }});
        fab.resize(fab.sizeHint());
        tap(&fab);
        QCOMPARE(taps, 2);
        QCOMPARE(fab.toolTip(), widgets::plainToolTip(QStringLiteral("کالای تازه")));  // shown as written
    }

    void iconSwitcherStepsRoundItsEntries() {
        QStringList reported;
        IconSwitcher switcher({.icons = {{"a", "flash_on"}, {"b", "flash_off"}, {"c", "flash_auto"}},
                               .onChanged = [&](const QString& key) { reported << key; }});
        switcher.resize(switcher.sizeHint());
        switcher.show();
        for (int i = 0; i < 3; ++i) tap(&switcher);
        // The switcher starts on a without reporting it; three taps give b, c and, past the end, a
        // again.
        QCOMPARE(reported, (QStringList{"b", "c", "a"}));

        // Entries are taken once; the current one survives a new look.
        tap(&switcher);
        switcher.setParams({.icons = {{"x", "home"}}, .onChanged = [&](const QString& key) { reported << key; },
                            .size = 40});
        // The fourth tap had moved to b. The new icons list is not taken up, so the next tap goes
        // on to c and not to x.
        QCOMPARE(switcher.currentKey(), QString("b"));
        tap(&switcher);
        QCOMPARE(reported.last(), QString("c"));
    }

    void iconSwitcherWithoutEntriesIgnoresTaps() {
        int reports = 0;
        IconSwitcher switcher({.onChanged = [&](const QString&) { ++reports; }});
        switcher.resize(switcher.sizeHint());
        tap(&switcher);
        QCOMPARE(reports, 0);
        QCOMPARE(switcher.currentKey(), QString());
    }

private:
    std::unique_ptr<RecordedErrors> errors_;
};

TARVO_QTEST(ButtonsTest)
#include "buttons_test.moc"
