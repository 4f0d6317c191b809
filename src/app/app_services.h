#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "app/backup/backup_tools.h"
#include "app/provider/bill_provider.h"
#include "app/provider/filter_provider.h"
#include "app/provider/setting_provider.h"
#include "app/provider/user_provider.h"
#include "app/provider/value_provider.h"
#include "app/provider/ware_provider.h"
#include "services/password_service.h"
#include "services/secure_storage_service.h"
#include "services/shop_data.h"

namespace bill {
class SharedBills;
}
namespace ware {
class PreparedWareSource;
}
namespace analytics {
class SeriesKeeper;
}
namespace note {
class ToDoSourceCache;
}

namespace app {

// What start-up hands every family's registration: the shop's data (its
// boxes reached only through the family's store) and the shared holders,
// made once and outliving every page.
struct AppServices {
    const services::ShopData& data;
    UserProvider& users;
    WareProvider& wares;
    BillProvider& bills;
    FilterProvider& filter;
    SettingProvider& settings;
    ValueProvider& values;
    // Hashes and checks operators' passwords away from the window's thread.
    const services::PasswordService& passwords;
    // The one secure store: the cloud drive's tokens and the SMS gateway's password.
    services::SecureStorageService& secureStore;
    // The wares the bill and book-account pickers share, prepared once and
    // kept current ware by ware.
    std::shared_ptr<ware::PreparedWareSource> preparedWares;
    // The bills the bill lists share, prepared once for the run and followed record by record.
    std::shared_ptr<bill::SharedBills> preparedBills;
    // The records the home page's reminders and the reminder list are worked out from, read once.
    std::shared_ptr<note::ToDoSourceCache> reminders;
    // The analytics series, made once for the run and followed record by record.
    std::shared_ptr<analytics::SeriesKeeper> analyticsSeries;
    // When start-up's cover first drew the splash's face, if it did.
    std::optional<std::chrono::steady_clock::time_point> coverDrawn = std::nullopt;
    // The one writer of backups, shared by every page that backs up.
    std::shared_ptr<BackupRunner> backups = std::make_shared<BackupRunner>();
};

}  // namespace app
