#pragma once

#include <functional>
#include <memory>
#include <streambuf>
#include <string_view>
#include <vector>

#include "backup_limits.h"
#include "ware.h"

namespace model {

// The document of a ware list file: a JSON array of texts, each the JSON of
// one ware as a backup document holds it.

// Reads every ware of the document, streaming, each element by the rules of
// a ware in a backup document (readBackupElement, a name required, then an
// id for a ware without one), so that no ware list brings in what a backup
// could not carry; no more wares than limits.records allows. Fails whole
// with a RecordError (a BackupRefusal for what the limits refuse). Only the
// wares are held, whatever lies between them.
std::vector<Ware> readWareList(std::streambuf& document, const BackupLimits& limits = {});
std::vector<Ware> readWareList(std::string_view document, const BackupLimits& limits = {});

// Writes the document a ware at a time: `piece` takes the text, `step` hears
// each ware written. A ware a backup could not carry fails the whole
// document as the backup writer fails (backupRecordText).
void writeWareList(const std::vector<std::shared_ptr<const Ware>>& wares,
                   const std::function<void(std::string_view)>& piece, const std::function<void()>& step = {},
                   const BackupLimits& limits = {});

}  // namespace model
