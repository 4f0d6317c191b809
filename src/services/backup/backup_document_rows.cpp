/*
 * Turns the records of a backup document into light rows to choose from, and later gives back just
 * the records chosen. Both readings take lists in stretches from readBackupDocumentApart, gather
 * what they keep in a HeardStretches, and join the pieces by index, the rest of the document last.
 * A record is known by its place in that order, so a choice made on the first reading holds for
 * the second only if both see the same lists and counts. The layout from readDocumentRows carries
 * these, and readChosenRecords refuses a file that no longer matches it.
 */
#include "backup_document_rows.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <type_traits>

#include "backup_document_file.h"
#include "backup_error.h"
#include "model/alike_values.h"

namespace services {

namespace {

template <class Date>
std::optional<int64_t> micros(const Date& date) {
    return date ? std::optional(date->micros) : std::nullopt;
}

template <class Date>
bool inUtc(const Date& date) {
    return date && date->isUtc;
}

RecordRow rowOf(const model::Ware& ware) {
    return {.id = restoreId(ware),
            .title = ware.wareName.value_or(std::string()),
            // A ware of no sale price (which no backup's reader gives) shows none.
            .amount = ware.sale ? ware.saleConverted().toDouble() : 0,
            .date = restoreDate(ware),
            .dateInUtc = inUtc(ware.modifiedDate)};
}

RecordRow rowOf(const model::User& customer) {
    return {.id = restoreId(customer), .title = customer.fullName(), .detail = customer.phones(),
            .date = restoreDate(customer), .dateInUtc = inUtc(customer.modifiedDate)};
}

RecordRow rowOf(const model::Bill& bill) {
    return {.id = restoreId(bill),
            .title = bill.billNumber ? std::to_string(*bill.billNumber) : restoreId(bill),
            .amount = bill.payable().toDouble(),
            .date = restoreDate(bill),
            .dateInUtc = inUtc(bill.modifiedDate),
            .numbered = bool(bill.billNumber)};
}

RecordRow rowOf(const model::Ledger& ledger) {
    return {.id = restoreId(ledger), .title = ledger.customerFullName(), .amount = ledger.payable().toDouble(),
            .date = restoreDate(ledger), .dateInUtc = inUtc(ledger.modifiedDate)};
}

RecordRow rowOf(const model::Payment& payment) {
    return {.id = restoreId(payment),
            .title = payment.description.value_or(std::string()),
            .amount = payment.amount.value_or(model::Number()).toDouble(),
            .date = restoreDate(payment),
            .dateInUtc = inUtc(payment.deliveryDate)};
}

RecordRow rowOf(const model::NoteDorv& note) { return {.id = restoreId(note), .date = restoreDate(note)}; }

// Calls `use` with the document's list of the kind.
template <class Document, class Use>
decltype(auto) withList(Document& document, RestoreKind kind, Use&& use) {
    // The lists hold different types, so `use` is compiled for each of them and has to return the
    // same type for each, as the return type is deduced once.
    switch (kind) {
        case RestoreKind::wares: return use(document.wares);
        case RestoreKind::customers: return use(document.customers);
        case RestoreKind::bills: return use(document.bills);
        case RestoreKind::ledgers: return use(document.ledgers);
        case RestoreKind::expenses: return use(document.expenses);
        case RestoreKind::notes: break;
    }
    return use(document.notes);
}

std::size_t sizeOf(const model::DatabaseDorv& document, RestoreKind kind) {
    return withList(document, kind, [](const auto& list) { return list ? list->size() : 0; });
}

// The kind whose records a list of the document holds: the older "credits" hold book accounts.
RestoreKind kindOfList(const std::string& key) {
    // A key not named here counts as wares, so a new kind of list needs a line of its own, or its
    // records are looked for among the wares.
    if (key == "customers") return RestoreKind::customers;
    if (key == "bills") return RestoreKind::bills;
    if (key == "ledgers" || key == "credits") return RestoreKind::ledgers;
    if (key == "expenses") return RestoreKind::expenses;
    if (key == "notes") return RestoreKind::notes;
    return RestoreKind::wares;
}

// The list, of those read apart, whose records the document gives for the
// kind: its book accounts are its "ledgers" when it has them as a list, else
// its "credits", as the document's reader takes them. None when the list was
// read with the rest of the document.
std::string listOf(RestoreKind kind, const std::vector<std::string>& listsApart) {
    // Indexed by RestoreKind, so the order must follow the enum's.
    static constexpr std::array<const char*, kRestoreKinds> kKeys{"wares", "customers", "bills", "ledgers", "expenses",
                                                                  "notes"};
    const auto apart = [&](const std::string& key) {
        return std::find(listsApart.begin(), listsApart.end(), key) != listsApart.end();
    };
    const std::string key = kKeys[std::size_t(kind)];
    if (apart(key)) return key;
    if (kind == RestoreKind::ledgers && apart("credits")) return "credits";
    return {};
}

// What was kept of each stretch read apart, by list and place, with how
// many records the stretch held; heard from several threads.
template <class Piece>
class HeardStretches {
public:
    void put(const ListStretch& stretch, std::size_t records, Piece piece) {
        const std::lock_guard lock(mutex_);
        // Filed by index, not by time of arrival: stretches that finish as 2, 0, 1 are still
        // walked as 0, 1, 2.
        lists_[stretch.key][stretch.index] = {records, std::move(piece)};
    }

