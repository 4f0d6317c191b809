#include "prepared_customers.h"

#include <algorithm>
#include <cmath>

#include "customer_tools.h"

namespace customer {

namespace {

QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

// A missing or unreadable score sorts after every real one, 0 included.
double scoreKey(const model::User& customer) {
    const double score = customer.score.value_or(-1);
    return std::isnan(score) ? -1 : score;
}

}  // namespace

PreparedCustomers::PreparedCustomers(const Customers& customers) {
    entries_.reserve(customers.size());
    for (const auto& customer : customers) {
        if (!customer) continue;
        entries_.push_back({customer, CustomerTools::normalise(text(customer->name) + text(customer->lastName)),
                            CustomerTools::normalise(text(customer->nickName))});
    }
}

void PreparedCustomers::sort(CustomerSort order, const model::DateTime& now) {
    // Each order compares one key per customer, worked out once, so the
    // comparison is a strict weak ordering whatever is missing.
    const auto byKey = [this](auto keyOf, auto before) {
        using Key = decltype(keyOf(*entries_.front().customer));
        std::vector<std::pair<Key, std::size_t>> keys;
        keys.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) keys.emplace_back(keyOf(*entries_[i].customer), i);
        std::stable_sort(keys.begin(), keys.end(),
                         [&](const auto& a, const auto& b) { return before(a.first, b.first); });
        std::vector<Entry> sorted;
        sorted.reserve(entries_.size());
        for (const auto& key : keys) sorted.push_back(std::move(entries_[key.second]));
        entries_ = std::move(sorted);
    };
    if (entries_.empty()) return;
    const auto newestFirst = [](int64_t a, int64_t b) { return a > b; };
    switch (order) {
        case CustomerSort::createDate:
            byKey([&](const model::User& c) { return c.createDate.value_or(now).micros; }, newestFirst);
            break;
        case CustomerSort::modifiedDate:
            byKey([&](const model::User& c) { return c.modifiedDate.value_or(now).micros; }, newestFirst);
            break;
        case CustomerSort::alphabet:
            byKey([](const model::User& c) { return text(c.lastName); },
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
            break;
        case CustomerSort::score:
            byKey(scoreKey, [](double a, double b) { return a > b; });
            break;
        case CustomerSort::none:
            break;
    }
}

Customers PreparedCustomers::matching(const std::optional<QString>& search) const {
    Customers out;
    const QString needle = search ? CustomerTools::normalise(*search) : QString();
    if (needle.isEmpty()) {
        out.reserve(entries_.size());
        for (const auto& entry : entries_) out.push_back(entry.customer);
        return out;
    }
    for (const auto& entry : entries_)
        if (entry.fullNameKey.contains(needle) || entry.nickNameKey.contains(needle)) out.push_back(entry.customer);
    return out;
}

}  // namespace customer
