#include "bill_search.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "model/iso_date.h"
#include "services/lists/search_fold.h"
#include "services/lists/sort_keys.h"

namespace bill {

void BillSearch::appendSearchText(const model::Bill& bill, std::string& out) {
    if (!bill.customer) return;
    if (bill.customer->name) lists::appendFoldedForSearch(out, *bill.customer->name);
    if (bill.customer->lastName) lists::appendFoldedForSearch(out, *bill.customer->lastName);
}

bool BillSearch::matches(const std::string& needle, std::string_view searchText, std::optional<int64_t> number) {
    if (needle.empty() || searchText.find(needle) != std::string_view::npos) return true;
    if (!number) return false;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, *number).ptr;
    return std::string_view(digits, std::size_t(end - digits)).find(needle) != std::string_view::npos;
}

std::vector<BillSearch::BillPtr> BillSearch::filterOnce(const std::vector<BillPtr>& bills, const QString& search,
                                                        const QString& label) {
    const std::string needle = lists::foldForSearch(search);
    std::vector<BillPtr> passing;
    std::string scratch;
    for (const auto& bill : bills) {
        scratch.clear();
        appendSearchText(*bill, scratch);
        if (matches(needle, scratch, bill->billNumber)) passing.push_back(bill);
    }
    return BillSearch(std::move(passing)).filter(QString(), label);
}

BillSearch::Entry BillSearch::entryOf(BillPtr bill, int64_t missingDue) {
    Entry entry;
    if (bill->customer) entry.lastName = bill->customer->lastName.value_or("");
    appendSearchText(*bill, entry.searchText);
    entry.number = bill->billNumber;
    entry.billDate = bill->billDate ? bill->billDate->micros : 0;
    if (bill->modifiedDate) entry.modifiedDate = bill->modifiedDate->micros;
    entry.dueDate = bill->dueDate ? bill->dueDate->micros : missingDue;
    entry.bill = std::move(bill);
    return entry;
}

BillSearch::BillSearch(std::vector<BillPtr> bills) {
    const int64_t missingDue = lists::fallbackSortDate();
    entries_.reserve(bills.size());
    for (auto& bill : bills) entries_.push_back(entryOf(std::move(bill), missingDue));
}

BillSearch::BillSearch(std::vector<BillPtr> bills, BillSearch&& previous) {
    std::unordered_map<const model::Bill*, Entry*> known;
    known.reserve(previous.entries_.size());
    for (Entry& entry : previous.entries_) known.emplace(entry.bill.get(), &entry);
    const int64_t missingDue = lists::fallbackSortDate();
    entries_.reserve(bills.size());
    for (auto& bill : bills) {
        const auto found = known.find(bill.get());
        entries_.push_back(found != known.end() ? std::move(*found->second) : entryOf(std::move(bill), missingDue));
    }
}

const std::vector<uint32_t>* BillSearch::orderOf(const QString& label) const {
    static const std::array<const QString*, 5> labels{&sort_labels::kAlphabet, &sort_labels::kNumber,
                                                      &sort_labels::kBillDate, &sort_labels::kModifiedDate,
                                                      &sort_labels::kDueDate};
    const auto slot = std::find_if(labels.begin(), labels.end(), [&](const QString* l) { return *l == label; });
    if (slot == labels.end()) return nullptr;
    std::optional<std::vector<uint32_t>>& order = orders_[std::size_t(slot - labels.begin())];
    if (order) return &*order;

    std::vector<uint32_t> places(entries_.size());
    for (uint32_t i = 0; i < places.size(); ++i) places[i] = i;
    const auto sortByKey = [&](auto keyOf, auto before) { lists::sortBy(places, entries_, keyOf, before); };
    if (label == sort_labels::kAlphabet) {
        // Copies: the sort then reads side by side what it compares.
        sortByKey([](const Entry& e) { return e.lastName; }, lists::utf16Less);
    } else if (label == sort_labels::kNumber) {
        sortByKey([](const Entry& e) { return e.number.value_or(0); }, std::greater<>());
    } else if (label == sort_labels::kBillDate) {
        sortByKey([](const Entry& e) { return e.billDate; }, std::greater<>());
    } else if (label == sort_labels::kModifiedDate) {
        const int64_t present = model::now().micros;
        sortByKey([present](const Entry& e) { return e.modifiedDate.value_or(present); }, std::greater<>());
    } else {
        sortByKey([](const Entry& e) { return e.dueDate; }, std::greater<>());
    }
    order = std::move(places);
    return &*order;
}

std::vector<BillSearch::BillPtr> BillSearch::filter(const QString& search, const QString& label) const {
    const std::string needle = lists::foldForSearch(search);
    const std::vector<uint32_t>* order = orderOf(label);
    std::vector<BillPtr> out;
    if (needle.empty()) {
        out.reserve(entries_.size());
        if (order)
            for (const uint32_t i : *order) out.push_back(entries_[i].bill);
        else
            for (const Entry& e : entries_) out.push_back(e.bill);
        return out;
    }
    // The texts are tested in the order they lie in memory, and only the
    // passing places are then taken in the label's order: walking a date
    // order through 100,000 entries would jump about the memory at each one.
    std::vector<char> passes(entries_.size());
    for (uint32_t i = 0; i < entries_.size(); ++i)
        passes[i] = matches(needle, entries_[i].searchText, entries_[i].number);
    // Sorting every entry once and then keeping the passing ones in that
    // order gives what sorting the passing ones would: equal values keep the
    // given order.
    if (order) {
        for (const uint32_t i : *order)
            if (passes[i]) out.push_back(entries_[i].bill);
    } else {
        for (uint32_t i = 0; i < entries_.size(); ++i)
            if (passes[i]) out.push_back(entries_[i].bill);
    }
    return out;
}

}  // namespace bill
