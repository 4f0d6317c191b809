#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "customer_sort.h"
#include "model/iso_date.h"
#include "model/user.h"
#include "services/lists/letter_set.h"

namespace customer {

using CustomerPtr = std::shared_ptr<const model::User>;
using Customers = std::vector<CustomerPtr>;

// Customers of a prepared list by their places in it: the rows share the
// list instead of each holding a reference, which over 100,000 customers
// costs a cache miss a row to take and another to let go.
struct CustomerRows {
    std::shared_ptr<const Customers> all = std::make_shared<const Customers>();
    std::vector<uint32_t> positions;

    std::size_t size() const { return positions.size(); }
    const CustomerPtr& operator[](std::size_t i) const { return (*all)[positions[i]]; }
    Customers customers() const;
};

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

    // Chooses the order: the box order stably sorted by the order's key,
    // worked out the first time it is chosen.
    void sort(CustomerSort order);
    // Every order worked out ahead, as a database builds its indexes, apart
    // from the list (on a worker): they read only the customers and the
    // moment that stands in for a missing date. Choosing another sort then
    // only lists the customers.
    using Orders = std::vector<std::vector<uint32_t>>;  // by CustomerSort
    static Orders ordersOf(const Customers& customers, const model::DateTime& now);
    // Orders worked out for this very list of customers (the one `of` shares);
    // those of another list are dropped. An order already made stays.
    void takeOrders(const std::shared_ptr<const Customers>& of, Orders orders);
    const std::shared_ptr<const Customers>& customers() const { return customers_; }
    const model::DateTime& now() const { return now_; }
    // The customers whose name and last name, or nick name, contain the
    // search (both normalised), in the current order; every customer for none
    // or the empty text.
    CustomerRows matching(const std::optional<QString>& search) const;

    std::size_t size() const { return entries_.size(); }

private:
    // Name followed by last name, then the nick name, normalised and
    // joined by a line break, which no normalised needle holds. The texts lie
    // end to end in one block: 100,000 of their own took as many allocations.
    struct Entry {
        uint32_t start;
        uint32_t length;
        lists::LetterSet letters;
    };
    std::u16string_view keysOf(const Entry& entry) const { return std::u16string_view(keys_).substr(entry.start, entry.length); }

    // The positions the last search kept, in the order it was made in.
    struct LastSearch {
        CustomerSort order;
        QString needle;
        std::vector<uint32_t> positions;
    };

    // Every position in the current order.
    std::vector<uint32_t> inOrder() const;

    std::shared_ptr<const Customers> customers_ = std::make_shared<const Customers>();  // box order
    std::vector<Entry> entries_;  // by position in customers_
    std::u16string keys_;
    mutable std::optional<LastSearch> last_;
    model::DateTime now_{};
    CustomerSort current_ = CustomerSort::none;
    std::vector<std::vector<uint32_t>> orders_;  // by CustomerSort
};

}  // namespace customer
