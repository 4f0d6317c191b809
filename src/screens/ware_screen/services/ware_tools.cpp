#include "ware_tools.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/uuid.h"

namespace wares {

namespace {

using Order = PreparedWares::Order;

std::optional<Order> orderOf(const QString& key) {
    if (key == WareSortKey::name) return Order::name;
    if (key == WareSortKey::quantity) return Order::quantity;
    if (key == WareSortKey::createdDate) return Order::createdDate;
    if (key == WareSortKey::custom) return Order::custom;
    if (key == WareSortKey::price) return Order::price;
    return std::nullopt;
}

// Clears the wares outside the group.
void keepGroup(const PreparedWares& wares, const WareQuery& query, std::vector<char>& pass) {
    if (takesEveryWare(query.group, query.allGroupsValue)) return;
    const uint32_t group = wares.groupNumber(query.group.toStdString());
    for (std::size_t i = 0; i < wares.size(); ++i) pass[i] = pass[i] && wares.groupOf(i) == group;
}

void keepFound(const PreparedWares& wares, const WareQuery& query, std::vector<char>& pass) {
    if (!query.search || query.search->trimmed().isEmpty()) return;
    const QString key = searchKey(*query.search);
    const std::u16string_view needle(reinterpret_cast<const char16_t*>(key.utf16()), std::size_t(key.size()));
    for (std::size_t i = 0; i < wares.size(); ++i)
        pass[i] = pass[i] && wares.searchText(i).find(needle) != std::u16string_view::npos;
}

void keepTagged(const PreparedWares& wares, const WareQuery& query, std::vector<char>& pass) {
    if (!query.tags || query.tags->isEmpty()) return;
    std::vector<char> wanted(wares.tagCount(), 0);
    for (const QString& tag : *query.tags)
        if (const uint32_t number = wares.tagNumber(tag.toStdString()); number != PreparedWares::kUnknown)
            wanted[number] = 1;
    for (std::size_t i = 0; i < wares.size(); ++i) {
        if (!pass[i]) continue;
        const auto [first, last] = wares.tagsOf(i);
        pass[i] = std::any_of(first, last, [&](uint32_t tag) { return wanted[tag] != 0; });
    }
}

// Newest first, a ware without a modification date dated now; "now" is read
// once so that every comparison of the call sees the same moment.
template <class Take>
void walkByModified(const PreparedWares& wares, Take take) {
    const auto& order = wares.modifiedOrder();
    const int64_t now = model::now().micros;
    auto dated = order.dated.begin();
    auto undated = order.undated.begin();
    while (dated != order.dated.end() && undated != order.undated.end()) {
        const int64_t when = wares.modifiedMicros(*dated);
        if (when > now || (when == now && *dated < *undated))
            take(*dated++);
        else
            take(*undated++);
    }
    std::for_each(dated, order.dated.end(), take);
    std::for_each(undated, order.undated.end(), take);
}

bool inGroup(const model::Ware& ware, const QString& group, const QString& allGroupsValue) {
    return takesEveryWare(group, allGroupsValue) || ware.category.value_or(std::string()) == group.toStdString();
}

bool after(const std::optional<model::DateTime>& date, const model::DateTime& bound) {
    return date && date->micros > bound.micros;
}

}  // namespace

WareList WareTools::filterList(const PreparedWares& wares, const WareQuery& query) {
    std::vector<char> pass(wares.size(), 1);
    keepGroup(wares, query, pass);
    keepFound(wares, query, pass);
    keepTagged(wares, query, pass);

    WareList passing;
    const auto take = [&](uint32_t i) {
        if (pass[i]) passing.push_back(wares.wares()[i]);
    };
    if (query.sortKey == WareSortKey::modifiedDate) {
        walkByModified(wares, take);
    } else if (const auto order = orderOf(query.sortKey)) {
        for (const uint32_t i : wares.order(*order)) take(i);
    } else {
        for (uint32_t i = 0; i < wares.size(); ++i) take(i);
    }
    if (query.reversed) std::reverse(passing.begin(), passing.end());
    return passing;
}

WareList WareTools::filterList(const WareList& wares, const WareQuery& query) {
    return filterList(PreparedWares(wares), query);
}

WareList WareTools::sortGroups(const WareList& wares) {
    std::vector<std::string> groups;
    std::unordered_map<std::string, WareList> members;
    for (const auto& ware : wares) {
        const std::string& group = ware->category.value_or(std::string());
        auto [slot, added] = members.try_emplace(group);
        if (added) groups.push_back(group);
        slot->second.push_back(ware);
    }
    WareList grouped;
    grouped.reserve(wares.size());
    for (const auto& group : groups)
        for (auto& ware : members[group]) grouped.push_back(std::move(ware));
    return grouped;
}

std::optional<std::string> WareTools::getSaleFieldLabel(int index, const model::Shop& shop) {
    switch (index) {
        case 0: return shop.saleLabel1;
        case 1: return shop.saleLabel2;
        case 2: return shop.saleLabel3;
        default: return std::nullopt;
    }
}

std::vector<model::Ware> WareTools::filterForExport(const WareList& wares, const QString& group,
                                                    const QString& allGroupsValue,
                                                    const std::optional<model::DateTime>& createdAfter,
                                                    const WareBool& mask,
                                                    const std::optional<model::DateTime>& modifiedAfter) {
    std::vector<model::Ware> exported;
    for (const auto& ware : wares) {
        if (!inGroup(*ware, group, allGroupsValue)) continue;
        if (modifiedAfter && !after(ware->modifiedDate, *modifiedAfter)) continue;
        if (createdAfter && !after(ware->date, *createdAfter)) continue;
        model::Ware copy = *ware;
        if (!mask.description) copy.description = "";
        if (!mask.cost) copy.cost = 0;
        if (!mask.sale) copy.sale = 0;
        if (!mask.sale2) copy.sale2 = 0;
        if (!mask.sale3) copy.sale3 = 0;
        if (!mask.quantity) copy.quantity = 0;
        if (!mask.serial) copy.serial.reset();
        exported.push_back(std::move(copy));
    }
    return exported;
}

model::Purchase WareTools::wareToPurchase(const model::Ware& ware, const model::Shop& shop, bool isCost) {
    model::Purchase line;
    line.wareName = ware.wareName;
    line.unit = ware.unit;
    line.sale = ware.selectedSale().toDouble();
    line.cost = ware.cost.value_or(0).toDouble();
    line.quantity = 1;
    line.tax = isCost ? model::Number(0) : model::Number(shop.defaultTax.value_or(0.0));
    line.deliveryDate = model::now();
    line.purchaseId = model::Uuid::v1();
    line.serial = ware.serial;
    line.isCost = isCost;
    line.wareId = ware.wareID;
    return line;
}

bool WareTools::groupExist(const QString& group, const WareList& selection, const WareList& stored) {
    const std::string name = group.toStdString();
    const auto ofGroup = [&](const WarePtr& ware) { return ware->category.value_or(std::string()) == name; };
    return std::count_if(stored.begin(), stored.end(), ofGroup) ==
           std::count_if(selection.begin(), selection.end(), ofGroup);
}

bool WareTools::tagExist(const WareList& selection, const QString& tag, const WareList& stored) {
    const std::string name = tag.toStdString();
    const auto carriers = [&](const WareList& wares) {
        std::unordered_set<std::string> ids;
        for (const auto& ware : wares)
            if (ware->tags && std::find(ware->tags->begin(), ware->tags->end(), name) != ware->tags->end())
                ids.insert(ware->wareID.value_or(std::string()));
        return ids.size();
    };
    const std::size_t storedCount = carriers(stored);
    return storedCount != 0 && storedCount == carriers(selection);
}

}  // namespace wares
