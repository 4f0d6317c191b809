/*
 * Maps the days of a Jalali month to cells of a seven-column grid and back. Both directions rest
 * on leadingBlanks_, the column of day 1, so dayAt() and cellOf() must change together.
 */
#include "month_grid.h"

#include <QStringList>

namespace common {

MonthGrid::MonthGrid(JalaliMonth month)
    : month_(month), leadingBlanks_(weekdayColumn(jalali::toGregorian(month.first()))) {}

// Rounds up to whole weeks: 6 blanks and 30 days need 6 rows, 0 blanks and 29 days need 5.
int MonthGrid::rowCount() const { return (leadingBlanks_ + month_.dayCount() + kColumns - 1) / kColumns; }

std::optional<int> MonthGrid::dayAt(int row, int column) const {
    if (row < 0 || column < 0 || column >= kColumns) return std::nullopt;
    // With 3 blanks, row 2, column 3 is day 15, and cellOf(15) leads back there. Rows past the end
    // yield a number above dayCount().
    const int day = row * kColumns + column - leadingBlanks_ + 1;
    if (day < 1 || day > month_.dayCount()) return std::nullopt;
    return day;
}

MonthGrid::Cell MonthGrid::cellOf(int day) const {
    const int index = leadingBlanks_ + day - 1;
    return {index / kColumns, index % kColumns};
}

int MonthGrid::weekdayColumn(QDate date) {
    // Qt counts Monday 1 to Sunday 7; Saturday is 6.
    return (date.dayOfWeek() - Qt::Saturday + kColumns) % kColumns;
}

QString MonthGrid::weekdayInitial(int column, const app::AppLocalizations& texts) {
    using T = app::AppLocalizations;
    // Entries follow the order of weekdayColumn(), Saturday first.
    static constexpr app::TextEntry kInitials[kColumns] = {
        &T::saturdayShort, &T::sundayShort,   &T::mondayShort, &T::tuesdayShort,
        &T::wednesdayShort, &T::thursdayShort, &T::fridayShort,
    };
    return column >= 0 && column < kColumns ? (texts.*kInitials[column])() : QString();
}

QString MonthGrid::weekdayName(int column, const app::AppLocalizations& texts) {
    using T = app::AppLocalizations;
    static constexpr app::TextEntry kNames[kColumns] = {
        &T::saturday, &T::sunday, &T::monday, &T::tuesday, &T::wednesday, &T::thursday, &T::friday,
    };
    return column >= 0 && column < kColumns ? (texts.*kNames[column])() : QString();
}

}  // namespace common
