#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "model/iso_date.h"
#include "model/ledger.h"
#include "screens/bill_screen/bill_fixtures.h"

// Small book accounts for the ledger tests: only the fields the ledger logic reads.
namespace ledger_fixtures {

using namespace bill_fixtures;

inline model::User person(const std::string& id, const std::string& name, std::optional<std::string> lastName = {}) {
    model::User u;
    u.name = name, u.lastName = std::move(lastName), u.userId = id, u.userType = "customer";
    u.createDate = model::now();
    return u;
}

inline model::Ledger account(std::optional<std::string> type, std::vector<model::Purchase> lines,
                             const std::string& id = "l1", const model::User& counterParty = person("c1", "Ali")) {
    model::Ledger l;
    l.type = std::move(type), l.purchases = std::move(lines), l.ledgerId = id, l.customer = counterParty;
    l.ledgerDate = model::now();
    return l;
}

// A local date at noon, as the store keeps it.
inline model::DateTime day(int year, int month, int dayOfMonth) {
    return {QDateTime(QDate(year, month, dayOfMonth), QTime(12, 0)).toMSecsSinceEpoch() * 1000, false};
}

}  // namespace ledger_fixtures
