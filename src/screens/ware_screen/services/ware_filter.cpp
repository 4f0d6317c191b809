// WareTools::filterPositions and filterList: the filter every ware list and
// picker runs on each keystroke.

#include <algorithm>
#include <numeric>

#include "services/lists/letter_set.h"
#include "services/lists/text_find.h"
#include "ware_tools.h"

namespace ware {

namespace {

using Order = PreparedWares::Order;
using Positions = std::vector<uint32_t>;

std::optional<Order> orderOf(const QString& key) {
    if (key == WareSortKey::name) return Order::name;
    if (key == WareSortKey::quantity) return Order::quantity;
    if (key == WareSortKey::createdDate) return Order::createdDate;
    if (key == WareSortKey::custom) return Order::custom;
    if (key == WareSortKey::price) return Order::price;
    return std::nullopt;
}

// The positions of the group's wares, or of every ware.
Positions candidates(const PreparedWares& wares, const WareQuery& query) {
    if (!takesEveryWare(query.group, query.allGroupsValue)) {
        const uint32_t group = wares.groupNumber(query.group.toStdString());
        return group == PreparedWares::kUnknown ? Positions{} : wares.members(group);
    }
    Positions all(wares.size());
    std::iota(all.begin(), all.end(), 0u);
    return all;
}

void keepTagged(const PreparedWares& wares, const WareQuery& query, Positions& positions) {
    if (!query.tags || query.tags->isEmpty()) return;
    std::vector<char> wanted(wares.tagCount(), 0);
    for (const QString& tag : *query.tags)
        if (const uint32_t number = wares.tagNumber(tag.toStdString()); number != PreparedWares::kUnknown)
            wanted[number] = 1;
    std::erase_if(positions, [&](uint32_t i) {
        const auto [first, last] = wares.tagsOf(i);
        return std::none_of(first, last, [&](uint32_t tag) { return wanted[tag] != 0; });
    });
}

// Newest first, a ware without a modification date dated now; "now" is read
// once so that every comparison of the call sees the same moment.
class ByModified {
public:
    explicit ByModified(const PreparedWares& wares)
        : order_(wares.modifiedOrder()), now_(model::now().micros) {}

    bool operator()(uint32_t a, uint32_t b) const {
        const int64_t ma = when(a), mb = when(b);
        return ma != mb ? ma > mb : a < b;
    }

    // Every position in this order: the dated merged with the undated.
    template <class Take>
    void walk(Take take) const {
        auto dated = order_.dated.begin();
        auto undated = order_.undated.begin();
        while (dated != order_.dated.end() && undated != order_.undated.end())
            take((*this)(*dated, *undated) ? *dated++ : *undated++);
        std::for_each(dated, order_.dated.end(), take);
        std::for_each(undated, order_.undated.end(), take);
    }

private:
    int64_t when(uint32_t i) const {
        const int64_t micros = order_.micros[i];
        return micros == PreparedWares::kUndated ? now_ : micros;
    }

    const PreparedWares::ModifiedOrder& order_;
    int64_t now_;
};

// Puts the passing positions, given in position order, into the key's order.
// A few are sorted by their place; many are picked out of the whole order.
void arrange(const PreparedWares& wares, const QString& sortKey, Positions& passing) {
    const auto order = orderOf(sortKey);
    if (!order && sortKey != WareSortKey::modifiedDate) return;
    if (passing.size() < wares.size() / 16) {
        if (order) {
            const auto& rank = wares.rank(*order);
            std::sort(passing.begin(), passing.end(), [&](uint32_t a, uint32_t b) { return rank[a] < rank[b]; });
        } else {
            std::sort(passing.begin(), passing.end(), ByModified(wares));
        }
        return;
    }
    std::vector<char> pass(wares.size(), 0);
    for (const uint32_t i : passing) pass[i] = 1;
    passing.clear();
    const auto take = [&](uint32_t i) {
        if (pass[i]) passing.push_back(i);
    };
    if (order)
        std::for_each(wares.order(*order).begin(), wares.order(*order).end(), take);
    else
        ByModified(wares).walk(take);
}

}  // namespace

QString WareTools::searchNeedle(const WareQuery& query) {
    if (!query.search || query.search->trimmed().isEmpty()) return {};
    return searchKey(*query.search);
}

void WareTools::keepFound(const PreparedWares& wares, const QString& needle, Positions& positions) {
    if (needle.isEmpty()) return;
    const std::u16string_view text(reinterpret_cast<const char16_t*>(needle.utf16()), std::size_t(needle.size()));
    // The letter sets lie side by side; the texts each on a heap block of
    // their own, so a text is read only when its letters leave it open.
    const std::vector<lists::LetterSet>& letters = wares.letterSets();
    const lists::LetterSet wanted(text);
    const bool answered = lists::LetterSet::answersAlone(text);
    std::erase_if(positions, [&](uint32_t i) {
        return !letters[i].holdsAll(wanted) || (!answered && !lists::holdsText(wares.searchText(i), text));
    });
}

std::vector<uint32_t> WareTools::filterPositions(const PreparedWares& wares, const WareQuery& query) {
    Positions passing = candidates(wares, query);
    WareTools::keepFound(wares, WareTools::searchNeedle(query), passing);
    keepTagged(wares, query, passing);
    arrange(wares, query.sortKey, passing);
    if (query.reversed) std::reverse(passing.begin(), passing.end());
    return passing;
}

WareList WareTools::filterList(const PreparedWares& wares, const WareQuery& query) {
    const Positions positions = filterPositions(wares, query);
    WareList passing;
    passing.reserve(positions.size());
    for (const uint32_t i : positions) passing.push_back(wares.wares()[i]);
    return passing;
}

WareList WareTools::filterList(const WareList& wares, const WareQuery& query) {
    return filterList(PreparedWares(wares), query);
}

}  // namespace ware
