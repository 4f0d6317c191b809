#pragma once

#include "dorv/typed_box.h"
#include "services/boxes.h"
#include "model/backup_document_writer.h"
#include "model/bill.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/payment.h"
#include "model/user.h"
#include "model/ware.h"

namespace services {

// The six boxes a backup holds, handed to the backup and restore work so
// that it reaches no box by name.
struct BackupBoxes {
    dorv::Box<model::Bill> bills;
    dorv::Box<model::User> customers;
    dorv::Box<model::Ware> wares;
    dorv::Box<model::Ledger> ledgers;
    dorv::Box<model::NoteDorv> notes;
    dorv::Box<model::Payment> expenses;

    // The six among the open boxes.
    static BackupBoxes of(const Boxes& boxes);

    // Every record of every box as it is now, in key order; the wares handed
    // in instead of the ware box when there are some.
    model::BackupRecords snapshot(const std::optional<std::vector<std::shared_ptr<const model::Ware>>>& wareList = {}) const;
};

}  // namespace services
