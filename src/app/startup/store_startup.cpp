#include "store_startup.h"

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/box_table.h"

namespace app {

void openStore(const QString& databaseFolder) {
    auto& root = dorv::Dorv();
    model::registerRecordAdapters(root);
    const std::string dir = databaseFolder.toStdString();
    services::forEachBoxKind([&](auto kind) { root.openBox<typename decltype(kind)::Record>(kind.name, dir); });
}

QString storeFailureMessage(const std::exception& error) {
    return QString::fromUtf8("پایگاه داده باز نشد. اگر برنامه در پنجره‌ی دیگری باز است، آن را ببندید و دوباره "
                             "امتحان کنید.\n\nThe database could not be opened:\n") +
           QString::fromUtf8(error.what());
}

}  // namespace app
