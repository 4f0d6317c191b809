#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "customer_sort.h"
#include "model/iso_date.h"
#include "model/user.h"

namespace customer {

using CustomerPtr = std::shared_ptr<const model::User>;
using Customers = std::vector<CustomerPtr>;

// The customers of one box state with the texts a search looks in,
// normalised once, so that a keystroke over twenty thousand customers only
// tests containment. Sorting orders the prepared customers themselves; a
// search then keeps that order.
class PreparedCustomers {
public:
    PreparedCustomers() = default;
    // Customers given as none are left out.
    explicit PreparedCustomers(const Customers& customers);

    // A stable sort by the label's order; `now` stands in for a missing date.
    void sort(CustomerSort order, const model::DateTime& now = model::now());
    // The customers whose name and last name, or nick name, contain the
    // search (both normalised), in the current order; every customer for none
    // or the empty text.
    Customers matching(const std::optional<QString>& search) const;

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        CustomerPtr customer;
        QString fullNameKey;  // name followed by last name, normalised
        QString nickNameKey;
    };

    std::vector<Entry> entries_;
};

}  // namespace customer
