#pragma once

#include "box_table.h"
#include "dorv/dorv_impl.h"
#include "shop_record.h"

namespace services {

// The open boxes of the process's store root, typed for their records, for
// the application layer that has no ShopData at hand yet: start-up steps,
// the shared holders, the role check and the error recorder. Pages get a
// ShopData instead. Opens nothing: start-up opens every box once.
class DorvBoxes {
public:
    static dorv::Box<model::Shop> getShopInfo() { return of(kShopBox); }
    static dorv::Box<model::Ware> getWares() { return of(kWareBox); }
    static dorv::Box<model::User> getCustomers() { return of(kCustomerBox); }
    static dorv::Box<model::Bill> getBills() { return of(kBillBox); }
    static dorv::Box<model::Ledger> getLedgers() { return of(kLedgerBox); }
    static dorv::Box<model::NoteDorv> getNotes() { return of(kNoteBox); }
    static dorv::Box<model::Bug> getBugs() { return of(kBugBox); }
    static dorv::Box<model::Notice> getNotice() { return of(kNoticeBox); }
    static dorv::Box<model::User> getUsers() { return of(kUserBox); }
    static dorv::Box<model::Payment> getExpenses() { return of(kExpenseBox); }
    static dorv::Box<model::PrintSettings> getPrintSettings() { return of(kPrintSettingsBox); }

    static std::shared_ptr<const model::Shop> getShop();  // nullptr before the first start put one
    static void putShop(const model::Shop& shop);

private:
    template <class T>
    static dorv::Box<T> of(BoxKind<T> kind) {
        return dorv::Dorv().box<T>(kind.name);
    }
};

}  // namespace services
