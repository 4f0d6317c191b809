/*
 * Keeps three lists: the wares as given, the custom order so far, and the working order on view.
 * layOut replaces only the working order; a move changes it and then makes it the custom order.
 * renumbered finally compares the working order with the stored wares and returns those needing a
 * new place.
 */
#include "custom_order.h"

#include <algorithm>

#include "ware_sort_key.h"
#include "ware_tools.h"

namespace ware {

namespace {

WareQuery orderedBy(const QString& sortKey) {
    WareQuery query;
    query.sortKey = sortKey;
    return query;
}

template <class T>
void move(std::vector<T>& items, int from, int to) {
    const int last = int(items.size()) - 1;
    if (from < 0 || from > last || to < 0 || to > last || from == to) return;
    // `to` is the final index, counted after the removal: moving 0 to 2 in a, b, c, d gives b, c,
    // a, d.
    T item = std::move(items[from]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(item));
}

}  // namespace

CustomOrder::CustomOrder(WareList wares) : given_(std::move(wares)) {
    custom_ = WareTools::filterList(given_, orderedBy(WareSortKey::custom));
    working_ = custom_;
}

void CustomOrder::layOut(const QString& sortKey) {
    working_ = sortKey == WareSortKey::custom ? custom_ : WareTools::filterList(given_, orderedBy(sortKey));
}

// Takes over the whole working order, so a move made while another sort key is laid out turns that
// layout into the custom order.
void CustomOrder::moved() { custom_ = working_; }

void CustomOrder::moveItem(int from, int to) {
    move(working_, from, to);
    moved();
}

std::vector<CustomOrder::Group> CustomOrder::groups() const {
    std::vector<Group> groups;
    std::unordered_map<std::string, std::size_t> slot;
    for (const auto& ware : working_) {
        // Wares without a category share one group with those whose category is empty.
        const std::string name = ware->category.value_or("");
        const auto [at, added] = slot.try_emplace(name, groups.size());
        if (added) groups.push_back({QString::fromStdString(name), {}});
        groups[at->second].wares.push_back(ware);
    }
    return groups;
}

void CustomOrder::moveGroup(int from, int to) {
    std::vector<Group> all = groups();
    move(all, from, to);
    working_.clear();
    // Wares of a group become adjacent and keep their relative order, even when the indexes lead
    // to no move.
    for (const Group& group : all) working_.insert(working_.end(), group.wares.begin(), group.wares.end());
    moved();
}

std::vector<model::Ware> CustomOrder::renumbered(const std::function<WarePtr(const std::string&)>& stored) const {
    std::vector<model::Ware> changed;
    int64_t place = 0;
    for (const auto& ware : working_) {
        const WarePtr now = stored(ware->wareID.value_or(""));
        if (!now) continue;  // deleted meanwhile
        if (now->sortIndex != place) {
            // Copies the ware as stored now, not the one in the list, so other changes made
            // meanwhile survive.
            model::Ware copy = *now;
            copy.sortIndex = place;
            changed.push_back(std::move(copy));
        }
        ++place;
    }
    return changed;
}

}  // namespace ware
