#include "ware_store.h"

#include <QSet>

#include "services/dorv_boxes.h"

namespace ware_screen {

WareStore WareStore::application() { return WareStore(services::DorvBoxes::getWares()); }

WarePtr WareStore::byId(const std::string& id) const {
    return box_.containsKey(dorv::Key(id)) ? box_.get(dorv::Key(id)) : nullptr;
}

QStringList WareStore::allTags() const {
    QStringList tags;
    QSet<QString> seen;
    for (const auto& ware : box_.values())
        if (ware->tags)
            for (const auto& tag : *ware->tags) {
                const QString text = QString::fromStdString(tag);
                if (!seen.contains(text)) {
                    seen.insert(text);
                    tags.append(text);
                }
            }
    return tags;
}

void WareStore::putAll(const std::vector<model::Ware>& wares) {
    std::vector<std::pair<dorv::Key, dorv::Value>> entries;
    entries.reserve(wares.size());
    for (const auto& ware : wares)
        entries.emplace_back(dorv::Key(ware.wareID.value_or(std::string())),
                             dorv::Value(std::make_shared<const model::Ware>(ware)));
    box_.impl().putAll(entries);
}

}  // namespace ware_screen
