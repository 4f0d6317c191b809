#include "bill_search.h"

#include <QDateTime>
#include <algorithm>
#include <functional>

#include "model/iso_date.h"

namespace bills {

namespace {

QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

int64_t micros(const std::optional<model::DateTime>& date, int64_t missing) {
    return date ? date->micros : missing;
}

// Settlement dates that are missing sort as the start of 1 January 1999, local time.
int64_t noDueDate() {
    return QDateTime(QDate(1999, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
}

}  // namespace

QString BillSearch::fold(const QString& text) { return text.toLower().remove(QLatin1Char(' ')); }

BillSearch::BillSearch(std::vector<BillPtr> bills) {
    entries_.reserve(bills.size());
    for (auto& bill : bills) {
        Entry entry;
        if (bill->customer) {
            entry.lastName = text(bill->customer->lastName);
            entry.searchText = fold(text(bill->customer->name) + entry.lastName);
        }
        if (bill->billNumber) entry.numberText = QString::number(*bill->billNumber);
        entry.bill = std::move(bill);
        entries_.push_back(std::move(entry));
    }
}

std::vector<BillSearch::BillPtr> BillSearch::filter(const QString& search, const QString& label) const {
    const QString needle = fold(search);
    std::vector<const Entry*> passing;
    passing.reserve(entries_.size());
    for (const Entry& e : entries_)
        if (needle.isEmpty() || e.searchText.contains(needle) || e.numberText.contains(needle)) passing.push_back(&e);

    const auto sortBy = [&](auto key, auto before) {
        std::stable_sort(passing.begin(), passing.end(),
                         [&](const Entry* a, const Entry* b) { return before(key(*a), key(*b)); });
    };
    if (label == sort_labels::kAlphabet) {
        sortBy([](const Entry& e) -> const QString& { return e.lastName; }, std::less<>());
    } else if (label == sort_labels::kNumber) {
        sortBy([](const Entry& e) { return e.bill->billNumber.value_or(0); }, std::greater<>());
    } else if (label == sort_labels::kBillDate) {
        sortBy([](const Entry& e) { return micros(e.bill->billDate, 0); }, std::greater<>());
    } else if (label == sort_labels::kModifiedDate) {
        const int64_t present = model::now().micros;
        sortBy([present](const Entry& e) { return micros(e.bill->modifiedDate, present); }, std::greater<>());
    } else if (label == sort_labels::kDueDate) {
        const int64_t missing = noDueDate();
        sortBy([missing](const Entry& e) { return micros(e.bill->dueDate, missing); }, std::greater<>());
    }

    std::vector<BillPtr> out;
    out.reserve(passing.size());
    for (const Entry* e : passing) out.push_back(e->bill);
    return out;
}

}  // namespace bills
