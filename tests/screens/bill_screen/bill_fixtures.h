/*
 * Builds wares, lines and bills with plain default values, which the bill tests take as they are
 * or overwrite on a copy.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/bill.h"
#include "model/iso_date.h"
#include "model/ware.h"

// Small records for the bill tests: only the fields the bill logic reads.
namespace bill_fixtures {

// An empty id falls back to the name, so ware("pen", ...) has the id "pen". The record is const;
// to change it, copy it first.
inline std::shared_ptr<const model::Ware> ware(const std::string& name, std::optional<std::string> serial,
                                               model::Number quantity, const std::string& id = {}) {
    model::Ware w;
    w.wareName = name, w.serial = std::move(serial), w.quantity = quantity;
    w.unit = "piece", w.category = "", w.cost = 0, w.sale = 0, w.date = model::now();
    w.wareID = id.empty() ? name : id;
    return std::make_shared<const model::Ware>(std::move(w));
}

// Tax, discount, cost, isCost and the ids are not set here; a test that depends on them must set
// them.
inline model::Purchase line(const std::string& name, model::Number quantity, std::optional<std::string> serial = {},
                            model::Number sale = 1000) {
    model::Purchase p;
    p.wareName = name, p.quantity = quantity, p.serial = std::move(serial), p.sale = sale, p.unit = "piece";
    return p;
}

// Leaves out the bill number and payments, and puts in the same customer for a sale and a
// purchase.
inline model::Bill billOf(const std::string& type, std::vector<model::Purchase> lines, const std::string& id = "b1") {
    model::Bill b;
    b.type = type, b.purchases = std::move(lines), b.billId = id;
    b.billDate = model::now();
    model::User customer;
    customer.name = "Ali", customer.userId = "c1", customer.userType = "customer", customer.createDate = model::now();
    b.customer = customer;
    return b;
}

}  // namespace bill_fixtures
