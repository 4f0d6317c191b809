/*
 * Builds ready-made purchases, payments, users, bills and ledgers for the model tests. Each
 * function fills a fixed set of fields and takes the rest as arguments, and the dates come from
 * two shared constants, so expected text can be written out in full. Bills and ledgers are put
 * together from lines and payments made by the smaller helpers.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/bill.h"
#include "model/ledger.h"
#include "model/payment.h"
#include "model/purchase.h"
#include "model/user.h"

// Small records for the bill, book account and person tests.
namespace fixtures {

// 2024-03-20T14:05:09.120 in Tehran, and a day later.
inline const model::DateTime kDate{1710930909120000, false};
// Times count microseconds: 24 * 3600 * 1000000 = 86400000000.
inline const model::DateTime kLater{1710930909120000 + 86400000000LL, false};

// Tax and discount stay none unless given, which is not the same as zero.
inline model::Purchase line(model::Number sale, model::Number quantity, std::optional<model::Number> tax = {},
                            std::optional<double> discount = {}) {
    model::Purchase p;
    p.wareName = "چای";
    p.unit = "عدد";
    p.sale = sale;
    p.quantity = quantity;
    p.tax = tax;
    p.discount = discount;
    return p;
}

inline model::Payment payment(std::string method, model::Number amount, std::string id = "0") {
    model::Payment p;
    p.method = std::move(method);
    p.amount = amount;
    p.paymentId = std::move(id);
    p.deliveryDate = kDate;
    return p;
}

inline model::User person(std::string name) {
    model::User u;
    u.name = std::move(name);
    u.userType = "customer";
    u.createDate = kDate;
    u.modifiedDate = kDate;
    u.userId = "u-1";
    return u;
}

// Passing std::nullopt makes a bill with no payment list at all, as distinct from an empty one.
inline model::Bill bill(std::vector<model::Purchase> lines, std::optional<std::vector<model::Payment>> payments) {
    model::Bill b;
    b.customer = person("Vod");
    b.billDate = kDate;
    b.purchases = std::move(lines);
    b.payments = std::move(payments);
    return b;
}

inline model::Ledger ledger(std::vector<model::Purchase> lines, std::optional<std::vector<model::Payment>> payments,
                            std::vector<model::Bill> bills = {}) {
    model::Ledger l;
    l.ledgerDate = kDate;
    l.ledgerId = "l-1";
    l.purchases = std::move(lines);
    l.payments = std::move(payments);
    l.bills = std::move(bills);
    return l;
}

}  // namespace fixtures
