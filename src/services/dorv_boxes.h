#pragma once

#include <string>
#include <vector>

#include "dorv/dorv_impl.h"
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

// The open boxes by name, typed for their records. Opens nothing: start-up
// opens every box once.
class DorvBoxes {
public:
    static dorv::Box<model::Shop> getShopInfo();
    static dorv::Box<model::Ware> getWares();
    static dorv::Box<model::User> getCustomers();
    static dorv::Box<model::Bill> getBills();
    static dorv::Box<model::Ledger> getLedgers();
    static dorv::Box<model::NoteDorv> getNotes();
    static dorv::Box<model::Bug> getBugs();
    static dorv::Box<model::Notice> getNotice();
    static dorv::Box<model::User> getUsers();
    static dorv::Box<model::Payment> getExpenses();
    static dorv::Box<model::PrintSettings> getPrintSettings();

    // The shop record lives at the integer key 0 alone: it is put there,
    // never added, so that there is never a second one.
    inline static const dorv::Key kShopKey{0};
    static std::shared_ptr<const model::Shop> getShop();  // nullptr before the first start put one
    static void putShop(const model::Shop& shop);

    // The wares' groups in key order, each once, at its first place.
    static std::vector<std::string> getGroupWares();
    // Every tag of every ware, ware by ware and tag by tag, each once.
    static std::vector<std::string> getAllWaresTags();
};

}  // namespace services
