/*
 * Prepares a customer list so that sorting and searching it work on small numbers instead of
 * records. The constructor folds the names into one block of text with an entry per customer; from
 * then on a position stands for the same customer in the list and in the entries. sort() picks an
 * order, worked out on first use unless takeOrders() brought it, and matching() narrows that order
 * and remembers what it kept for the next keystroke. As matching() writes that memory although it
 * is const, calls on one object must not overlap between threads.
 */
#include "prepared_customers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "services/lists/search_fold.h"
#include "services/lists/text_find.h"

#include "customer_tools.h"

namespace customer {

namespace {

QString plainText(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

// A missing or unreadable score sorts after every real one, 0 included.
double scoreKey(const model::User& customer) {
    const double score = customer.score.value_or(-1);
    // NaN compares false with every number, which would break the ordering the sort relies on, so
    // it shares the key of a missing score.
    return std::isnan(score) ? -1 : score;
}

}  // namespace

Customers CustomerRows::customers() const {
    Customers out;
    out.reserve(positions.size());
    // Positions {2, 0} give the third customer, then the first.
    for (const uint32_t i : positions) out.push_back((*all)[i]);
    return out;
}

PreparedCustomers::PreparedCustomers(const Customers& customers, const model::DateTime& now) : now_(now) {
    Customers kept;
    kept.reserve(customers.size());
    entries_.reserve(customers.size());
    keys_.reserve(customers.size() * 16);
    for (const auto& customer : customers) {
        // Skipped before anything is appended, so that the kept list and the entries stay in step.
        if (!customer) continue;
        kept.push_back(customer);
        // Folded from the stored UTF-8 straight away: through a QString
        // each, 100,000 customers took 200 ms before the first paint.
        const std::size_t start = keys_.size();
        // Name and last name follow each other without a gap because a needle has lost its blanks
        // too: "Ali Reza" becomes "alireza" and is found across the two fields.
        lists::appendSearchKey(keys_, customer->name.value_or(""));
        lists::appendSearchKey(keys_, customer->lastName.value_or(""));
        // Keeps a match from running on into the nick name: "zaal" is not found in "reza", line
        // break, "ali".
        keys_ += u'\n';
        lists::appendSearchKey(keys_, customer->nickName.value_or(""));
        // This view is used up before the next customer is appended, which may move the block; the
        // entry therefore stores a start and a length, not a view.
        const std::u16string_view keys = std::u16string_view(keys_).substr(start);
        entries_.push_back({uint32_t(start), uint32_t(keys.size()), lists::LetterSet(keys)});
    }
    customers_ = std::make_shared<const Customers>(std::move(kept));
}

namespace {

// The positions ordered by one key per customer, worked out once, so the
// comparison is a strict weak ordering whatever is missing.
template <class KeyOf, class Before>
std::vector<uint32_t> orderedBy(const Customers& customers, KeyOf keyOf, Before before) {
    // The key type is taken from what keyOf returns; decltype does not run the call to front().
    std::vector<decltype(keyOf(*customers.front()))> keys;
    keys.reserve(customers.size());
    for (const auto& customer : customers) keys.push_back(keyOf(*customer));
    std::vector<uint32_t> positions(keys.size());
    for (uint32_t i = 0; i < positions.size(); ++i) positions[i] = i;
    // Equal keys keep their box order. Scores 7, none, 9, 7 have the keys 7, -1, 9, 7 and give the
    // positions 2, 0, 3, 1.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](uint32_t a, uint32_t b) { return before(keys[a], keys[b]); });
    return positions;
}

// The box order stably sorted by the order's key; none for no order.
std::vector<uint32_t> customerOrder(const Customers& customers, CustomerSort order, const model::DateTime& now) {
    if (customers.empty()) return {};
    const auto newestFirst = [](int64_t a, int64_t b) { return a > b; };
    switch (order) {
        case CustomerSort::createDate:
            // A missing date counts as `now`, which puts the customer ahead of those with an
            // earlier date.
            return orderedBy(customers, [&](const model::User& c) { return c.createDate.value_or(now).micros; },
                             newestFirst);
        case CustomerSort::modifiedDate:
            return orderedBy(customers, [&](const model::User& c) { return c.modifiedDate.value_or(now).micros; },
                             newestFirst);
        case CustomerSort::alphabet:
            // Compares the last names as stored, case included, by character code and not by a
            // language's rules; a missing one is the empty text and comes first.
            return orderedBy(customers, [](const model::User& c) { return plainText(c.lastName); },
                             [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
        case CustomerSort::score:
            return orderedBy(customers, scoreKey, [](double a, double b) { return a > b; });
        case CustomerSort::none:
            break;
    }
    return {};
}

constexpr std::array kPreparedOrders{CustomerSort::createDate, CustomerSort::modifiedDate, CustomerSort::alphabet,
                                     CustomerSort::score};

}  // namespace

PreparedCustomers::Orders PreparedCustomers::ordersOf(const Customers& customers, const model::DateTime& now) {
    // `none` serves as the number of slots, so it has to come after every real order in
    // CustomerSort.
    Orders orders(std::size_t(CustomerSort::none));
    for (const CustomerSort order : kPreparedOrders) orders[std::size_t(order)] = customerOrder(customers, order, now);
    return orders;
}

void PreparedCustomers::takeOrders(const std::shared_ptr<const Customers>& of, Orders orders) {
    // The same list object is required, not an equal one: positions made for another list would
    // point at the wrong customers.
    if (of != customers_ || entries_.empty()) return;
    orders_.resize(std::size_t(CustomerSort::none));
    // An empty slot means not worked out yet. That is unambiguous here, as an order of a list with
    // customers holds one position for each.
    for (std::size_t slot = 0; slot < orders_.size() && slot < orders.size(); ++slot)
        if (orders_[slot].empty()) orders_[slot] = std::move(orders[slot]);
}

void PreparedCustomers::sort(CustomerSort order) {
    current_ = order;
    if (order == CustomerSort::none || entries_.empty()) return;
    orders_.resize(std::size_t(CustomerSort::none));
    std::vector<uint32_t>& positions = orders_[std::size_t(order)];
    if (positions.empty()) positions = customerOrder(*customers_, order, now_);
}

std::vector<uint32_t> PreparedCustomers::inOrder() const {
    const std::size_t slot = std::size_t(current_);
    // The slot of `none` lies past the end of orders_, so it falls through to the plain positions
    // 0, 1, 2 and so on, the box order.
    if (slot < orders_.size() && !orders_[slot].empty()) return orders_[slot];
    std::vector<uint32_t> positions(entries_.size());
    std::iota(positions.begin(), positions.end(), 0u);
    return positions;
}

CustomerRows PreparedCustomers::matching(const std::optional<QString>& search) const {
    // If "al" kept positions 4 and 1, "ali" tests just those two. Going back to "a", which does
    // not contain "ali", starts again from the whole order, and so does a changed sort, since the
    // kept positions stand in the old one.
    const QString needle = search ? CustomerTools::normalise(*search) : QString();
    // What holds the needle holds every part of it, so the last search's
    // customers are all that can hold a needle that contains its own.
    std::vector<uint32_t> positions =
        last_ && last_->order == current_ && needle.contains(last_->needle) ? last_->positions : inOrder();
    if (!needle.isEmpty()) {
        // Borrows the needle's characters, so the needle must stay unchanged while this view is in
        // use.
        const std::u16string_view text(reinterpret_cast<const char16_t*>(needle.utf16()), std::size_t(needle.size()));
        const lists::LetterSet wanted(text);
        const bool answered = lists::LetterSet::answersAlone(text);
        // The letter test comes first because it spares most of the work of reading texts; where
        // the letters alone settle the needle, the text is not read at all. Erasing keeps the
        // remaining positions in order, so no new sort is needed.
        std::erase_if(positions, [&](uint32_t i) {
            const Entry& entry = entries_[i];
            return !entry.letters.holdsAll(wanted) ||
                   (!answered && !lists::holdsText(keysOf(entry), text));
        });
    }
    // Copied here before the next line moves the positions away.
    last_ = LastSearch{current_, needle, positions};
    return {customers_, std::move(positions)};
}

}  // namespace customer
