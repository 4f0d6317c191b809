/*
 * Clicks through the day and month sliders and checks the caption they show and the date and
 * bounds they report. A Reported object supplies the onChanged callback and keeps what arrived
 * last, so a test acts first and compares afterwards. Sliders get fixedNow as their clock, which
 * pins today to 20 Esfand 1402. Tests that choose a day through the middle button pass in a
 * FakeDatePicker, which holds the request until the test answers it; the final test passes none
 * and works the real calendar card in an overlay window.
 */
#include <QAbstractButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "common/time/jalali.h"
#include "common/widgets/date/day_slider.h"
#include "common/widgets/date/jalali_calendar.h"
#include "common/widgets/date/month_slider.h"
#include "common/widgets/date/month_view.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "fake_pickers.h"
#include "../overlay_test_window.h"
#include "support/qt_test_main.h"

using namespace widgets;
using common::JalaliDate;

namespace {

QDateTime at(JalaliDate day, QTime time) { return QDateTime(common::jalali::toGregorian(day), time); }

// The last callback of a slider: the date and the two bounds.
struct Reported {
    int calls = 0;
    QDateTime date, start, end;

    // The lambda keeps a pointer to this object, so the object must not move or die while a slider
    // may still report.
    auto callback() {
        return [this](const QDateTime& d, const QDateTime& s, const QDateTime& e) {
            ++calls;
            date = d;
            start = s;
            end = e;
        };
    }
};

const QDateTime kNow(QDate(2024, 3, 10), QTime(12, 0));  // 20 Esfand 1402
// Serves as the slider's clock, so the captions for today and yesterday do not change with the day
// the test runs.
QDateTime fixedNow() { return kNow; }

}  // namespace

class DateSlidersTest : public QObject {
    Q_OBJECT
private slots:
    // The owner passes each reported day back, as a page rebuilding would.
    void daySliderNamesTodayYesterdayThenTheDate() {
        Reported reported;
        DaySlider slider({.date = kNow, .onChanged = reported.callback(), .now = fixedNow});
        QCOMPARE(slider.middleText(), QStringLiteral("امروز"));
        const QString expected[] = {QStringLiteral("دیروز"), QStringLiteral("۱۸ اسفند  ۱۴۰۲")};
        // Starting at 20 Esfand, the first click gives 19 Esfand, which is named yesterday, and
        // the second gives 18 Esfand, which has no name and is written out as a date.
        for (const QString& text : expected) {
            QTest::mouseClick(slider.previousButton(), Qt::LeftButton);
            slider.setParams({.date = reported.date, .onChanged = reported.callback(), .now = fixedNow});
            QCOMPARE(slider.middleText(), text);
        }
        // Two clicks must give two reports: handing the date back with setParams may not call
        // onChanged again.
        QCOMPARE(reported.calls, 2);
    }

