#pragma once

#include "jalali_month.h"

namespace common {

// Which month a calendar shows, kept between the months of its first and last
// selectable days, and which days may be chosen.
class CalendarPage {
public:
    // Bounds given the wrong way round are swapped.
    CalendarPage(JalaliDate first, JalaliDate last, JalaliDate shownDay);

    JalaliDate first() const { return first_; }
    JalaliDate last() const { return last_; }
    JalaliMonth shown() const { return shown_; }

    bool isSelectable(JalaliDate day) const { return day >= first_ && day <= last_; }

    // Whether stepping by `months` shows another month: false at the bound
    // in that direction.
    bool canMove(int months) const;
    // Steps by `months`, stopping at the first or last month.
    void move(int months);
    // Shows the month of `day`, or the nearest month within the bounds.
    void showMonthOf(JalaliDate day);

private:
    JalaliMonth clamped(JalaliMonth month) const;

    JalaliDate first_;
    JalaliDate last_;
    JalaliMonth shown_;
};

}  // namespace common
