#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backup_limits.h"
#include "bill.h"
#include "ledger.h"
#include "note_dorv.h"
#include "payment.h"
#include "user.h"
#include "ware.h"

namespace model {

// The records of one backup, shared with the boxes they were read from:
// records are immutable, so a writer on another thread sees them as they were
// when the backup started.
struct BackupRecords {
    std::vector<std::shared_ptr<const Ledger>> ledgers;
    std::vector<std::shared_ptr<const Bill>> bills;
    std::vector<std::shared_ptr<const User>> customers;
    std::vector<std::shared_ptr<const Ware>> wares;
    std::vector<std::shared_ptr<const NoteDorv>> notes;
    std::vector<std::shared_ptr<const Payment>> expenses;

    std::size_t size() const;
};

// Writes the backup document, the text DatabaseDorv::toJson gives for these
// records, a record at a time: a large shop's document is never held whole.
// `sink` takes the text in pieces of about a megabyte; `progress` hears how
// many records are written. A record that has no JSON form fails with a
// RecordError, one holding a text the restore would refuse (over the limits)
// with a BackupRefusal, as does a list longer than its bound, before anything
// is written.
// The JSON text of one record's map in the backup list `list` ("wares"), as
// the document holds it: fails as writeBackupDocument does for a map that
// has no JSON text or holds a text over the limits.
std::string backupRecordText(const Json& map, const char* list, const BackupLimits& limits = {});

void writeBackupDocument(const BackupRecords& records, const std::function<void(std::string_view)>& sink,
                         const std::function<void(std::size_t written)>& progress = {},
                         const BackupLimits& limits = {});

}  // namespace model
