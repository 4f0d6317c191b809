/*
 * Looks stored wares up by id and writes a list of them as a single batch, keyed by id, with each
 * ware copied first.
 */
#include "ware_store.h"

namespace ware {

WarePtr WareStore::byId(const std::string& id) const { return box_.get(dorv::Key(id)); }

void WareStore::putAll(const std::vector<model::Ware>& wares) {
    std::vector<services::RecordBox<model::Ware>::Entry> entries;
    entries.reserve(wares.size());
    for (const auto& ware : wares)
        entries.emplace_back(dorv::Key(ware.wareID.value_or(std::string())), std::make_shared<const model::Ware>(ware));
    box_.putAll(entries);
}

}  // namespace ware
