#include "record_adapters.h"

#include "cash.h"
#include "cheque.h"
#include "payment.h"
#include "purchase.h"
#include "ware.h"

namespace model {

void registerRecordAdapters(dorv::TypeRegistryImpl& registry) {
    registry.registerAdapter<Ware>(std::make_shared<WareAdapter>());
    registry.registerAdapter<Cheque>(std::make_shared<ChequeAdapter>());
    registry.registerAdapter<Purchase>(std::make_shared<PurchaseAdapter>());
    registry.registerAdapter<Cash>(std::make_shared<CashAdapter>());
    registry.registerAdapter<Payment>(std::make_shared<PaymentAdapter>());
}

}  // namespace model
