#pragma once

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

#include "model/bug.h"
#include "services/record_box.h"
#include "services/shop_data.h"

namespace settings {

using BugPtr = std::shared_ptr<const model::Bug>;

// The error log as its page shows it: the latest entries first, never more
// than kKept of them, each with its Jalali date and time.
class BugLog {
public:
    static constexpr std::size_t kKept = 200;

    explicit BugLog(services::RecordBox<model::Bug> box) : box_(std::move(box)) {}
    explicit BugLog(const services::ShopData& data) : BugLog(data.boxes().box(services::kBugBox)) {}

    // Every entry, the latest first; entries of the same moment keep their
    // stored order, and one without a date goes last.
    std::vector<BugPtr> latestFirst() const;
    // The latest kKept entries, the latest first, after removing every older
    // one in a single batch (nothing is written when there are no more).
    // Throws, with nothing removed, when the write fails.
    std::vector<BugPtr> trimmed();
    // Removes every entry in one batch; throws, with nothing removed, on failure.
    void clear();

    const services::RecordBox<model::Bug>& box() const { return box_; }

    // ۱۴۰۳/۰۱/۰۵: the Jalali day, padded, in the digits of the language in
    // use (1403/01/05 in English).
    static QString shortDate(const QDateTime& at);
    // "۰۵ فروردین  ۱۴۰۳": the padded day, the month's name and, after two
    // blanks, the year; "05 Farvardin  1403" in English.
    static QString longDate(const QDateTime& at);
    // "9:5": hour and minute without padding, in ASCII digits.
    static QString timeText(const QDateTime& at);
    // The entry's local date-time; none without one.
    static std::optional<QDateTime> dateOf(const model::Bug& bug);

private:
    services::RecordBox<model::Bug> box_;
};

}  // namespace settings
