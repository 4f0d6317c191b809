#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "model/backup_limits.h"
#include "model/database_dorv.h"

namespace model {
class AlikeValues;
}

namespace services {

// Hears a document's wares, read and checked, before its other lists are read.
using WaresFirst = std::function<void(std::vector<model::Ware> wares)>;

// Reads the backup document in a file, streaming, so that only the records
// are held; `progress` hears the bytes read so far out of the file's size.
// Throws BackupError when the file cannot be read, NotRegularFile when it is
// none (a pipe is refused, not waited on), and model::RecordError when it
// holds no valid document (model::BackupRefusal when it holds more than the
// limits allow). Touches no box: safe on a worker thread.
//
// The document's lists are found in a quick pass and read in stretches side
// by side, by the rules the document is read with; a document that cannot
// be outlined, or whose lists fail so read, is read whole, so that the
// failure thrown is always its first.
//
// With `waresFirst`, the wares are read so before the other lists and
// handed to `waresFirst`: the document then comes without them (its wares
// none). Whatever the wares hold, the whole document is still read and
// checked. When the wares cannot be read ahead (no single list of them, or
// one that fails), `waresFirst` hears nothing and the document comes whole.
//
// The records come with their alike values shared (model::AlikeValues), the
// wares handed ahead too, so that they hold no more memory than the store's
// load of the same records.
model::DatabaseDorv readBackupDocumentFile(const QString& path, const model::BackupLimits& limits = {},
                                           const std::function<void(qint64 read, qint64 size)>& progress = {},
                                           const WaresFirst& waresFirst = {});

// One stretch of one of a document's lists, read apart: the list's key
// ("credits" for the older book accounts) and the stretch's place among its
// stretches.
struct ListStretch {
    const std::string& key;
    std::size_t index;
};
// Hears one stretch of a list read apart, on the thread that read it, side
// by side with others: a document holding that list's records alone.
using StretchHeard = std::function<void(const ListStretch& stretch, model::DatabaseDorv part)>;

// What readBackupDocumentApart leaves: the document without the lists it
// read apart, which stand empty in it, and their keys; none when the
// document was read whole.
struct DocumentApart {
    model::DatabaseDorv rest;
    std::vector<std::string> listsApart;
};

// Reads the document as readBackupDocumentFile does, for a reader that keeps
// only what it takes of each record: every stretch of a list is handed to
// `heard` as soon as it is read, and nothing of it is kept here. With
// `alike`, every record read, handed over or returned, shares its alike
// values through it. The wares' stretches come first, all of them,
// and `waresRead` then hears that they did. When the lists cannot be read
// apart, the whole document is read and returned, its first failure thrown:
// what `heard` heard is then to be forgotten.
DocumentApart readBackupDocumentApart(const QString& path, const StretchHeard& heard,
                                      const std::function<void()>& waresRead = {},
                                      const model::BackupLimits& limits = {},
                                      const std::function<void(qint64 read, qint64 size)>& progress = {},
                                      model::AlikeValues* alike = nullptr);

}  // namespace services
