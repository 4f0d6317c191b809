#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "customer_sort.h"
#include "model/iso_date.h"
#include "model/user.h"
#include "services/lists/letter_set.h"

namespace customer {

using CustomerPtr = std::shared_ptr<const model::User>;
using Customers = std::vector<CustomerPtr>;

// The customers of one box state with the texts a search looks in,
// normalised once, so that a keystroke over twenty thousand customers only
// tests containment: first of each customer's letters, which lie side by
// side, then of the texts those leave open. A letter typed after a search
// looks only among the customers that search found. Every order is worked
// out once, from the box order; a search keeps the chosen order.
class PreparedCustomers {
public:
    PreparedCustomers() = default;
    // Customers given as none are left out; `now` stands in for a missing
    // date in every order.
    explicit PreparedCustomers(const Customers& customers, const model::DateTime& now = model::now());

    // Chooses the order: the box order stably sorted by the order's key.
    void sort(CustomerSort order);
    // The customers whose name and last name, or nick name, contain the
    // search (both normalised), in the current order; every customer for none
    // or the empty text.
    Customers matching(const std::optional<QString>& search) const;

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        CustomerPtr customer;
        // Name followed by last name, then the nick name, normalised and
        // joined by a line break, which no normalised needle holds.
        QString keys;
        lists::LetterSet letters;
    };
    // The positions the last search kept, in the order it was made in.
    struct LastSearch {
        CustomerSort order;
        QString needle;
        std::vector<uint32_t> positions;
    };

    // Every position in the current order.
    std::vector<uint32_t> inOrder() const;

    std::vector<Entry> entries_;  // box order
    mutable std::optional<LastSearch> last_;
    model::DateTime now_{};
    CustomerSort current_ = CustomerSort::none;
    std::vector<std::vector<uint32_t>> orders_;  // by CustomerSort
};

}  // namespace customer
