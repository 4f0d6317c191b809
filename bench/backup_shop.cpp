/*
 * Generates a shop of the given size and stores it in six boxes under one folder, through a
 * database root that lives only for the inner block. The work queued on the manual executor runs
 * where this function asks for it: after the documents are put, after the boxes are closed, and
 * once more when the root is gone.
 */
#include "backup_shop.h"

#include <memory>
#include <string>

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/backup/backup_restorer.h"
#include "services/box_names.h"
#include "support/generated_shop.h"

namespace bench {

void writeShopBoxes(const generated_shop::ShopSize& size, const std::string& dir) {
    namespace names = services::box_names;
    // Made outside the inner block so that it outlives the root and can still run what is queued
    // after the root's destruction.
    const auto executor = std::make_shared<dorv::ManualExecutor>();
    {
        dorv::DorvImpl root;
        root.init(executor);
        model::registerRecordAdapters(root);
        const services::BackupBoxes boxes{
            root.openBox<model::Bill>(names::kBills, dir),       root.openBox<model::User>(names::kCustomers, dir),
            root.openBox<model::Ware>(names::kWares, dir),       root.openBox<model::Ledger>(names::kLedgers, dir),
            root.openBox<model::NoteDorv>(names::kNotes, dir),   root.openBox<model::Payment>(names::kExpenses, dir)};
        services::putDocument(generated_shop::generateShop(size, dir + "/pictures/wares", dir + "/pictures/customers"),
                              boxes);
        executor->runAll();
        for (dorv::BoxImpl* box : {&boxes.bills.impl(), &boxes.customers.impl(), &boxes.wares.impl(),
                                   &boxes.ledgers.impl(), &boxes.notes.impl(), &boxes.expenses.impl()})
            box->close();
        executor->runAll();
    }
    executor->runAll();
}

}  // namespace bench
