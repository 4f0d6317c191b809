#pragma once

#include "box_names.h"
#include "model/bill.h"
#include "model/bug.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/notice.h"
#include "model/payment.h"
#include "model/print_settings.h"
#include "model/shop.h"
#include "model/user.h"
#include "model/ware.h"

namespace services {

// A box by name together with the record type it holds: the one place that
// pairs them, so that opening a box and reading it can never disagree.
template <class T>
struct BoxKind {
    using Record = T;
    const char* name;
};

inline constexpr BoxKind<model::Shop> kShopBox{box_names::kShop};
inline constexpr BoxKind<model::Ware> kWareBox{box_names::kWares};
inline constexpr BoxKind<model::User> kCustomerBox{box_names::kCustomers};
inline constexpr BoxKind<model::Bill> kBillBox{box_names::kBills};
inline constexpr BoxKind<model::Ledger> kLedgerBox{box_names::kLedgers};
inline constexpr BoxKind<model::NoteDorv> kNoteBox{box_names::kNotes};
inline constexpr BoxKind<model::Bug> kBugBox{box_names::kBugs};
inline constexpr BoxKind<model::Notice> kNoticeBox{box_names::kNotices};
inline constexpr BoxKind<model::User> kUserBox{box_names::kUsers};
inline constexpr BoxKind<model::Payment> kExpenseBox{box_names::kExpenses};
inline constexpr BoxKind<model::PrintSettings> kPrintSettingsBox{box_names::kPrintSettings};

// Calls visit with every box kind, in the order start-up opens them.
template <class Visit>
void forEachBoxKind(Visit&& visit) {
    visit(kShopBox);
    visit(kWareBox);
    visit(kCustomerBox);
    visit(kBillBox);
    visit(kLedgerBox);
    visit(kNoteBox);
    visit(kBugBox);
    visit(kNoticeBox);
    visit(kUserBox);
    visit(kExpenseBox);
    visit(kPrintSettingsBox);
}

}  // namespace services
