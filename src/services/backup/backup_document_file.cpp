#include "backup_document_file.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <istream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "backup_error.h"
#include "file_stretch.h"
#include "model/alike_values.h"
#include "model/backup_document_outline.h"
#include "model/backup_document_reader.h"
#include "model/record_error.h"
#include "services/regular_file.h"

namespace services {

namespace {

constexpr const char* kWaresKey = "wares";

void openToRead(QFile& file, const QString& path) {
    QString why;
    if (!openRegularFile(file, path, &why))
        failBackup(QStringLiteral("cannot read %1: %2").arg(path, why), BackupError::Fault::unreadable);
}

std::optional<std::vector<model::OutlineEntry>> outlineOf(QFile& file) {
    if (!file.seek(0)) cannotRead(file);
    model::DocumentOutline outline;
    std::vector<char> chunk(1 << 20);
    for (;;) {
        const qint64 n = file.read(chunk.data(), qint64(chunk.size()));
        if (n < 0) cannotRead(file);
        if (n == 0) break;
        outline.feed({chunk.data(), std::size_t(n)});
    }
    return outline.entries();
}

// The document's lists, each given once, where they stand in its text.
std::vector<model::OutlineEntry> listsOf(const std::vector<model::OutlineEntry>& entries) {
    std::vector<model::OutlineEntry> lists;
    for (const auto key : model::kBackupListKeys)
        if (auto list = model::DocumentOutline::list(entries, key)) lists.push_back(std::move(*list));
    return lists;
}

// A list's elements, without its brackets, cut at each of its cuts into
// stretches of whole elements.
std::vector<std::pair<qint64, qint64>> stretchesOf(const model::OutlineEntry& list) {
    std::vector<std::pair<qint64, qint64>> stretches;
    qint64 from = qint64(list.begin) + 1;
    for (const auto cut : list.cuts) {
        stretches.emplace_back(from, qint64(cut));
        from = qint64(cut) + 1;
    }
    stretches.emplace_back(from, qint64(list.end) - 1);
    return stretches;
}

std::size_t recordsIn(const model::DatabaseDorv& d) {
    const auto size = [](const auto& list) { return list ? list->size() : 0; };
    return size(d.customers) + size(d.wares) + size(d.ledgers) + size(d.bills) + size(d.notes) + size(d.expenses);
}

// One stretch of a list to read.
struct StretchJob {
    std::size_t list;  // of the lists read
    std::size_t index;  // among the list's stretches
    std::pair<qint64, qint64> span;
};

// Reads the given lists of the document apart from it, their stretches side
// by side on every core, each stretch as the document would read it, at the
// depth it has there, so that it is held to the same limits; the stretches
// of one list count its records together; with `alike`, their records share
// their alike values through it as they are built. None when any stretch
// fails (the
// document's own read then tells its first failure), or when a list cut
// into stretches has one without an element, which the document's own
// syntax would not allow ("[,{}]"). With `heard`, each stretch goes there
// instead, as soon as it is read, and the lists come back empty.
std::optional<model::ListsReadAhead> readListsApart(const QString& path, const std::vector<model::OutlineEntry>& lists,
                                                    const model::BackupLimits& limits, ReadProgress& progress,
                                                    model::AlikeValues* alike, const StretchHeard& heard = {}) {
    std::vector<StretchJob> jobs;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto spans = stretchesOf(lists[i]);
        for (std::size_t at = 0; at < spans.size(); ++at) jobs.push_back({i, at, spans[at]});
    }
    std::vector<model::DatabaseDorv> parts(jobs.size());
    std::vector<std::size_t> records(jobs.size());
    std::vector<std::exception_ptr> failures(jobs.size());
    std::vector<std::atomic<std::size_t>> counted(lists.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        std::optional<model::AlikeValues::Reading> sharing;
        if (alike) sharing.emplace(*alike);
        QFile file;
        for (std::size_t at = next++; at < jobs.size() && !failed; at = next++) {
            const StretchJob& job = jobs[at];
            try {
                if (!file.isOpen()) openToRead(file, path);
                const std::string& key = lists[job.list].key;
                FileStretch text(file, &progress,
                                 {StreamPiece::ofText("{\"" + key + "\":["), {job.span.first, job.span.second, {}},
                                  StreamPiece::ofText("]}")});
                std::istream in(&text);
                in.exceptions(std::istream::badbit);
                parts[at] = model::readBackupStretch(in, limits, counted[job.list]);
                records[at] = recordsIn(parts[at]);
                if (heard) heard({key, job.index}, std::exchange(parts[at], {}));
            } catch (...) {
                failures[at] = std::current_exception();
                failed = true;
            }
        }
    };
    {
        const std::size_t threads = std::min<std::size_t>(std::size_t(std::max(1, QThread::idealThreadCount())), jobs.size());
        std::vector<std::jthread> readers;
        for (std::size_t i = 1; i < threads; ++i) readers.emplace_back(work);
        work();
    }
    for (const auto& failure : failures) {
        if (!failure) continue;
        try {
            std::rethrow_exception(failure);
        } catch (const model::RecordError&) {
            return std::nullopt;
        }
    }
    model::ListsReadAhead ahead;
    for (std::size_t at = 0; at < jobs.size(); ++at) {
        const auto& list = lists[jobs[at].list];
        if (!list.cuts.empty() && records[at] == 0) return std::nullopt;
        ahead[list.key].push_back(std::move(parts[at]));
    }
    return ahead;
}

// The document's text with each of `apart` standing as an empty list.
std::vector<StreamPiece> withoutLists(std::vector<model::OutlineEntry> apart, qint64 size) {
    std::sort(apart.begin(), apart.end(), [](const auto& a, const auto& b) { return a.begin < b.begin; });
    std::vector<StreamPiece> pieces;
    qint64 from = 0;
    for (const auto& list : apart) {
        pieces.push_back({from, qint64(list.begin), {}});
        pieces.push_back(StreamPiece::ofText("[]"));
        from = qint64(list.end);
    }
    pieces.push_back({from, size, {}});
    return pieces;
}

// With `alike`, the records share their alike values through it.
model::DatabaseDorv readPieces(QFile& file, const model::BackupLimits& limits, ReadProgress& progress,
                               std::vector<StreamPiece> pieces, model::AlikeValues* alike,
                               model::ListsReadAhead* ahead = nullptr) {
    std::optional<model::AlikeValues::Reading> sharing;
    if (alike) sharing.emplace(*alike);
    FileStretch buffer(file, &progress, std::move(pieces));
    std::istream in(&buffer);
    in.exceptions(std::istream::badbit);
    return model::readBackupDocument(in, limits, ahead);
}

// The wares of the stretches of their list, in order.
std::vector<model::Ware> waresOf(std::vector<model::DatabaseDorv>& parts) {
    std::vector<model::Ware> wares;
    std::size_t total = 0;
    for (const auto& part : parts) total += part.wares->size();
    wares.reserve(total);
    for (auto& part : parts) {
        for (auto& ware : *part.wares) wares.push_back(std::move(ware));
        part = {};
    }
    return wares;
}

// The lists read apart, then the rest of the document with them standing in
// it as empty lists; none when anything fails, the document's own read then
// telling its first failure. With `waresFirst`, the wares are read and
// handed over before the other lists, and the document comes without them.
// Every record shares its alike values through `alike`.
std::optional<model::DatabaseDorv> readApart(QFile& file, const QString& path, const model::BackupLimits& limits,
                                             ReadProgress& progress, const WaresFirst& waresFirst, bool& waresWent,
                                             model::AlikeValues& alike) {
    const auto entries = outlineOf(file);
    if (!entries) return std::nullopt;
    std::vector<model::OutlineEntry> lists = listsOf(*entries);
    const auto wares = std::find_if(lists.begin(), lists.end(), [](const auto& list) { return list.key == kWaresKey; });
    std::vector<model::OutlineEntry> apart = lists;
    if (waresFirst && wares != lists.end()) {
        auto read = readListsApart(path, {*wares}, limits, progress, &alike);
        if (!read) return std::nullopt;
        waresFirst(waresOf(read->at(kWaresKey)));
        waresWent = true;
        lists.erase(wares);
    }
    auto ahead = readListsApart(path, lists, limits, progress, &alike);
    if (!ahead) return std::nullopt;
    try {
        auto document = readPieces(file, limits, progress, withoutLists(std::move(apart), file.size()), &alike, &*ahead);
        if (waresWent) document.wares.reset();
        return document;
    } catch (const model::RecordError&) {
        return std::nullopt;
    }
}

}  // namespace