    // The list's pieces, in order; their counts stay.
    std::vector<Piece> take(const std::string& list) {
        const std::lock_guard lock(mutex_);
        std::vector<Piece> pieces;
        // Only the pieces are moved out, so layout() works before and after this. A second take of
        // the same list would find moved-from pieces: take each list once.
        for (auto& [index, heard] : lists_[list]) pieces.push_back(std::move(heard.piece));
        return pieces;
    }

    // The kind's layout, read from `list` (of those read apart, or none) and the rest.
    KindLayout layout(const std::string& list, std::size_t rest) {
        const std::lock_guard lock(mutex_);
        KindLayout layout{list, {}, rest};
        // stretches[i] is the count of stretch i as long as the indexes run from 0 without a gap;
        // readChosenRecords looks them up that way.
        if (!list.empty())
            for (const auto& [index, heard] : lists_[list]) layout.stretches.push_back(heard.records);
        return layout;
    }

private:
    struct Heard {
        std::size_t records = 0;
        Piece piece;
    };
    std::mutex mutex_;
    std::map<std::string, std::map<std::size_t, Heard>> lists_;
};

template <class T>
void appendAll(std::vector<T>& to, std::vector<T>&& from) {
    if (to.empty()) to = std::move(from);
    else to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Keeps the records of a list chosen at their places from `first` on.
template <class T>
void keepChosenFrom(std::optional<std::vector<T>>& list, const std::vector<bool>& chosen, std::size_t first) {
    if (!list) return;
    // Closes the gaps in place: `at` is the record's place among all of its kind, `kept` the next
    // slot to fill. With first 3 and flags 1, 0, 1 at places 3 to 5, the first record stays, the
    // third moves into the second slot, and the slot left over is erased.
    std::size_t at = first, kept = 0;
    for (auto& record : *list) {
        if (at < chosen.size() && chosen[at]) {
            // Until a record is dropped both are the same slot, and moving a record onto itself
            // could empty it.
            if (&(*list)[kept] != &record) (*list)[kept] = std::move(record);
            ++kept;
        }
        ++at;
    }
    list->erase(list->begin() + std::ptrdiff_t(kept), list->end());
}

[[noreturn]] void fileChanged(const QString& path) {
    throw BackupFileChanged(("the backup file changed after it was read: " + path).toStdString());
}

}  // namespace

std::string restoreId(const model::Ware& record) { return record.wareID.value_or(std::string()); }
std::string restoreId(const model::User& record) { return record.userId.value_or(std::string()); }
std::string restoreId(const model::Bill& record) { return record.billId.value_or(std::string()); }
std::string restoreId(const model::Ledger& record) { return record.ledgerId.value_or(std::string()); }
std::string restoreId(const model::Payment& record) { return record.paymentId.value_or(std::string()); }
std::string restoreId(const model::NoteDorv& record) { return record.noteId.value_or(std::string()); }
std::optional<int64_t> restoreDate(const model::Ware& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::User& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::Bill& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::Ledger& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::Payment& record) { return micros(record.deliveryDate); }
std::optional<int64_t> restoreDate(const model::NoteDorv& record) { return micros(record.registrationDate); }

std::vector<RecordRow> rowsOf(const model::DatabaseDorv& document, RestoreKind kind) {
    return withList(document, kind, [](const auto& list) {
        std::vector<RecordRow> rows;
        if (!list) return rows;
        rows.reserve(list->size());
        for (const auto& record : *list) rows.push_back(rowOf(record));
        return rows;
    });
}

FileStamp fileStamp(const QString& path) {
    const QFileInfo file(path);
    // A missing file gets the default stamp, whose size of -1 no existing file has, so a file
    // deleted since its stamp was taken counts as changed.
    if (!file.exists()) return {};
    return {file.size(), file.lastModified().toMSecsSinceEpoch()};
}

void checkUnchanged(const QString& path, const FileStamp& stamp) {
    if (fileStamp(path) != stamp) fileChanged(path);
}

// Starting from `rest` adds it in: stretches of 100 and 40 with a rest of 2 make 142.
std::size_t KindLayout::records() const { return std::accumulate(stretches.begin(), stretches.end(), rest); }

DocumentRows readDocumentRows(const QString& documentPath, const std::function<void(std::vector<RecordRow>)>& waresFirst,
                              const model::BackupLimits& limits, const std::function<void(qint64, qint64)>& progress) {
    HeardStretches<std::vector<RecordRow>> heard;
    DocumentRows out;
    const auto hear = [&](const ListStretch& stretch, model::DatabaseDorv part) {
        auto rows = rowsOf(part, kindOfList(stretch.key));
        const std::size_t records = rows.size();
        heard.put(stretch, records, std::move(rows));
    };
    const auto waresRead = [&] {
        if (!waresFirst) return;
        std::vector<RecordRow> wares;
        for (auto& piece : heard.take("wares")) appendAll(wares, std::move(piece));
        waresFirst(std::move(wares));
        out.waresAhead = true;
    };
    DocumentApart read = readBackupDocumentApart(documentPath, hear, waresRead, limits, progress);
    for (std::size_t k = 0; k < kRestoreKinds; ++k) {
        const auto kind = RestoreKind(k);
        const std::string list = listOf(kind, read.listsApart);
        auto rest = rowsOf(read.rest, kind);
        // Filled before the wares are skipped, since readChosenRecords needs their counts even
        // when their rows went ahead.
        out.layout[k] = heard.layout(list, rest.size());
        if (kind == RestoreKind::wares && out.waresAhead) continue;
        if (!list.empty())
            for (auto& piece : heard.take(list)) appendAll(out.rows[k], std::move(piece));
        // The rest goes last, and this order sets the places a choice refers to: with stretches of
        // 3 and 2 and a rest of 1, the places are 0 to 2, 3 to 4, then 5.
        appendAll(out.rows[k], std::move(rest));
    }
    return out;
}

model::DatabaseDorv readChosenRecords(const QString& documentPath, const DocumentLayout& layout, const ChosenRows& chosen,
                                      const model::BackupLimits& limits, const std::function<void(qint64, qint64)>& progress) {
    // Each kind needs one flag per record, checked before the file is read. A mismatch comes from
    // the caller, not from a changed file, so it is a plain BackupError.
    for (std::size_t k = 0; k < kRestoreKinds; ++k)
        if (chosen[k].size() != layout[k].records()) throw BackupError("the rows chosen are not those of the document");
    HeardStretches<model::DatabaseDorv> heard;
    model::AlikeValues alike;
    const auto hear = [&](const ListStretch& stretch, model::DatabaseDorv part) {
        const RestoreKind kind = kindOfList(stretch.key);
        // Counted before the unchosen go, because the layout counts the records read, not those
        // kept.
        const std::size_t records = sizeOf(part, kind);
        const KindLayout& expected = layout[std::size_t(kind)];
        // The older "credits" beside "ledgers": read, as the document's reader reads them, but not restored.
        if (stretch.key != expected.list) return heard.put(stretch, records, {});
        // Checked before the sum below, which would run past the end for an index beyond the
        // layout.
        if (stretch.index >= expected.stretches.size() || expected.stretches[stretch.index] != records)
            fileChanged(documentPath);
        // Taken from the layout, not from what was heard, since earlier stretches may still be on
        // their way. With counts 3, 2, 4, stretch 2 begins at place 5 and uses flags 5 to 8.
        const auto first = std::accumulate(expected.stretches.begin(),
                                           expected.stretches.begin() + std::ptrdiff_t(stretch.index), std::size_t(0));
        withList(part, kind, [&](auto& list) { keepChosenFrom(list, chosen[std::size_t(kind)], first); });
        heard.put(stretch, records, std::move(part));
    };
    DocumentApart read = readBackupDocumentApart(documentPath, hear, {}, limits, progress, &alike);
    model::DatabaseDorv kept = std::move(read.rest);
    for (std::size_t k = 0; k < kRestoreKinds; ++k) {
        const auto kind = RestoreKind(k);
        // Catches what the check by stretch cannot: stretches missing at the end, a list of
        // another name, another count in the rest. The rest must be counted before the next line
        // thins it out.
        if (heard.layout(listOf(kind, read.listsApart), sizeOf(kept, kind)) != layout[k]) fileChanged(documentPath);
        // The rest's places start after those of the stretches: with 142 records and a rest of 2,
        // at 140.
        withList(kept, kind, [&](auto& rest) { keepChosenFrom(rest, chosen[k], layout[k].records() - layout[k].rest); });
    }
    for (std::size_t k = 0; k < kRestoreKinds; ++k) {
        const auto kind = RestoreKind(k);
        const std::string list = listOf(kind, read.listsApart);
        if (list.empty()) continue;
        withList(kept, kind, [&](auto& rest) {
            // A list read apart stays present, though empty, when none of its records was chosen.
            if (!rest) rest.emplace();
            std::remove_reference_t<decltype(*rest)> records;
            for (auto& piece : heard.take(list)) withList(piece, kind, [&](auto& part) {
                // `kind` is known only at run time, so this body is compiled for every pairing of
                // two lists, and the test leaves out those of unlike types, which could not be
                // joined. The pair met at run time is of one kind, so it passes.
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(part)>, std::remove_reference_t<decltype(rest)>>)
                    if (part) appendAll(records, std::move(*part));
            });
            appendAll(records, std::move(*rest));
            *rest = std::move(records);
        });
    }
    return kept;
}

model::DatabaseDorv keepChosen(model::DatabaseDorv document, const ChosenRows& chosen) {
    // Each list is whole here, so its places start at 0. The number of flags is not checked:
    // records beyond them are dropped.
    for (std::size_t k = 0; k < kRestoreKinds; ++k)
        withList(document, RestoreKind(k), [&](auto& list) { keepChosenFrom(list, chosen[k], 0); });
    return document;
}

}  // namespace services
