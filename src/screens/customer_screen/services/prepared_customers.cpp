#include "prepared_customers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "services/lists/text_find.h"

#include "customer_tools.h"

namespace customer {

namespace {

QString plainText(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

// A missing or unreadable score sorts after every real one, 0 included.
double scoreKey(const model::User& customer) {
    const double score = customer.score.value_or(-1);
    return std::isnan(score) ? -1 : score;
}

}  // namespace

Customers CustomerRows::customers() const {
    Customers out;
    out.reserve(positions.size());
    for (const uint32_t i : positions) out.push_back((*all)[i]);
    return out;
}

PreparedCustomers::PreparedCustomers(const Customers& customers, const model::DateTime& now) : now_(now) {
    Customers kept;
    kept.reserve(customers.size());
    entries_.reserve(customers.size());
    for (const auto& customer : customers) {
        if (!customer) continue;
        kept.push_back(customer);
        QString keys = CustomerTools::normalise(plainText(customer->name) + plainText(customer->lastName)) + u'\n' +
                       CustomerTools::normalise(plainText(customer->nickName));
        const lists::LetterSet letters(std::u16string_view(reinterpret_cast<const char16_t*>(keys.utf16()),
                                                           std::size_t(keys.size())));
        entries_.push_back({std::move(keys), letters});
    }
    customers_ = std::make_shared<const Customers>(std::move(kept));
}

void PreparedCustomers::prepareOrders() {
    const CustomerSort chosen = current_;
    for (const CustomerSort order : {CustomerSort::createDate, CustomerSort::modifiedDate, CustomerSort::alphabet,
                                     CustomerSort::score})
        sort(order);
    current_ = chosen;
}

namespace {

// The positions ordered by one key per customer, worked out once, so the
// comparison is a strict weak ordering whatever is missing.
template <class KeyOf, class Before>
std::vector<uint32_t> orderedBy(const Customers& customers, KeyOf keyOf, Before before) {
    std::vector<decltype(keyOf(*customers.front()))> keys;
    keys.reserve(customers.size());
    for (const auto& customer : customers) keys.push_back(keyOf(*customer));
    std::vector<uint32_t> positions(keys.size());
    for (uint32_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::stable_sort(positions.begin(), positions.end(),
                     [&](uint32_t a, uint32_t b) { return before(keys[a], keys[b]); });
    return positions;
}

}  // namespace

void PreparedCustomers::sort(CustomerSort order) {
    current_ = order;
    if (order == CustomerSort::none || entries_.empty()) return;
    orders_.resize(std::size_t(CustomerSort::none));
    std::vector<uint32_t>& positions = orders_[std::size_t(order)];
    if (!positions.empty()) return;
    const auto newestFirst = [](int64_t a, int64_t b) { return a > b; };
    const model::DateTime now = now_;
    switch (order) {
        case CustomerSort::createDate:
            positions = orderedBy(*customers_, [&](const model::User& c) { return c.createDate.value_or(now).micros; },
                                  newestFirst);
            break;
        case CustomerSort::modifiedDate:
            positions = orderedBy(*customers_, [&](const model::User& c) { return c.modifiedDate.value_or(now).micros; },
                                  newestFirst);
            break;
        case CustomerSort::alphabet:
            positions = orderedBy(*customers_, [](const model::User& c) { return plainText(c.lastName); },
                                  [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
            break;
        case CustomerSort::score:
            positions = orderedBy(*customers_, scoreKey, [](double a, double b) { return a > b; });
            break;
        case CustomerSort::none:
            break;
    }
}

std::vector<uint32_t> PreparedCustomers::inOrder() const {
    const std::size_t slot = std::size_t(current_);
    if (slot < orders_.size() && !orders_[slot].empty()) return orders_[slot];
    std::vector<uint32_t> positions(entries_.size());
    std::iota(positions.begin(), positions.end(), 0u);
    return positions;
}

CustomerRows PreparedCustomers::matching(const std::optional<QString>& search) const {
    const QString needle = search ? CustomerTools::normalise(*search) : QString();
    // What holds the needle holds every part of it, so the last search's
    // customers are all that can hold a needle that contains its own.
    std::vector<uint32_t> positions =
        last_ && last_->order == current_ && needle.contains(last_->needle) ? last_->positions : inOrder();
    if (!needle.isEmpty()) {
        const std::u16string_view text(reinterpret_cast<const char16_t*>(needle.utf16()), std::size_t(needle.size()));
        const lists::LetterSet wanted(text);
        const bool answered = lists::LetterSet::answersAlone(text);
        std::erase_if(positions, [&](uint32_t i) {
            const Entry& entry = entries_[i];
            return !entry.letters.holdsAll(wanted) ||
                   (!answered && !lists::holdsText({reinterpret_cast<const char16_t*>(entry.keys.utf16()),
                                                    std::size_t(entry.keys.size())},
                                                   text));
        });
    }
    last_ = LastSearch{current_, needle, positions};
    return {customers_, std::move(positions)};
}

}  // namespace customer
