#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "app/l10n/app_localizations.h"
#include "jalali_month.h"

namespace common {

// A Jalali month laid out in weeks that start on Saturday, as Persian
// calendars print it: column 0 is Saturday, column 6 Friday.
class MonthGrid {
public:
    static constexpr int kColumns = 7;

    explicit MonthGrid(JalaliMonth month);

    JalaliMonth month() const { return month_; }
    // Empty cells before day 1 in the first week.
    int leadingBlanks() const { return leadingBlanks_; }
    int rowCount() const;

    // The day in a cell, none for the blanks before and after the month.
    std::optional<int> dayAt(int row, int column) const;

    struct Cell {
        int row = 0;
        int column = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // The cell of a day of the month (1 to its length).
    Cell cellOf(int day) const;

    // Saturday 0 to Friday 6.
    static int weekdayColumn(QDate date);
    // "ش", "ی", ... "ج" ("Sa" to "Fr") for the header row.
    static QString weekdayInitial(int column, const app::AppLocalizations& texts = app::AppLocalizations::current());
    // "شنبه" to "جمعه" ("Saturday" to "Friday").
    static QString weekdayName(int column, const app::AppLocalizations& texts = app::AppLocalizations::current());

private:
    JalaliMonth month_;
    int leadingBlanks_;
};

}  // namespace common
