/*
 * Works on ware lists in memory: groups them, copies them for export, makes bill lines from them
 * and compares a selection with the stored wares. Lists hold shared pointers to the wares, so
 * regrouping passes the same objects on, while the export copies a ware before blanking its
 * columns. The methods keep no state between calls and can be called in any order.
 */
#include "ware_tools.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/uuid.h"

namespace ware {

namespace {

bool inGroup(const model::Ware& ware, const QString& group, const QString& allGroupsValue) {
    return takesEveryWare(group, allGroupsValue) || ware.category.value_or(std::string()) == group.toStdString();
}

// A ware without a date fails any bound, and so does one dated exactly at it.
bool after(const std::optional<model::DateTime>& date, const model::DateTime& bound) {
    return date && date->micros > bound.micros;
}

}  // namespace

WareList WareTools::sortGroups(const WareList& wares) {
    // The map has no order of its own, so this list remembers when each category was first seen:
    // wares of B, A, B come out as B, B, A. Wares inside a category keep their order.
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
        // The blanking below must work on a copy, since the list shares its ware objects with
        // other holders. Masked numbers become 0 and the description an empty text, but the serial
        // becomes absent.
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
    // Both prices are filled whatever isCost says; the flag itself decides the tax and is passed
    // on in the line.
    line.sale = ware.selectedSale().toDouble();
    line.cost = ware.cost.value_or(0).toDouble();
    line.quantity = 1;
    line.tax = isCost ? model::Number(0) : model::Number(shop.defaultTax.value_or(0.0));
    line.deliveryDate = model::now();
    // A fresh id for each call keeps two lines of the same ware apart; wareId is what links them
    // to the ware.
    line.purchaseId = model::Uuid::v1();
    line.serial = ware.serial;
    line.isCost = isCost;
    line.wareId = ware.wareID;
    return line;
}

bool WareTools::groupExist(const QString& group, const WareList& selection, const WareList& stored) {
    const std::string name = group.toStdString();
    const auto ofGroup = [&](const WarePtr& ware) { return ware->category.value_or(std::string()) == name; };
    // Compares counts, not ids, so the selection must be drawn from the stored wares without
    // repeats. With three stored wares in the group, selecting two gives false and all three true.
    return std::count_if(stored.begin(), stored.end(), ofGroup) ==
           std::count_if(selection.begin(), selection.end(), ofGroup);
}

bool WareTools::tagExist(const WareList& selection, const QString& tag, const WareList& stored) {
    const std::string name = tag.toStdString();
    const auto carriers = [&](const WareList& wares) {
        // A set of ids counts a ware once even if the list repeats it, unlike the plain count in
        // groupExist. Wares without an id share one entry.
        std::unordered_set<std::string> ids;
        for (const auto& ware : wares)
            if (ware->tags && std::find(ware->tags->begin(), ware->tags->end(), name) != ware->tags->end())
                ids.insert(ware->wareID.value_or(std::string()));
        return ids.size();
    };
    const std::size_t storedCount = carriers(stored);
    // Without the first test a tag nobody carries would compare 0 with 0 and count as wholly
    // selected.
    return storedCount != 0 && storedCount == carriers(selection);
}

}  // namespace ware
