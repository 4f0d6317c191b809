/*
 * Opens the day and range picker dialogs in an overlay window and works them with mouse and
 * keyboard. pick puts a card on the window's OverlayHost and returns while it is open; OpenPicker
 * then finds the card and its calendar, and an Outcome records what the callback receives. Taps
 * and keys change the calendar's selection, and the answer arrives on confirming or closing the
 * card. The clock is fixed at 15 Mehr 1402, so today can be told from the initial day.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>
#include <optional>

#include "common/widgets/custom_dialog.h"
#include "common/widgets/date/jalali_calendar.h"
#include "common/widgets/date/jalali_picker_dialogs.h"
#include "common/widgets/date/month_view.h"
#include "common/widgets/overlay_host.h"
#include "../overlay_test_window.h"
#include "support/qt_test_main.h"

using namespace widgets;
using common::JalaliDate;
using common::JalaliMonth;
using common::JalaliRange;

namespace {

QDateTime pickerNow() { return QDateTime(QDate(2023, 10, 7), QTime(10, 30)); }  // 15 Mehr 1402

template <class Answer>
struct Outcome {
    // A dismissal leaves value empty just as no answer does, so the count is what tells them
    // apart.
    int calls = 0;
    std::optional<Answer> value;

    auto callback() {
        return [this](std::optional<Answer> answer) {
            ++calls;
            value = answer;
        };
    }
};

// The open picker card of a window and its parts.
struct OpenPicker {
    QWidget& window;
    // The top card is looked up on each call, so an OpenPicker follows whichever card is now on
    // top and not the one it was made for.
    CustomDialog* card() const { return qobject_cast<CustomDialog*>(OverlayHost::of(&window)->topModal()); }
    JalaliCalendar* calendar() const { return card()->findChild<JalaliCalendar*>(); }
    MonthView* view() const { return calendar()->monthView(); }
    QAbstractButton* button(const char* name) const { return card()->findChild<QAbstractButton*>(name); }
    void tapDay(int day) const { QTest::mouseClick(view(), Qt::LeftButton, {}, view()->cellRect(day).center()); }
};

}  // namespace

class JalaliPickerDialogTest : public QObject {
    Q_OBJECT
private slots:
    void dayPickerConfirmsTheTappedDay() {
        OverlayTestWindow w;
        Outcome<JalaliDate> outcome;
        // The dialog object is a temporary that is gone after this statement, so the open card and
        // its callback must live on without it.
        JalaliDatePickerDialog(w.field, pickerNow).pick({1375, 8, 1}, {1450, 9, 1}, {1402, 7, 20}, outcome.callback());
        const OpenPicker picker{w.window};
        QVERIFY(picker.card());
        QCOMPARE(picker.calendar()->shownMonth(), (JalaliMonth{1402, 7}));
        QCOMPARE(picker.calendar()->selectedDay(), (JalaliDate{1402, 7, 20}));
        QCOMPARE(picker.view()->state().today, (JalaliDate{1402, 7, 15}));
        QCOMPARE(picker.calendar()->summary(), QStringLiteral("پنج\u200Cشنبه ۲۰\u00A0مهر\u00A0۱۴۰۲"));
        picker.tapDay(25);
        QCOMPARE(picker.calendar()->selectedDay(), (JalaliDate{1402, 7, 25}));
        // A single tap selects but does not answer yet.
        QCOMPARE(outcome.calls, 0);
        QTest::mouseClick(picker.button("confirm"), Qt::LeftButton);
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.value, (JalaliDate{1402, 7, 25}));
        QCOMPARE(OverlayHost::of(&w.window)->modalCount(), 0);
    }

    void aDoubleClickConfirmsAtOnce() {
        OverlayTestWindow w;
        Outcome<JalaliDate> outcome;
        JalaliDatePickerDialog(w.field, pickerNow).pick({1375, 8, 1}, {1450, 9, 1}, {1402, 7, 20}, outcome.callback());
        const OpenPicker picker{w.window};
        // A double click both selects day 3 and confirms it, without the confirm button.
        QTest::mouseDClick(picker.view(), Qt::LeftButton, {}, picker.view()->cellRect(3).center());
        QCOMPARE(outcome.value, (JalaliDate{1402, 7, 3}));
    }

    void closingWithoutConfirmingGivesNone_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("escape") << "escape";
    }
    void closingWithoutConfirmingGivesNone() {
        QFETCH(QString, how);
        OverlayTestWindow w;
        Outcome<JalaliRange> outcome;
        // The card opens with a complete span that could be confirmed, so the empty answer shows
        // that closing discards it.
        JalaliRangePickerDialog(w.field, pickerNow)
            .pick({1385, 8, 1}, {1450, 9, 1}, {{1402, 7, 10}, {1402, 7, 15}}, outcome.callback());
        const OpenPicker picker{w.window};
        if (how == "cancel") QTest::mouseClick(picker.button("cancel"), Qt::LeftButton);
        if (how == "close") QTest::mouseClick(picker.card()->closeButton(), Qt::LeftButton);
        // The key goes to the month view and must still close the card around it.
        if (how == "escape") QTest::keyClick(picker.view(), Qt::Key_Escape);
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.value, std::nullopt);
    }

    void monthAndYearStepsStopAtTheBounds() {
        OverlayTestWindow w;
        JalaliDatePickerDialog(w.field, pickerNow).pick({1375, 8, 1}, {1450, 9, 1}, {1376, 2, 10}, {});
        const OpenPicker picker{w.window};
        JalaliCalendar* calendar = picker.calendar();
        QTest::mouseClick(calendar->nextMonthButton(), Qt::LeftButton);
        QCOMPARE(calendar->shownMonth(), (JalaliMonth{1376, 3}));
        QTest::mouseClick(calendar->nextYearButton(), Qt::LeftButton);
        QCOMPARE(calendar->shownMonth(), (JalaliMonth{1377, 3}));
        QTest::mouseClick(calendar->previousYearButton(), Qt::LeftButton);
        // From Khordad 1377 the first step back gives Khordad 1376; the second would give Khordad
        // 1375, before the first bound, and stops at Aban 1375.
        QTest::mouseClick(calendar->previousYearButton(), Qt::LeftButton);
        QCOMPARE(calendar->shownMonth(), (JalaliMonth{1375, 8}));
        QVERIFY(!calendar->previousYearButton()->isEnabled());
        QVERIFY(!calendar->previousMonthButton()->isEnabled());
        QCOMPARE(calendar->findChild<QLabel*>(QStringLiteral("monthTitle"))->text(), QStringLiteral("آبان ۱۳۷۵"));

        // Days before the first selectable day do not react.
        JalaliDatePickerDialog(w.field, pickerNow).pick({1375, 8, 10}, {1450, 9, 1}, {1375, 8, 20}, {});
        // The first card is still open beneath this one; calendar above keeps pointing into it,
        // while both OpenPicker objects now see the new card.
        const OpenPicker bounded{w.window};
        bounded.tapDay(9);
        QCOMPARE(bounded.calendar()->selectedDay(), (JalaliDate{1375, 8, 20}));
        bounded.tapDay(10);
        QCOMPARE(bounded.calendar()->selectedDay(), (JalaliDate{1375, 8, 10}));
    }

    void anInitialDayOutsideTheBoundsIsNotChosen() {
        OverlayTestWindow w;
        JalaliDatePickerDialog(w.field, pickerNow).pick({1375, 8, 1}, {1450, 9, 1}, {1370, 1, 1}, {});
        const OpenPicker picker{w.window};
        // The shown month is moved to the nearest bound, but no day is chosen for the user, so
        // there is nothing to confirm.
        QCOMPARE(picker.calendar()->shownMonth(), (JalaliMonth{1375, 8}));
        QCOMPARE(picker.calendar()->selectedDay(), std::nullopt);
        QVERIFY(!picker.button("confirm")->isEnabled());
    }

    void todayButtonShowsAndChoosesToday() {
        OverlayTestWindow w;
        JalaliDatePickerDialog(w.field, pickerNow).pick({1375, 8, 1}, {1450, 9, 1}, {1390, 1, 5}, {});
        const OpenPicker picker{w.window};
        // One press both turns the page from 1390 to this month and selects the day.
        QTest::mouseClick(picker.calendar()->todayButton(), Qt::LeftButton);
        QCOMPARE(picker.calendar()->shownMonth(), (JalaliMonth{1402, 7}));
        QCOMPARE(picker.calendar()->selectedDay(), (JalaliDate{1402, 7, 15}));
    }

    // Days run from right to left: the Left key is the next day.
    void theKeyboardMovesAndChooses() {
        OverlayTestWindow w;
        Outcome<JalaliDate> outcome;
        JalaliDatePickerDialog(w.field, pickerNow).pick({1375, 8, 1}, {1450, 9, 1}, {1402, 7, 30}, outcome.callback());
        const OpenPicker picker{w.window};
        MonthView* view = picker.view();
        // The view has the focus as soon as the card opens, so keys work without a click first.
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(picker.calendar()->shownMonth(), (JalaliMonth{1402, 8}));
        // From 1 Aban, Down adds a week to reach 8 and Right goes back one day to 7, which Return
        // selects.
        QTest::keyClick(picker.view(), Qt::Key_Down);
        QTest::keyClick(picker.view(), Qt::Key_Right);
        QTest::keyClick(picker.view(), Qt::Key_Return);
        QCOMPARE(picker.calendar()->selectedDay(), (JalaliDate{1402, 8, 7}));
        QTest::keyClick(picker.view(), Qt::Key_PageUp);
        QCOMPARE(picker.calendar()->shownMonth(), (JalaliMonth{1402, 7}));
    }

    void rangePickerTakesTheFirstThenTheLastDay() {
        OverlayTestWindow w;
        Outcome<JalaliRange> outcome;
        JalaliRangePickerDialog(w.field, pickerNow)
            .pick({1385, 8, 1}, {1450, 9, 1}, {{1402, 7, 10}, {1402, 7, 15}}, outcome.callback());
        const OpenPicker picker{w.window};
        QCOMPARE(picker.calendar()->selectedRange(), (JalaliRange{{1402, 7, 10}, {1402, 7, 15}}));
        QVERIFY(picker.button("confirm")->isEnabled());
        picker.tapDay(20);
        // The tap on a complete span starts a new one at 20 Mehr, and with one end missing there
        // is no range to confirm.
        QCOMPARE(picker.calendar()->selectedRange(), std::nullopt);
        QVERIFY(!picker.button("confirm")->isEnabled());
        QTest::mouseClick(picker.button("confirm"), Qt::LeftButton);
        QCOMPARE(outcome.calls, 0);
        // Turning the page must keep the open start, so the span can run from 20 Mehr to 2 Aban.
        QTest::mouseClick(picker.calendar()->nextMonthButton(), Qt::LeftButton);
        picker.tapDay(2);
        QCOMPARE(picker.calendar()->summary(), QStringLiteral("۲۰\u00A0مهر\u00A0۱۴۰۲  تا  ۲\u00A0آبان\u00A0۱۴۰۲"));
        QTest::mouseClick(picker.button("confirm"), Qt::LeftButton);
        QCOMPARE(outcome.value, (JalaliRange{{1402, 7, 20}, {1402, 8, 2}}));
    }

    void rangeEndsOutsideTheBoundsAreBroughtWithin() {
        OverlayTestWindow w;
        JalaliRangePickerDialog(w.field, pickerNow).pick({1385, 8, 1}, {1450, 9, 1}, {{1380, 1, 1}, {1385, 8, 3}}, {});
        const OpenPicker picker{w.window};
        // The start in 1380 moves up to the first bound and the end stays, whereas a single day
        // outside the bounds is dropped.
        QCOMPARE(picker.calendar()->selectedRange(), (JalaliRange{{1385, 8, 1}, {1385, 8, 3}}));
    }
};

TARVO_QTEST(JalaliPickerDialogTest)
#include "jalali_picker_dialog_test.moc"
