/*
 * Reads the error log from its record box, sorts it by date and trims it. Sorting works on
 * entries, which pair a key with a record: the key is needed to remove an entry, while callers get
 * only the records. Both readers sort a fresh copy, so the order in the box plays a part only
 * between entries with equal dates. The static functions turn an entry's date into the texts shown
 * for it.
 */
#include "bug_log.h"

#include <algorithm>
#include <limits>

#include "app/l10n/shown_dates.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"

namespace settings {

namespace {

using Entry = services::RecordBox<model::Bug>::Entry;

// Latest first; an entry without a date counts as the oldest.
std::vector<Entry> sortedEntries(std::vector<Entry> entries) {
    // The smallest possible number stands in for a missing date, which puts such entries at the
    // end of a descending order.
    const auto stamp = [](const Entry& entry) {
        return entry.second->bugDate ? entry.second->bugDate->millis() : std::numeric_limits<int64_t>::min();
    };
    // Stable, so that entries with the same stamp, including all those without a date, do not
    // change places from one reading to the next.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return stamp(a) > stamp(b); });
    return entries;
}

// Copies shared pointers, not the records; a count above the number of entries takes them all.
std::vector<BugPtr> recordsOf(const std::vector<Entry>& entries, std::size_t count) {
    std::vector<BugPtr> records;
    records.reserve(std::min(count, entries.size()));
    for (std::size_t i = 0; i < entries.size() && i < count; ++i) records.push_back(entries[i].second);
    return records;
}

}  // namespace

std::vector<BugPtr> BugLog::latestFirst() const {
    const auto entries = sortedEntries(box_.entries());
    return recordsOf(entries, entries.size());
}

std::vector<BugPtr> BugLog::trimmed() {
    const auto entries = sortedEntries(box_.entries());
    if (entries.size() > kKept) {
        std::vector<dorv::Key> older;
        older.reserve(entries.size() - kKept);
        // With 203 entries, those at positions 200 to 202 are removed, which after the sort are
        // the three oldest.
        for (std::size_t i = kKept; i < entries.size(); ++i) older.push_back(entries[i].first);
        box_.removeAll(older);
    }
    // Taken from the list sorted above, so the box need not be read again after the removal. If
    // the removal throws, this is not reached.
    return recordsOf(entries, kKept);
}

void BugLog::clear() { box_.removeAll(box_.keys()); }

QString BugLog::shortDate(const QDateTime& at) { return app::shownDigits(common::DateTimeFormatter::formatDate(at)); }

QString BugLog::longDate(const QDateTime& at) { return app::longJalaliDate(at); }

QString BugLog::timeText(const QDateTime& at) {
    // Hour and minute are taken in local time, whatever time zone `at` carries.
    const QTime time = at.toLocalTime().time();
    // In the digits of the date beside it.
    return app::shownDigits(QString::number(time.hour()) + u':' + QString::number(time.minute()));
}

std::optional<QDateTime> BugLog::dateOf(const model::Bug& bug) {
    if (!bug.bugDate) return std::nullopt;
    return common::toQDateTime(*bug.bugDate);
}

}  // namespace settings
