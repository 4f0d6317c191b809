#include "store_startup.h"

#include "dorv/dorv_impl.h"
#include "model/bill.h"
#include "model/bug.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/notice.h"
#include "model/payment.h"
#include "model/print_settings.h"
#include "model/record_adapters.h"
#include "model/shop.h"
#include "model/user.h"
#include "model/ware.h"
#include "services/box_names.h"

namespace app {

void openStore(const QString& databaseFolder) {
    namespace names = services::box_names;
    auto& root = dorv::Dorv();
    model::registerRecordAdapters(root);
    const std::string dir = databaseFolder.toStdString();
    root.openBox<model::Shop>(names::kShop, dir);
    root.openBox<model::Ware>(names::kWares, dir);
    root.openBox<model::User>(names::kCustomers, dir);
    root.openBox<model::Bill>(names::kBills, dir);
    root.openBox<model::Ledger>(names::kLedgers, dir);
    root.openBox<model::NoteDorv>(names::kNotes, dir);
    root.openBox<model::Bug>(names::kBugs, dir);
    root.openBox<model::Notice>(names::kNotices, dir);
    root.openBox<model::User>(names::kUsers, dir);
    root.openBox<model::Payment>(names::kExpenses, dir);
    root.openBox<model::PrintSettings>(names::kPrintSettings, dir);
}

QString storeFailureMessage(const std::exception& error) {
    return QString::fromUtf8("پایگاه داده باز نشد. اگر برنامه در پنجره‌ی دیگری باز است، آن را ببندید و دوباره "
                             "امتحان کنید.\n\nThe database could not be opened:\n") +
           QString::fromUtf8(error.what());
}

}  // namespace app
