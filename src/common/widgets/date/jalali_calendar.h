#pragma once

#include <QWidget>
#include <optional>

#include "calendar_page.h"
#include "range_selection.h"

class QAbstractButton;
class QLabel;

namespace widgets {

class MonthView;

// The body of the Jalali pickers: a line naming the choice, a row that steps
// the shown month and year (and jumps to today), and the month's days. In
// day mode a tap chooses one day; in range mode taps choose the first and the
// last day. Days outside the bounds cannot be chosen.
class JalaliCalendar final : public QWidget {
    Q_OBJECT
public:
    enum class Mode { day, range };

    JalaliCalendar(Mode mode, common::JalaliDate first, common::JalaliDate last, common::JalaliDate today,
                   QWidget* parent = nullptr);

    // Chooses the day and shows its month; a day outside the bounds is not
    // chosen, and the nearest month within them is shown.
    void selectDay(common::JalaliDate day);
    // Chooses the span (range mode), its ends brought within the bounds, and
    // shows the month of its last day.
    void selectRange(common::JalaliRange range);
    // What a tap on a day does.
    void tapDay(common::JalaliDate day);

    std::optional<common::JalaliDate> selectedDay() const;
    std::optional<common::JalaliRange> selectedRange() const;
    // Whether the choice can be confirmed: a day, or a span with both ends.
    bool hasCompleteSelection() const;

    common::JalaliMonth shownMonth() const { return page_.shown(); }
    QString summary() const;
    MonthView* monthView() const { return view_; }

    QAbstractButton* previousMonthButton() const { return previousMonth_; }
    QAbstractButton* nextMonthButton() const { return nextMonth_; }
    QAbstractButton* previousYearButton() const { return previousYear_; }
    QAbstractButton* nextYearButton() const { return nextYear_; }
    QAbstractButton* todayButton() const { return today_; }

signals:
    void selectionChanged();
    // A day was double-clicked in day mode: chosen, and meant as final.
    void dayActivated();

private:
    void move(int months);
    void refresh();

    Mode mode_;
    common::CalendarPage page_;
    common::JalaliDate todayDate_;
    common::RangeSelection selection_;  // in day mode, start and end are the one day

    // Made first, so the keyboard enters the calendar at the days.
    MonthView* view_;

    QLabel* caption_;
    QLabel* summary_;
    QLabel* hint_;
    QLabel* title_;
    QAbstractButton* previousYear_;
    QAbstractButton* previousMonth_;
    QAbstractButton* nextMonth_;
    QAbstractButton* nextYear_;
    QAbstractButton* today_;
};

}  // namespace widgets
