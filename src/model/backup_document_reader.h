#pragma once

#include <atomic>
#include <istream>
#include <string>
#include <string_view>

#include "backup_limits.h"
#include "database_dorv.h"

namespace model {

// The deepest nesting of arrays and objects a backup document may hold.
inline constexpr int kMaxDocumentNesting = kMaxJsonNesting;

// Reads a backup document one record at a time: each element of a list is
// laid out flat on a tape, read into its record and dropped before the next,
// with no tree of values made for it, and nothing is kept for keys the
// document does not use. Nesting deeper than
// kMaxDocumentNesting fails before any value of that depth is built, so no
// input can exhaust the stack. Reads as DatabaseDorv::fromMap reads the
// parsed text; every failure is a RecordError. A text or key longer than
// the limits allow, or a key given twice in one object, refuses the whole
// document with a BackupRefusal.
// A list of the document read ahead of the rest, alone (by the rules it is
// read with in the document), whose records the caller keeps.
struct ListReadAhead {
    std::string key;      // "wares"
    std::size_t records;  // how many it held
};

// With `ahead`, the reader passes over that list, building nothing, as long
// as it holds as many elements as were read (otherwise the document fails):
// the list comes back empty. A list longer than limits.records allows is
// refused before its next record is built; reads of stretches of one list
// count its records together in `sharedCount`.
// Memory is bounded by the records read, not by the bytes between them
// (JsonTextGuard).
DatabaseDorv readBackupDocument(std::istream& input, const BackupLimits& limits = {},
                                const ListReadAhead* ahead = nullptr, std::atomic<std::size_t>* sharedCount = nullptr);
DatabaseDorv readBackupDocument(std::string_view text, const BackupLimits& limits = {});

// Reads the JSON text of one record of the backup list `list` ("wares") onto
// a tape whose first value is its map, by the same rules as an element of
// that list in a backup document: nesting, repeated keys and long texts are
// refused alike, naming the list, the record's id and the key.
JsonTape readBackupElement(std::string_view text, const std::string& list, const BackupLimits& limits = {});

}  // namespace model
