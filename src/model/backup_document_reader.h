#pragma once

#include <istream>
#include <string_view>

#include "backup_limits.h"
#include "database_dorv.h"

namespace model {

// The deepest nesting of arrays and objects a backup document may hold; the
// records themselves need fewer than a dozen levels.
inline constexpr int kMaxDocumentNesting = 64;

// Reads a backup document one record at a time: each element of a list is
// built, read into its record and dropped before the next, and nothing is
// built for keys the document does not use. Nesting deeper than
// kMaxDocumentNesting fails before any value of that depth is built, so no
// input can exhaust the stack. Reads as DatabaseDorv::fromMap reads the
// parsed text; every failure is a RecordError. A text or key longer than
// the limits allow, or a key given twice in one object, refuses the whole
// document with a BackupRefusal.
DatabaseDorv readBackupDocument(std::istream& input, const BackupLimits& limits = {});
DatabaseDorv readBackupDocument(std::string_view text, const BackupLimits& limits = {});

}  // namespace model
