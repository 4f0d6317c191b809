/*
 * Checks the box that shows a date range, opens a range picker when tapped and can carry a switch.
 * A fixed clock and a fake picker take the place of the real ones: the fake notes what it was
 * asked for, and the test replies through answer, so no dialog is needed. Results leave the box
 * through callbacks and changes enter it through setParams, which the tests call as its owner
 * would. Tests that send clicks put the box in a shown window, while others read it unshown.
 */
#include <QScopeGuard>
#include <QVariantAnimation>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/l10n/language_switch.h"
#include "common/widgets/date/custom_date_range_picker.h"
#include "common/widgets/controls/toggle_switch.h"
#include "fake_pickers.h"
#include "support/qt_test_main.h"

using namespace widgets;
using common::JalaliDate;
using common::JalaliRange;

namespace {

const QDateTime kRangeNow(QDate(2024, 3, 10), QTime(12, 0));  // 20 Esfand 1402
QDateTime rangeNow() { return kRangeNow; }

// A box in a shown window, so that taps reach it.
struct Shown {
    QWidget window;
    // The window is declared first because the box is constructed as its child; it also deletes
    // the box, so nothing else may.
    CustomDateRangePicker* box;

    explicit Shown(CustomDateRangePicker::Params params) : box(new CustomDateRangePicker(std::move(params), &window)) {
        // The window has no layout, so the box gets its width by hand and its height from its own
        // hint.
        box->resize(360, box->sizeHint().height());
        window.resize(400, 200);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qWarning("window not exposed");
    }

    // Aims 10 pixels below the centre, well away from the switch in the top corner, so that the
    // tap reaches the box itself.
    void tap() { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center() + QPoint(0, 10)); }
};

}  // namespace

class DateRangePickerTest : public QObject {
    Q_OBJECT
private slots:
    void showsBothDatesOrTheIcon() {
        CustomDateRangePicker both({.title = QStringLiteral("بازه"),
                                    .startDate = QDateTime(QDate(2023, 10, 2), QTime(0, 0)),
                                    .endDate = QDateTime(QDate(2023, 10, 7), QTime(0, 0))});
        QVERIFY(both.showsDates());
        // 2 October 2023 is 10 Mehr 1402; the box writes it in Persian digits with month and day
        // padded to two places.
        QCOMPARE(both.startText(), QStringLiteral("۱۴۰۲/۰۷/۱۰"));
        QCOMPARE(both.endText(), QStringLiteral("۱۴۰۲/۰۷/۱۵"));
        // A start without an end is not a range, so the box shows no dates at all.
        CustomDateRangePicker onlyStart({.startDate = QDateTime(QDate(2023, 10, 2), QTime(0, 0))});
        QVERIFY(!onlyStart.showsDates());
    }

    // The shown dates are not the picker's first selection: the last five days are.
    void aTapOpensTheRangePickerOnTheLastFiveDays() {
        auto picker = std::make_shared<FakeRangePicker>();
        std::vector<std::optional<JalaliRange>> picked;
        Shown shown({.startDate = QDateTime(QDate(2023, 10, 2), QTime(0, 0)),
                     .endDate = QDateTime(QDate(2023, 10, 7), QTime(0, 0)),
                     .onPicked = [&](std::optional<JalaliRange> range) { picked.push_back(range); },
                     .now = rangeNow,
                     .picker = picker});
        shown.tap();
        QCOMPARE(picker->opened, 1);
        QCOMPARE(picker->first, (JalaliDate{1385, 8, 1}));
        QCOMPARE(picker->last, (JalaliDate{1450, 9, 1}));
        // The clock stands at 20 Esfand 1402, and five days back is 15 Esfand. Both ends belong to
        // the range.
        QCOMPARE(picker->initial, (JalaliRange{{1402, 12, 15}, {1402, 12, 20}}));
        picker->answer(JalaliRange{{1402, 11, 1}, {1402, 11, 9}});

        shown.box->setFocus();
        // Return must open the picker just as a tap does, and the earlier answer must not keep it
        // from opening again.
        QTest::keyClick(shown.box, Qt::Key_Return);
        QCOMPARE(picker->opened, 2);
        picker->answer(std::nullopt);  // dismissed: still reported
        // One report for each answer, in the order given: the owner learns of a dismissal as an
        // empty range.
        QCOMPARE(picked.size(), std::size_t(2));
        QCOMPARE(picked[0], (JalaliRange{{1402, 11, 1}, {1402, 11, 9}}));
        QCOMPARE(picked[1], std::nullopt);
    }

