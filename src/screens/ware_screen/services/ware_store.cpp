/*
 * Reads wares from the record box by id and writes them back in one batch, each keyed by its own
 * id.
 */
#include "ware_store.h"

namespace ware {

WarePtr WareStore::byId(const std::string& id) const { return box_.get(dorv::Key(id)); }

WareList WareStore::byIds(const std::vector<std::string>& ids) const {
    WareList found;
    found.reserve(ids.size());
    // Each id is looked up separately, so a repeated id yields its ware twice.
    for (const std::string& id : ids)
        if (WarePtr stored = byId(id)) found.push_back(std::move(stored));
    return found;
}

void WareStore::putAll(const WareList& wares) {
    std::vector<services::RecordBox<model::Ware>::Entry> entries;
    entries.reserve(wares.size());
    for (const auto& ware : wares) entries.emplace_back(dorv::Key(ware->wareID.value_or(std::string())), ware);
    box_.putAll(entries);
}

}  // namespace ware
