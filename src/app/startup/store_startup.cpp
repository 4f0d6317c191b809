#include "store_startup.h"

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/box_table.h"
#include "services/record_box.h"

namespace app {

services::RecordBox<model::Bug> openStore(const QString& databaseFolder) {
    auto& root = dorv::Dorv();
    model::registerRecordAdapters(root);
    const std::string dir = databaseFolder.toStdString();
    services::forEachBoxKind([&](auto kind) { root.openBox<typename decltype(kind)::Record>(kind.name, dir); });
    return services::RecordBox<model::Bug>(root.box<model::Bug>(services::kBugBox.name).shared());
}

}  // namespace app