    void anInactiveBoxIgnoresTapsButItsSwitchWorks() {
        auto picker = std::make_shared<FakeRangePicker>();
        std::vector<bool> switched;
        Shown shown({.onActiveChanged = [&](bool on) { switched.push_back(on); },
                     .isActive = false,
                     .now = rangeNow,
                     .picker = picker});
        shown.tap();
        // Both ways of opening are tried on the inactive box before the count is checked, so
        // neither may get through.
        QTest::keyClick(shown.box, Qt::Key_Return);
        QCOMPARE(picker->opened, 0);
        ToggleSwitch* toggle = shown.box->activeSwitch();
        QVERIFY(toggle);
        QVERIFY(!toggle->value());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(switched, std::vector<bool>{true});
        // The box keeps no state: only the owner's rebuild turns it on.
        QVERIFY(!toggle->value());
        // The parameters replace the earlier ones as a whole, so the callback, clock and picker
        // are given again.
        CustomDateRangePicker::Params on{.onActiveChanged = [&](bool v) { switched.push_back(v); },
                                         .isActive = true,
                                         .now = rangeNow,
                                         .picker = picker};
        shown.box->setParams(on);
        // This is the pointer taken before the rebuild, so setParams has to keep the existing
        // switch and update it instead of making a new one.
        QVERIFY(toggle->value());
        shown.tap();
        QCOMPARE(picker->opened, 1);
    }

    // The captions speak the interface language and the row mirrors with
    // it: the switch stands at the top end corner, the left in Persian and
    // the right in English, and follows a switch of language while shown.
    void theSwitchStandsAtTheTopEndCornerAtSeventyPercent() {
        // The language belongs to the whole process. The guard puts Persian back even when a
        // failed check returns early, so the tests that follow do not inherit English.
        const auto restore = qScopeGuard([] { app::LanguageSwitch::apply(QStringLiteral("fa")); });
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        Shown shown({.onActiveChanged = [](bool) {}});
        ToggleSwitch* toggle = shown.box->activeSwitch();
        QVERIFY(toggle);
        // In a box 360 wide the switch has to end before 90 here, and to start after 270 once the
        // language is English.
        QVERIFY(toggle->geometry().right() < shown.box->width() / 4);
        QVERIFY(toggle->geometry().top() < shown.box->height() / 4);
        QCOMPARE(toggle->size(), ToggleSwitch({.scale = 0.7}).sizeHint());
        QCOMPARE(shown.box->captions(), QStringList({QStringLiteral("از تاریخ"), QStringLiteral(" تا تاریخ")}));
        QVERIFY(shown.box->startColumn().left() >= shown.box->width() / 2);  // "from" on the right

        app::LanguageSwitch::apply(QStringLiteral("en"));
        // No event loop runs between the change of language and this check, so the box has to move
        // its switch within the call.
        QVERIFY(toggle->geometry().left() > shown.box->width() * 3 / 4);
        QVERIFY(toggle->geometry().top() < shown.box->height() / 4);
        QCOMPARE(shown.box->captions(), QStringList({QStringLiteral("From date"), QStringLiteral("To date")}));
        QVERIFY(shown.box->startColumn().right() <= shown.box->width() / 2);

        shown.box->setParams({});
        QVERIFY(!shown.box->activeSwitch());
        // Looking for children as well shows that the switch is really gone, not just hidden or
        // forgotten by the box.
        QCOMPARE(shown.box->findChildren<ToggleSwitch*>().size(), 0);
    }

    void noSwitchWithoutOnActiveChanged() {
        CustomDateRangePicker box({.title = QStringLiteral("بازه")});
        QVERIFY(!box.activeSwitch());
        QCOMPARE(box.findChildren<ToggleSwitch*>().size(), 0);
    }

    void fadesToHalfOpacityOverThreeHundredMilliseconds() {
        CustomDateRangePicker box({.isActive = true});
        QCOMPARE(box.contentOpacity(), 1.0);
        box.setParams({.isActive = false});
        // The same animation serves both directions: this pointer is used again after the next
        // setParams, which only turns the target back to 1.
        QVariantAnimation* fade = box.fadeAnimation();
        QCOMPARE(fade->duration(), 300);
        QCOMPARE(fade->endValue().toReal(), 0.5);
        // Jumps to the end of the fade, so the test need not wait; the opacity has to follow the
        // animation's value at once.
        fade->setCurrentTime(300);
        QCOMPARE(box.contentOpacity(), 0.5);
        box.setParams({.isActive = true});
        QCOMPARE(fade->endValue().toReal(), 1.0);
        fade->setCurrentTime(300);
        QCOMPARE(box.contentOpacity(), 1.0);

        CustomDateRangePicker startsOff({.isActive = false});
        // A box built inactive starts at half opacity without fading, as this is read straight
        // after construction.
        QCOMPARE(startsOff.contentOpacity(), 0.5);
    }
};

TARVO_QTEST(DateRangePickerTest)
#include "date_range_picker_test.moc"
