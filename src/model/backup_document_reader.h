#pragma once

#include <array>
#include <atomic>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backup_limits.h"
#include "database_dorv.h"

namespace model {

// The deepest nesting of arrays and objects a backup document may hold.
inline constexpr int kMaxDocumentNesting = kMaxJsonNesting;

// The document's lists read ahead, apart from it, by key ("wares"): each as
// the documents its stretches were read into (readBackupStretch), in order.
using ListsReadAhead = std::map<std::string, std::vector<DatabaseDorv>>;

// The keys of the document's lists, the older "credits" among them.
inline constexpr std::array<std::string_view, 7> kBackupListKeys{"customers", "wares", "ledgers", "credits",
                                                                  "bills",     "notes", "expenses"};

// Reads a backup document one record at a time: each element of a list is
// laid out flat on a tape, read into its record and dropped before the next,
// with no tree of values made for it, and nothing is kept for keys the
// document does not use. Nesting deeper than
// kMaxDocumentNesting fails before any value of that depth is built, so no
// input can exhaust the stack. Reads as DatabaseDorv::fromMap reads the
// parsed text; every failure is a RecordError. A text or key longer than
// the limits allow, or a key given twice in one object, refuses the whole
// document with a BackupRefusal.
// With `ahead`, each list read ahead stands in the text as an empty list
// ("[]") and its records are taken in where it stands, as if read there;
// the documents in `ahead` are emptied. A list longer than limits.records
// allows is refused before its next record is built.
// Memory is bounded by the records read, not by the bytes between them
// (JsonTextGuard).
DatabaseDorv readBackupDocument(std::istream& input, const BackupLimits& limits = {}, ListsReadAhead* ahead = nullptr);
DatabaseDorv readBackupDocument(std::string_view text, const BackupLimits& limits = {});

// Reads a document holding one stretch of a list's elements
// ({"wares":[...]}) on the caller's thread alone, by the rules of the
// document. Stretches of one list, read side by side, count its records
// together in `sharedCount`, so that the list's bound holds for them all.
// Its JSON is read in bulk: a stretch that is not JSON fails with a
// RecordError that does not say where, and the whole document read again
// names the fault.
DatabaseDorv readBackupStretch(std::istream& input, const BackupLimits& limits, std::atomic<std::size_t>& sharedCount);

// Reads the JSON text of one record of the backup list `list` ("wares") onto
// a tape whose first value is its map, by the same rules as an element of
// that list in a backup document: nesting, repeated keys and long texts are
// refused alike, naming the list, the record's id and the key.
JsonTape readBackupElement(std::string_view text, const std::string& list, const BackupLimits& limits = {});

}  // namespace model