    void daySliderStepsReportTheDayAndItsFirstAndLastMillisecond_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QDateTime>("day");
        QTest::newRow("next") << true << QDateTime(QDate(2024, 3, 11), QTime(15, 20, 30, 250));
        QTest::newRow("previous") << false << QDateTime(QDate(2024, 3, 9), QTime(15, 20, 30, 250));
    }
    void daySliderStepsReportTheDayAndItsFirstAndLastMillisecond() {
        QFETCH(bool, forward);
        QFETCH(QDateTime, day);
        Reported reported;
        DaySlider slider({.date = QDateTime(QDate(2024, 3, 10), QTime(15, 20, 30, 250)),
                          .onChanged = reported.callback(),
                          .now = fixedNow});
        QTest::mouseClick(forward ? slider.nextButton() : slider.previousButton(), Qt::LeftButton);
        QCOMPARE(reported.calls, 1);
        QCOMPARE(reported.date, day);
        QCOMPARE(reported.start, QDateTime(day.date(), QTime(0, 0)));
        // The day's end is its last millisecond, still inside the day, unlike the month slider,
        // whose end is the first moment of the next month.
        QCOMPARE(reported.end, QDateTime(day.date(), QTime(23, 59, 59, 999)));
    }

    void daySliderPickerStartsTodayAndReportsTheChosenLocalDay() {
        auto picker = std::make_shared<FakeDatePicker>();
        Reported reported;
        // The slider shows 10 Bahman, 40 days before the fixed now, so the check on initial tells
        // today apart from the shown day.
        DaySlider slider({.date = kNow.addDays(-40), .onChanged = reported.callback(), .now = fixedNow, .picker = picker});
        QTest::mouseClick(slider.middleButton(), Qt::LeftButton);
        QCOMPARE(picker->opened, 1);
        QCOMPARE(picker->initial, (JalaliDate{1402, 12, 20}));
        QCOMPARE(picker->first, (JalaliDate{1375, 8, 1}));
        QCOMPARE(picker->last, (JalaliDate{1450, 9, 1}));
        picker->answer(JalaliDate{1402, 10, 20});
        QCOMPARE(reported.calls, 1);
        // A picked day comes back at midnight; the noon of the slider's own date is not carried
        // over.
        QCOMPARE(reported.date, at({1402, 10, 20}, QTime(0, 0)));
        // Equality of QDateTime compares instants, so a UTC value for the same instant would pass
        // the line above and is caught here.
        QCOMPARE(reported.date.timeSpec(), Qt::LocalTime);
        QCOMPARE(reported.start, at({1402, 10, 20}, QTime(0, 0)));
        QCOMPARE(reported.end, at({1402, 10, 20}, QTime(23, 59, 59, 999)));
    }

    void dismissedPickerOrAGoneSliderReportNothing() {
        auto picker = std::make_shared<FakeDatePicker>();
        Reported reported;
        auto slider = std::make_unique<DaySlider>(
            DaySlider::Params{.date = kNow, .onChanged = reported.callback(), .now = fixedNow, .picker = picker});
        QTest::mouseClick(slider->middleButton(), Qt::LeftButton);
        picker->answer(std::nullopt);
        QTest::mouseClick(slider->middleButton(), Qt::LeftButton);
        // The fake still holds the callback of the second request when the slider is destroyed, so
        // answering it must neither reach the dead slider nor report.
        slider.reset();
        picker->answer(JalaliDate{1402, 10, 20});
        QCOMPARE(reported.calls, 0);
    }

    void monthSliderStepsAndChoosesWithTheMonthsBounds_data() {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QDateTime>("reported");
        QTest::addColumn<QDateTime>("monthStart");
        QTest::addColumn<QDateTime>("nextMonthStart");
        const QTime time(13, 45, 10, 500);
        const QTime midnight(0, 0);
        // Back goes by the length of the month being left: 15 Mehr less 30 days is 16 Shahrivar.
        QTest::newRow("previous from 15 Mehr") << at({1402, 7, 15}, time) << "previous" << at({1402, 6, 16}, time)
                                               << at({1402, 6, 1}, midnight) << at({1402, 7, 1}, midnight);
        QTest::newRow("next from 15 Mehr") << at({1402, 7, 15}, time) << "next" << at({1402, 8, 15}, time)
                                           << at({1402, 8, 1}, midnight) << at({1402, 9, 1}, midnight);
        // Here 31 days back would be 29 Bahman, two months away, so the result is held at 1
        // Esfand.
        QTest::newRow("previous from 1 Farvardin reaches Esfand")
            << at({1403, 1, 1}, time) << "previous" << at({1402, 12, 1}, time) << at({1402, 12, 1}, midnight)
            << at({1403, 1, 1}, midnight);
        // Mehr has no 31st, so the step ends on its 30th.
        QTest::newRow("next from a 31st into a 30-day month")
            << at({1402, 6, 31}, time) << "next" << at({1402, 7, 30}, time) << at({1402, 7, 1}, midnight)
            << at({1402, 8, 1}, midnight);
        // A chosen day loses the time of day as in the day slider, while the bounds still cover
        // the whole month and not the single day.
        QTest::newRow("choosing 20 Dey") << at({1402, 7, 15}, time) << "picker" << at({1402, 10, 20}, midnight)
                                         << at({1402, 10, 1}, midnight) << at({1402, 11, 1}, midnight);
    }
    void monthSliderStepsAndChoosesWithTheMonthsBounds() {
        QFETCH(QDateTime, date);
        QFETCH(QString, action);
        QFETCH(QDateTime, reported);
        QFETCH(QDateTime, monthStart);
        QFETCH(QDateTime, nextMonthStart);
        auto picker = std::make_shared<FakeDatePicker>();
        Reported heard;
        MonthSlider slider({.date = date, .onChanged = heard.callback(), .now = fixedNow, .picker = picker});
        QAbstractButton* button = action == "previous" ? slider.previousButton()
                                  : action == "next"   ? slider.nextButton()
                                                       : slider.middleButton();
        QTest::mouseClick(button, Qt::LeftButton);
        if (action == "picker") picker->answer(JalaliDate{1402, 10, 20});
        QCOMPARE(heard.calls, 1);
        QCOMPARE(heard.date, reported);
        QCOMPARE(heard.start, monthStart);
        QCOMPARE(heard.end, nextMonthStart);
    }

    void monthSliderShowsTheMonthName() {
        MonthSlider slider({.date = at({1402, 7, 15}, QTime(9, 0)), .now = fixedNow});
        QCOMPARE(slider.middleText(), QStringLiteral("مهر"));
        slider.setParams({.date = at({1402, 8, 1}, QTime(9, 0)), .now = fixedNow});
        QCOMPARE(slider.middleText(), QStringLiteral("آبان"));
    }

    // In an English window too, back stands at the right and forward at the left.
    void rowsReadRightToLeftInEveryWindow() {
        QWidget window;
        // The window is made left-to-right on purpose, since a slider that merely inherited its
        // direction would then put back at the left and fail.
        window.setLayoutDirection(Qt::LeftToRight);
        window.resize(600, 100);
        auto* slider = new DaySlider({.date = kNow, .now = fixedNow}, &window);
        // The window has no layout, so the slider needs its size by hand before the positions mean
        // anything.
        slider->resize(600, slider->sizeHint().height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(slider->previousButton()->x() > slider->middleButton()->x());
        QVERIFY(slider->middleButton()->x() > slider->nextButton()->x());
    }

    // Without a picker of its own the slider opens the Jalali picker card.
    void middleTextOpensTheJalaliPickerCard() {
        OverlayTestWindow w;
        Reported reported;
        auto* slider = new DaySlider({.date = kNow, .onChanged = reported.callback(), .now = fixedNow}, w.page);
        w.page->layout()->addWidget(slider);
        QTest::mouseClick(slider->middleButton(), Qt::LeftButton);
        auto* calendar = w.window.findChild<JalaliCalendar*>();
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDay(), (JalaliDate{1402, 12, 20}));
        QCOMPARE(calendar->monthView()->state().today, (JalaliDate{1402, 12, 20}));
        // Tapping selects 5 Esfand and leaves the card open; the report comes with the confirm
        // button.
        calendar->tapDay({1402, 12, 5});
        auto* confirm = w.window.findChild<QAbstractButton*>(QStringLiteral("confirm"));
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(reported.calls, 1);
        QCOMPARE(reported.date, at({1402, 12, 5}, QTime(0, 0)));
        QCOMPARE(OverlayHost::of(&w.window)->modalCount(), 0);
    }
};

TARVO_QTEST(DateSlidersTest)
#include "date_sliders_test.moc"
