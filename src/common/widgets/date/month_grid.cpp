#include "month_grid.h"

#include <QStringList>

namespace common {

MonthGrid::MonthGrid(JalaliMonth month)
    : month_(month), leadingBlanks_(weekdayColumn(jalali::toGregorian(month.first()))) {}

int MonthGrid::rowCount() const { return (leadingBlanks_ + month_.dayCount() + kColumns - 1) / kColumns; }

std::optional<int> MonthGrid::dayAt(int row, int column) const {
    if (row < 0 || column < 0 || column >= kColumns) return std::nullopt;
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

QString MonthGrid::weekdayInitial(int column) {
    static const QStringList initials = {
        QStringLiteral("ش"), QStringLiteral("ی"), QStringLiteral("د"), QStringLiteral("س"),
        QStringLiteral("چ"), QStringLiteral("پ"), QStringLiteral("ج"),
    };
    return column >= 0 && column < kColumns ? initials[column] : QString();
}

QString MonthGrid::weekdayName(int column) {
    static const QStringList names = {
        QStringLiteral("شنبه"),     QStringLiteral("یک‌شنبه"),  QStringLiteral("دوشنبه"), QStringLiteral("سه‌شنبه"),
        QStringLiteral("چهارشنبه"), QStringLiteral("پنج‌شنبه"), QStringLiteral("جمعه"),
    };
    return column >= 0 && column < kColumns ? names[column] : QString();
}

}  // namespace common
