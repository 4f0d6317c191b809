#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/backup_limits.h"
#include "model/database_dorv.h"

namespace services {

// The kinds of record the selective restore puts back: the five it shows,
// in tab order, then the notes, which have no tab and are always restored
// whole, so that no reminder is lost on the way to a new computer.
enum class RestoreKind { wares, customers, bills, ledgers, expenses, notes };
inline constexpr std::size_t kRestoreKinds = 6;

// What the selective restore holds of one record of a backup document: what
// its row shows, and what its filter compares.
struct RecordRow {
    std::string id{};
    // The ware's name, the customer's full name, the bill's number (its id
    // when it has none), the book account's customer, the expense's description.
    std::string title{};
    std::string detail{};  // the customer's phones
    // The ware's sale price, the bill's or the book account's payable, the expense's amount.
    double amount = 0;
    // What the row shows and the newer filter compares: the date modified,
    // the expense's delivery, the note's registration.
    std::optional<int64_t> date{};
    bool dateInUtc = false;  // the date reads in UTC, not in local time
    bool numbered = false;  // the title is the bill's number

    bool operator==(const RecordRow&) const = default;
};

// A record's id and the date the newer filter compares, by kind.
std::string restoreId(const model::Ware& record);
std::string restoreId(const model::User& record);
std::string restoreId(const model::Bill& record);
std::string restoreId(const model::Ledger& record);
std::string restoreId(const model::Payment& record);
std::string restoreId(const model::NoteDorv& record);
std::optional<int64_t> restoreDate(const model::Ware& record);
std::optional<int64_t> restoreDate(const model::User& record);
std::optional<int64_t> restoreDate(const model::Bill& record);
std::optional<int64_t> restoreDate(const model::Ledger& record);
std::optional<int64_t> restoreDate(const model::Payment& record);
std::optional<int64_t> restoreDate(const model::NoteDorv& record);

// The rows of the document's records of one kind, in its order.
std::vector<RecordRow> rowsOf(const model::DatabaseDorv& document, RestoreKind kind);

// What tells that a file was written again: its size and when it was last written.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedMs = 0;

    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QString& path);
// Throws BackupFileChanged when the file no longer bears the stamp.
void checkUnchanged(const QString& path, const FileStamp& stamp);

// Where a document's records of one kind stand as it is read: the list
// they were read apart from (none when read with the rest of the document),
// how many each of its stretches held, in order, then how many the rest of
// the document held. The same file read again gives the same layout.
struct KindLayout {
    std::string list;
    std::vector<std::size_t> stretches;
    std::size_t rest = 0;

    std::size_t records() const;
    bool operator==(const KindLayout&) const = default;
};
using DocumentLayout = std::array<KindLayout, kRestoreKinds>;

// A backup document's rows, kind by kind, without its records.
struct DocumentRows {
    std::array<std::vector<RecordRow>, kRestoreKinds> rows;
    DocumentLayout layout;
    bool waresAhead = false;  // the wares' rows went to `waresFirst`: `rows` holds none of them
};

// Reads the rows of a backup document file as readBackupDocumentFile reads
// its records, and as fast, side by side, but holds no more of the records
// than the stretches being read: each record is dropped once its row is
// taken. With `waresFirst`, the wares' rows go there, in order, before the
// other lists are read (not when they cannot be read apart). Throws as
// readBackupDocumentFile: the whole document is still checked.
DocumentRows readDocumentRows(const QString& documentPath,
                              const std::function<void(std::vector<RecordRow> wares)>& waresFirst = {},
                              const model::BackupLimits& limits = {},
                              const std::function<void(qint64 read, qint64 size)>& progress = {});

// The rows chosen, kind by kind, by their place in the document's lists, so
// that two records of one id stay apart.
using ChosenRows = std::array<std::vector<bool>, kRestoreKinds>;

// The chosen records of a document file whose rows were read with `layout`,
// in the document's order, their alike values shared; the document is never
// held whole. Throws BackupFileChanged when the document no longer has the
// layout, else as readBackupDocumentFile.
model::DatabaseDorv readChosenRecords(const QString& documentPath, const DocumentLayout& layout,
                                      const ChosenRows& chosen, const model::BackupLimits& limits = {},
                                      const std::function<void(qint64 read, qint64 size)>& progress = {});

// The chosen records of a document held whole, in its order; a list absent
// from it stays absent.
model::DatabaseDorv keepChosen(model::DatabaseDorv document, const ChosenRows& chosen);

}  // namespace services
