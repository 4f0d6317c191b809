/*
 * Presents three separate lists as one sequence of (kind, index) pairs, which can be searched and
 * sorted without copying or moving the records. The filter starts from the full sequence, drops
 * what the search does not match, then orders the rest by a date chosen from the label.
 * LedgerItems holds references, so an index is valid only until its list has an entry inserted,
 * removed or moved.
 */
#include "ledger_items.h"

#include <algorithm>
#include <optional>
#include <string>

#include "services/lists/search_fold.h"
#include "services/lists/sort_keys.h"

namespace ledger {

namespace {

using Kind = LedgerItem::Kind;
using Date = std::optional<model::DateTime>;

// The needle must already be folded by foldForSearch; only the text is folded here. A missing text
// never matches.
bool holds(const std::optional<std::string>& text, const std::string& needle) {
    return text && lists::foldForSearch(*text).find(needle) != std::string::npos;
}

// The date an item sorts by under a label; none for a date the kind of item
// does not have.
Date paymentDate(const model::Payment& p, const QString& label) {
    if (label == item_sort_labels::kCreateDate) return p.createDate;
    if (label == item_sort_labels::kDeliveryDate) return p.deliveryDate;
    return std::nullopt;
}

// Lines have no due date to offer, so that label yields none and all lines share the fallback key.
Date lineDate(const model::Purchase& l, const QString& label) {
    if (label == item_sort_labels::kCreateDate) return l.createDate;
    if (label == item_sort_labels::kModifiedDate) return l.modifiedDate;
    if (label == item_sort_labels::kDeliveryDate) return l.deliveryDate;
    return std::nullopt;
}

Date billDate(const model::Bill& b, const QString& label) {
    // A bill's registration date is its billDate, while payments and lines use createDate for the
    // same label.
    if (label == item_sort_labels::kCreateDate) return b.billDate;
    if (label == item_sort_labels::kModifiedDate) return b.modifiedDate;
    if (label == item_sort_labels::kDueDate) return b.dueDate;
    return std::nullopt;
}

// Has to list every label the three date functions know; a label missing here would leave the
// items unsorted.
bool isSortLabel(const QString& label) {
    return label == item_sort_labels::kModifiedDate || label == item_sort_labels::kDeliveryDate ||
           label == item_sort_labels::kDueDate || label == item_sort_labels::kCreateDate;
}

}  // namespace

std::vector<LedgerItem> LedgerItems::all() const {
    std::vector<LedgerItem> out;
    out.reserve(payments.size() + lines.size() + bills.size());
    for (std::size_t i = 0; i < payments.size(); ++i) out.push_back({Kind::payment, i});
    for (std::size_t i = 0; i < lines.size(); ++i) out.push_back({Kind::line, i});
    for (std::size_t i = 0; i < bills.size(); ++i) out.push_back({Kind::bill, i});
    return out;
}

std::vector<LedgerItem> LedgerItems::filter(const QString& search, const QString& label) const {
    std::vector<LedgerItem> items = all();
    const std::string needle = lists::foldForSearch(search);
    if (!needle.empty()) {
        // The predicate returns true for items to drop, hence the negations. A line goes only when
        // both its name and its description miss the needle.
        std::erase_if(items, [&](const LedgerItem& item) {
            switch (item.kind) {
                case Kind::payment: return !holds(payments[item.index].description, needle);
                case Kind::line: {
                    const auto& line = lines[item.index];
                    return !holds(line.wareName, needle) && !holds(line.description, needle);
                }
                case Kind::bill: return !holds(bills[item.index].description, needle);
            }
            return true;
        });
    }
    // An unknown label is not an error: the items come back as payments, lines, bills, less those
    // the search removed.
    if (!isSortLabel(label)) return items;

    // Read once, so all undated items get an equal key within the sort.
    const int64_t fallback = lists::fallbackSortDate();
    const auto keyOf = [&](const LedgerItem& item) {
        Date date;
        switch (item.kind) {
            case Kind::payment: date = paymentDate(payments[item.index], label); break;
            case Kind::line: date = lineDate(lines[item.index], label); break;
            case Kind::bill: date = billDate(bills[item.index], label); break;
        }
        return date ? date->micros : fallback;
    };
    // The sort rearranges positions, not items, and the result is then read through them. Keys 10,
    // 30, 20 turn places 0, 1, 2 into 1, 2, 0, so the item dated 30 comes first.
    std::vector<uint32_t> places(items.size());
    for (uint32_t i = 0; i < places.size(); ++i) places[i] = i;
    lists::sortBy(places, items, keyOf, std::greater<>());
    std::vector<LedgerItem> sorted;
    sorted.reserve(items.size());
    for (const uint32_t i : places) sorted.push_back(items[i]);
    return sorted;
}

}  // namespace ledger
