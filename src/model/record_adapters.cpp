/*
 * Ties each record type to the adapter that stores and reads it, in one call on the given
 * registry. Reading a nested record looks up the adapter by its type byte, so a record type left
 * out here cannot be read inside another.
 */
#include "record_adapters.h"

#include "bill.h"
#include "bug.h"
#include "cash.h"
#include "cheque.h"
#include "customer.h"
#include "database_dorv.h"
#include "ledger.h"
#include "note_dorv.h"
#include "notice.h"
#include "payment.h"
#include "print_settings.h"
#include "purchase.h"
#include "shop.h"
#include "user.h"
#include "ware.h"

namespace model {

void registerRecordAdapters(dorv::TypeRegistryImpl& registry) {
    // Type and adapter must belong together: RecordAdapter casts the object to its own type
    // without a check. A new record type needs a line here and an adapter with an unused id.
    registry.registerAdapter<Bill>(std::make_shared<BillAdapter>());
    registry.registerAdapter<Ware>(std::make_shared<WareAdapter>());
    registry.registerAdapter<Customer>(std::make_shared<CustomerAdapter>());
    registry.registerAdapter<Cheque>(std::make_shared<ChequeAdapter>());
    registry.registerAdapter<Purchase>(std::make_shared<PurchaseAdapter>());
    registry.registerAdapter<Shop>(std::make_shared<ShopAdapter>());
    registry.registerAdapter<Ledger>(std::make_shared<LedgerAdapter>());
    registry.registerAdapter<Cash>(std::make_shared<CashAdapter>());
    registry.registerAdapter<NoteDorv>(std::make_shared<NoteDorvAdapter>());
    registry.registerAdapter<DatabaseDorv>(std::make_shared<DatabaseDorvAdapter>());
    registry.registerAdapter<Notice>(std::make_shared<NoticeAdapter>());
    registry.registerAdapter<Bug>(std::make_shared<BugAdapter>());
    registry.registerAdapter<Payment>(std::make_shared<PaymentAdapter>());
    registry.registerAdapter<User>(std::make_shared<UserAdapter>());
    registry.registerAdapter<PrintSettings>(std::make_shared<PrintSettingsAdapter>());
}

}  // namespace model