DocumentApart readBackupDocumentApart(const QString& path, const StretchHeard& heard, const std::function<void()>& waresRead,
                                      const model::BackupLimits& limits,
                                      const std::function<void(qint64, qint64)>& progress, model::AlikeValues* alike) {
    QFile file;
    openToRead(file, path);
    {
        ReadProgress read(progress, file.size());
        if (const auto entries = outlineOf(file)) {
            std::vector<model::OutlineEntry> lists = listsOf(*entries);
            const auto wares = std::find_if(lists.begin(), lists.end(), [](const auto& list) { return list.key == kWaresKey; });
            // The wares first, whole, then the other lists side by side.
            std::vector<model::OutlineEntry> first, then;
            for (auto at = lists.begin(); at != lists.end(); ++at) (at == wares ? first : then).push_back(*at);
            bool apart = readListsApart(path, first, limits, read, alike, heard).has_value();
            if (apart && waresRead) waresRead();
            apart = apart && readListsApart(path, then, limits, read, alike, heard).has_value();
            if (apart) {
                try {
                    DocumentApart done{readPieces(file, limits, read, withoutLists(lists, file.size()), alike), {}};
                    for (const auto& list : lists) done.listsApart.push_back(list.key);
                    return done;
                } catch (const model::RecordError&) {
                }
            }
        }
    }
    ReadProgress read(progress, file.size());
    return {readPieces(file, limits, read, {{0, file.size(), {}}}, alike), {}};
}

model::DatabaseDorv readBackupDocumentFile(const QString& path, const model::BackupLimits& limits,
                                           const std::function<void(qint64, qint64)>& progress,
                                           const WaresFirst& waresFirst) {
    QFile file;
    openToRead(file, path);
    bool waresWent = false;
    {
        model::AlikeValues alike;
        ReadProgress read(progress, file.size());
        if (auto document = readApart(file, path, limits, read, waresFirst, waresWent, alike))
            return std::move(*document);
    }
    // Read whole, it fails where it first goes wrong and says so as it would alone.
    model::AlikeValues alike;
    ReadProgress read(progress, file.size());
    model::DatabaseDorv document = readPieces(file, limits, read, {{0, file.size(), {}}}, &alike);
    if (waresWent) document.wares.reset();
    return document;
}

}  // namespace services
