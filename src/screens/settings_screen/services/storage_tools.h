#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "common/time/date_ranges.h"
#include "common/time/time_range.h"
#include "dorv/key.h"
#include "model/iso_date.h"

namespace settings {

// What a range delete removes.
enum class DataKind { wares, ledgers, bills };

// The instants a range delete takes: a record stamped at either end stays.
using DeleteRange = common::TimeRange<common::RangeEnds::excluded>;

// The rules of the data management page: which records a range takes, which
// rights each delete needs. They read only what they are given.
// Thread: any; they hold no state.
class StorageTools {
public:
    // The kinds as the page offers them, in the language in use: "کالا‌ها",
    // "حساب‌ها", "فاکتور‌ها" (Wares, Book accounts, Bills).
    static QStringList kindNames();
    static std::optional<DataKind> kindNamed(const QString& name);
    static QString nameOf(DataKind kind);
    static DataKind firstKind();
    // "deleteWare", "deleteLedger" or "deleteBill".
    static QString permissionOf(DataKind kind);
    // The rights the reset needs: one for each kind it clears ("deleteUser"
    // guards the customers).
    static const QStringList& resetPermissions();
    // The first of the needed rights that is refused; none when all are allowed.
    static std::optional<QString> refused(const QStringList& needed, const std::function<bool(const QString&)>& allowed);

    // The span a picked range of days stands for: the first moment of its
    // first day to the last moment of its last. None without both days.
    static std::optional<common::DateRange> rangeOf(const std::optional<QDate>& first, const std::optional<QDate>& last);
    // Inside the range as a DeleteRange counts it. A record without a date is
    // never inside.
    static bool inside(const std::optional<model::DateTime>& date, const common::DateRange& range);

    // The keys of the entries dated inside the range, in their order.
    template <class Entries, class DateOf>
    static std::vector<dorv::Key> keysInside(const Entries& entries, const common::DateRange& range, DateOf dateOf) {
        std::vector<dorv::Key> keys;
        for (const auto& [key, record] : entries)
            if (record && inside(dateOf(*record), range)) keys.push_back(key);
        return keys;
    }
};

}  // namespace settings
