#pragma once

#include <string>
#include <vector>

#include "dorv/dorv_impl.h"
#include "model/bill.h"
#include "model/ledger.h"
#include "model/payment.h"
#include "model/user.h"
#include "model/ware.h"

namespace services {

// The open boxes by name, typed for their records. Opens nothing: start-up
// opens every box once.
class DorvBoxes {
public:
    static dorv::Box<model::Ware> getWares();
    static dorv::Box<model::User> getCustomers();
    static dorv::Box<model::Bill> getBills();
    static dorv::Box<model::Ledger> getLedgers();
    static dorv::Box<model::User> getUsers();
    static dorv::Box<model::Payment> getExpenses();

    // The wares' groups in key order, each once, at its first place.
    static std::vector<std::string> getGroupWares();
    // Every tag of every ware, ware by ware and tag by tag, each once.
    static std::vector<std::string> getAllWaresTags();
};

}  // namespace services
