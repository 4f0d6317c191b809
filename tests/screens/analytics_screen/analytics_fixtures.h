/*
 * Builds in-memory records and turns them into the input the analytics code reads. Jalali dates
 * become QDateTime values, which the builders convert to record dates as they fill purchases,
 * payments, bills and ledgers. Tests put the finished records into the lists of a plain holder,
 * which then copies them into a snapshot of keyed, shared, read-only records.
 */
#pragma once

#include <QDateTime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/time/jalali.h"
#include "common/time/record_date.h"
#include "model/user.h"
#include "screens/analytics_screen/services/analytics_series.h"

// Small records for the analytics tests, dated on the Jalali calendar in
// local time (the tests run in Tehran).
namespace fixtures {

// Noon is the default, so a date given alone falls inside its day and not on the boundary between
// two days.
inline QDateTime jalaliTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    return QDateTime(common::jalali::toGregorian({year, month, day}), QTime(hour, minute, second));
}

inline model::DateTime at(const QDateTime& time) { return common::toRecordDate(time); }

// With quantity fixed at 1, the price is also the line's total: lines of 200 and 300 add up to
// 500. Without a userName the model's default stays.
inline model::Purchase line(double price, const QDateTime& when, std::optional<std::string> userName = {}) {
    model::Purchase p;
    p.wareName = "چای";
    p.unit = "عدد";
    p.sale = price;
    p.quantity = 1;
    p.deliveryDate = at(when);
    if (userName) p.userName = *userName;
    return p;
}

inline model::Payment payment(std::string method, double amount, const QDateTime& when) {
    model::Payment p;
    p.method = std::move(method);
    p.amount = amount;
    p.deliveryDate = at(when);
    return p;
}

// An other expense ("cost"), other income ("sale") or an entry of no type.
inline model::Payment entry(std::optional<std::string> type, double amount, const QDateTime& when) {
    model::Payment p = payment("other", amount, when);
    if (type) p.type = *type;
    return p;
}

// Bills and ledgers all get this same customer, "c1", so several records still belong to one
// person.
inline model::User person() {
    model::User u;
    u.name = "Ali";
    u.userId = "c1";
    u.userType = "customer";
    u.createDate = at(jalaliTime(1400, 1, 1));
    return u;
}

// The bill's date is set apart from those of its lines and payments, so a caller can let them
// differ.
inline model::Bill bill(std::optional<std::string> type, const QDateTime& when, std::vector<model::Purchase> lines,
                        std::vector<model::Payment> payments = {}) {
    model::Bill b;
    b.customer = person();
    if (type) b.type = *type;
    b.billDate = at(when);
    b.purchases = std::move(lines);
    b.payments = std::move(payments);
    return b;
}

inline model::Ledger ledger(std::optional<std::string> type, const QDateTime& when, std::vector<model::Purchase> lines,
                            std::vector<model::Payment> payments = {}) {
    model::Ledger l;
    l.customer = person();
    l.type = std::move(type);
    l.ledgerDate = at(when);
    l.purchases = std::move(lines);
    l.payments = std::move(payments);
    return l;
}

struct Records {
    static std::string key(std::size_t i) { return "k" + std::to_string(i); }

    std::vector<model::Bill> bills;
    std::vector<model::Ledger> ledgers;
    std::vector<model::Payment> expenses;

    analytics::AnalyticsSnapshot snapshot() const {
        analytics::AnalyticsSnapshot s;
        // The key is made before the append, so the first bill gets "k0". Numbering restarts for
        // each list, so a key is unique only within its own list. Each record is copied, so later
        // edits to these lists don't reach a snapshot already taken.
        for (const auto& b : bills) s.bills.emplace_back(key(s.bills.size()), std::make_shared<const model::Bill>(b));
        for (const auto& l : ledgers) s.ledgers.emplace_back(key(s.ledgers.size()), std::make_shared<const model::Ledger>(l));
        for (const auto& e : expenses)
            s.expenses.emplace_back(key(s.expenses.size()), std::make_shared<const model::Payment>(e));
        return s;
    }
};

}  // namespace fixtures
