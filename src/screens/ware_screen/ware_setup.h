#pragma once

#include <memory>

#include "app/backup/backup_tools.h"
#include "page_kit/pictures/image_services.h"

namespace app {
class UserProvider;
class ValueProvider;
class WareProvider;
}  // namespace app
namespace services {
class ShopData;
}

namespace ware {

class PreparedWareSource;

// What the ware pages need from start-up.
struct WareSetup {
    app::WareProvider& groups;
    const services::ShopData& data;
    app::UserProvider* users = nullptr;         // the shop's currency and rights; none: the rial (editor only)
    app::ValueProvider* values = nullptr;      // the reversed order of the lists
    imaging::ImageServices images = {};
    std::shared_ptr<app::BackupRunner> backups = std::make_shared<app::BackupRunner>();  // start-up's one
    // The wares prepared for lists and pickers, the program's one; none: the list prepares its own.
    std::shared_ptr<PreparedWareSource> wares{};
};

}  // namespace ware
