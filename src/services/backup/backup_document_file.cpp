#include "backup_document_file.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <istream>
#include <vector>

#include "file_stretch.h"
#include "model/backup_document_outline.h"
#include "model/backup_document_reader.h"
#include "model/record_error.h"

namespace services {

namespace {

model::DatabaseDorv readStretch(QFile& file, const model::BackupLimits& limits,
                                const std::function<void(qint64, qint64)>* progress, qint64 from, qint64 to,
                                std::string before = {}, std::string after = {},
                                const model::ListReadAhead* ahead = nullptr,
                                std::atomic<std::size_t>* sharedCount = nullptr) {
    FileStretch buffer(file, progress, from, to, std::move(before), std::move(after));
    std::istream in(&buffer);
    in.exceptions(std::istream::badbit);
    return model::readBackupDocument(in, limits, ahead, sharedCount);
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

constexpr const char* kWaresKey = "wares";

// A list's elements, without its brackets, cut at its cuts into about
// `parts` stretches of whole elements.
std::vector<std::pair<qint64, qint64>> stretchesOf(const model::OutlineEntry& list, std::size_t parts) {
    std::vector<std::pair<qint64, qint64>> stretches;
    const std::size_t step = (list.cuts.size() + parts) / parts;
    qint64 from = qint64(list.begin) + 1;
    for (std::size_t i = step - 1; i < list.cuts.size(); i += step) {
        stretches.emplace_back(from, qint64(list.cuts[i]));
        from = qint64(list.cuts[i]) + 1;
    }
    stretches.emplace_back(from, qint64(list.end) - 1);
    return stretches;
}

// The wares of a stretch of the list, read as the document would read them,
// at the depth they have there, so that they are held to the same nesting
// limit; the stretches count the list's records together.
std::vector<model::Ware> waresIn(const QString& path, const model::BackupLimits& limits, std::pair<qint64, qint64> stretch,
                                 std::atomic<std::size_t>& counted) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) cannotRead(file);
    const std::string opening = std::string("{\"") + kWaresKey + "\":[";
    return std::move(*readStretch(file, limits, nullptr, stretch.first, stretch.second, opening, "]}", nullptr, &counted).wares);
}

// Reads the document's one list of wares alone, its stretches side by side,
// and hands it over. None when there is no such list, or when it fails: the
// document's own read then tells its first failure.
std::optional<model::ListReadAhead> readWaresAhead(QFile& file, const model::BackupLimits& limits,
                                                   const WaresFirst& waresFirst) {
    const auto entries = outlineOf(file);
    const auto list = entries ? model::DocumentOutline::list(*entries, kWaresKey) : std::nullopt;
    if (!list) return std::nullopt;
    // Each stretch is read on two threads: its text parsed on one, its records made on the other.
    const auto stretches = stretchesOf(*list, std::size_t(std::clamp(QThread::idealThreadCount() / 2, 1, 4)));
    std::vector<std::vector<model::Ware>> parts(stretches.size());
    std::vector<std::exception_ptr> failures(stretches.size());
    std::atomic<std::size_t> counted{0};
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 1; i < stretches.size(); ++i)
            readers.emplace_back([&, i] {
                try {
                    parts[i] = waresIn(file.fileName(), limits, stretches[i], counted);
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            });
        try {
            parts[0] = waresIn(file.fileName(), limits, stretches[0], counted);
        } catch (...) {
            failures[0] = std::current_exception();
        }
    }
    for (const auto& failure : failures) {
        if (!failure) continue;
        try {
            std::rethrow_exception(failure);
        } catch (const model::RecordError&) {
            return std::nullopt;
        }
    }
    std::vector<model::Ware> wares;
    std::size_t total = 0;
    for (const auto& part : parts) total += part.size();
    wares.reserve(total);
    for (auto& part : parts) {
        for (auto& ware : part) wares.push_back(std::move(ware));
        part = {};
    }
    model::ListReadAhead ahead{kWaresKey, wares.size()};
    waresFirst(std::move(wares));
    return ahead;
}

}  // namespace

model::DatabaseDorv readBackupDocumentFile(const QString& path, const model::BackupLimits& limits,
                                           const std::function<void(qint64, qint64)>& progress,
                                           const WaresFirst& waresFirst) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) cannotRead(file);
    const auto ahead = waresFirst ? readWaresAhead(file, limits, waresFirst) : std::nullopt;
    model::DatabaseDorv document = readStretch(file, limits, &progress, 0, file.size(), {}, {}, ahead ? &*ahead : nullptr);
    if (ahead) document.wares.reset();
    return document;
}

}  // namespace services
