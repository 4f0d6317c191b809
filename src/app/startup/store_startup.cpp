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
    // A customer, a ware's name or an operator stored alike in several boxes is held once.
    const dorv::DorvImpl::SharedOpens sharing(root);
    services::forEachBoxKind([&](auto kind) { root.openBox<typename decltype(kind)::Record>(kind.name, dir); });
    return services::RecordBox<model::Bug>(root.box<model::Bug>(services::kBugBox.name).shared());
}

}  // namespace app
