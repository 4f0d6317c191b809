/*
 * Keeps a shown month and pulls it back between the months of the two bounds after each change.
 */
#include "calendar_page.h"

#include <algorithm>

namespace common {

CalendarPage::CalendarPage(JalaliDate first, JalaliDate last, JalaliDate shownDay)
    : first_(std::min(first, last)), last_(std::max(first, last)) {
    showMonthOf(shownDay);
}

JalaliMonth CalendarPage::clamped(JalaliMonth month) const {
    return std::clamp(month, JalaliMonth::of(first_), JalaliMonth::of(last_));
}

// Compares after clamping, so a step of three with one month left still counts as a move.
bool CalendarPage::canMove(int months) const { return months != 0 && clamped(shown_.plus(months)) != shown_; }

void CalendarPage::move(int months) { shown_ = clamped(shown_.plus(months)); }

void CalendarPage::showMonthOf(JalaliDate day) { shown_ = clamped(JalaliMonth::of(day)); }

}  // namespace common
