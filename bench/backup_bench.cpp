// Backs up a large generated shop and restores it into an empty and into a
// populated store, with time and peak memory per workload, against the
// floors of the same process: deflating the document alone into a synced
// file, and inflating it.
// The round trip is checked: the same records, each with the same JSON.
// Each restore prints its steps' split; then the selective restore page is
// opened on the same backup over the restored shop.
//
//   backup_bench [--scale FACTOR] [--felt]   FACTOR 0.1 gives a quick run; --felt leaves out the rows a user
//                                            does not wait for (the deflate levels, the ware export)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

#include "backup_shop.h"
#include "restore_page_rows.h"
#include "scale_option.h"
#include "verdicts.h"
#include "ware_export_rows.h"
#include "dorv/dorv_impl.h"
#include "model/backup_document_writer.h"
#include "model/record_adapters.h"
#include "services/backup/backup_restore.h"
#include "services/backup/backup_restorer.h"
#include "services/backup/backup_document_file.h"
#include "services/backup/backup_zip_reader.h"
#include "services/backup/backup_zip_writer.h"
#include "services/box_names.h"


namespace {

using Clock = std::chrono::steady_clock;

// The process's peak resident memory since the last reset, in megabytes.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// What the allocator has handed out and not had back, in megabytes: beside the resident memory, what of it is
// held by live data rather than kept free by the allocator.
double inUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1e6;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

struct Measure {
    double seconds = 0;
    double peakMb = 0;
    double beforeMb = 0;
};

// What a restore's steps took, in seconds.
struct RestoreSplit {
    double unpack = 0, parse = 0, parseCpu = 0, pictures = 0, build = 0, puts = 0, flush = 0, processCpu = 0;

    void print(const char* into) const {
        std::printf("  split %-24s unpack %.2f, parse %.2f (on its thread's CPU %.2f), build %.2f, puts %.2f, flush %.2f, "
                    "pictures %.2f; the process's CPU %.2f\n",
                    into, unpack, parse, parseCpu, build, puts, flush, pictures, processCpu);
    }
};

// The CPU seconds this thread, or the whole process, has run: under load, the part of a wall time that is the
// work's own.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
double threadCpuSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

// Seconds since the last call (or since made).
class Lap {
public:
    double operator()() {
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return seconds;
    }

private:
    Clock::time_point last_ = Clock::now();
};

template <class Work>
Measure measure(Work&& work) {
    // Memory freed by earlier work goes back first, so the peak is this work's.
    malloc_trim(0);
    resetPeak();
    const double before = residentMegabytes();
    const auto start = Clock::now();
    work();
    return {std::chrono::duration<double>(Clock::now() - start).count(), peakMegabytes(), before};
}

struct Shop {
    services::BackupBoxes boxes;
    std::shared_ptr<dorv::ManualExecutor> events;

    Shop(const std::string& folder, std::shared_ptr<dorv::ManualExecutor> executor) : events(std::move(executor)) {
        namespace names = services::box_names;
        auto& root = dorv::Dorv();
        boxes = {root.openBox<model::Bill>(names::kBills, folder),   root.openBox<model::User>(names::kCustomers, folder),
                 root.openBox<model::Ware>(names::kWares, folder),   root.openBox<model::Ledger>(names::kLedgers, folder),
                 root.openBox<model::NoteDorv>(names::kNotes, folder), root.openBox<model::Payment>(names::kExpenses, folder)};
    }
    ~Shop() {
        for (dorv::BoxImpl* box : {&boxes.bills.impl(), &boxes.customers.impl(), &boxes.wares.impl(),
                                   &boxes.ledgers.impl(), &boxes.notes.impl(), &boxes.expenses.impl()})
            box->close();
        events->runAll();
    }
};

// Each record's JSON by box and key, as a 64-bit FNV-1a fingerprint: the round trip is checked without
// holding a second shop in memory.
using Fingerprints = std::map<std::string, uint64_t>;

uint64_t fingerprint(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

template <class T>
void addJson(Fingerprints& out, const dorv::Box<T>& box) {
    for (const auto& key : box.keys()) out[box.name() + "/" + key.toString()] = fingerprint(box.get(key)->toMap().dump());
}

Fingerprints jsonOf(const services::BackupBoxes& b) {
    Fingerprints out;
    addJson(out, b.bills);
    addJson(out, b.customers);
    addJson(out, b.wares);
    addJson(out, b.ledgers);
    addJson(out, b.notes);
    addJson(out, b.expenses);
    return out;
}

// Writes the document and deflates it at a level as the backup's entry does,
// into a file of its own that is synced, as the backup's is, before it is
// done: at the backup's own level, the least a backup can cost.
std::size_t deflateFloor(const model::BackupRecords& records, const QString& path,
                         int level = services::kBackupDeflateLevel) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the floor's file");
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out(1 << 16);
    std::size_t compressed = 0;
    const auto pump = [&](const char* data, std::size_t size, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = static_cast<uInt>(size);
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            const std::size_t made = out.size() - z.avail_out;
            file.write(reinterpret_cast<const char*>(out.data()), qint64(made));
            compressed += made;
        } while (z.avail_out == 0);
    };
    model::writeBackupDocument(records, [&](std::string_view piece) { pump(piece.data(), piece.size(), Z_NO_FLUSH); });
    pump(nullptr, 0, Z_FINISH);
    deflateEnd(&z);
    file.flush();
    if (::fsync(file.handle()) != 0) throw std::runtime_error("cannot sync the floor's file");
    return compressed;
}

// Inflates the backup's document member into nothing: the least a restore can cost.
void inflateFloor(const QString& zipPath) {
    QFile file(zipPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray zip = file.readAll();
    const qsizetype at = zip.indexOf("PK\x03\x04");
    const auto u16 = [&](qsizetype i) { return int(quint8(zip[i])) | int(quint8(zip[i + 1])) << 8; };
    const qsizetype data = at + 30 + u16(at + 26) + u16(at + 28);
    z_stream z{};
    inflateInit2(&z, -MAX_WBITS);
    std::vector<unsigned char> out(1 << 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
    z.avail_in = static_cast<uInt>(zip.size() - data);
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        rc = inflate(&z, Z_NO_FLUSH);
    }
    inflateEnd(&z);
}

void touchPictures(const model::DatabaseDorv& d, const QString& wares, const QString& customers) {
    QDir().mkpath(wares);
    QDir().mkpath(customers);
    for (const auto& w : *d.wares) std::ofstream(*w.imagePath);
    for (const auto& c : *d.customers) std::ofstream(*c.image);
}

constexpr double kPeakLimitMb = 1024;
// The longest a backup may go with its progress standing still, so that the user sees it move, and the
// longest before its first step.
constexpr double kProgressStillMs = 1000;
constexpr double kFirstProgressMs = 500;
// A step the user sees: the backup page's bar, 550 pixels wide in the window's first size, moves a pixel every
// five-hundredth of the records. A record written between two pixels moves nothing on the screen.
constexpr std::size_t kVisibleSteps = 500;
constexpr std::size_t kExportedWares = 10000;
constexpr int kBackupRuns = 5;

// A row with its targets judged: the time limit, the peak memory, and (for
// the backup) the floor times the allowed factor. True when all are met.
bool row(const char* name, const Measure& m, double reference, double limitS, double floorFactor = 0) {
    const std::string time = bench::verdict(limitS / m.seconds) + " of " + std::to_string(int(limitS)) + " s";
    const std::string peak = bench::verdict(kPeakLimitMb / m.peakMb) + " of 1 GB";
    std::string floor;
    if (floorFactor > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "; %s of %.2fx the floor", bench::verdict(reference * floorFactor / m.seconds).c_str(),
                      floorFactor);
        floor = text;
    }
    std::printf("%-40s %9.2f %9.2f %7.1fx %9.0f %9.0f   %s; %s%s\n", name, m.seconds, reference, m.seconds / reference,
                m.beforeMb, m.peakMb, time.c_str(), peak.c_str(), floor.c_str());
    return m.seconds <= limitS && m.peakMb < kPeakLimitMb && (floorFactor <= 0 || m.seconds <= reference * floorFactor);
}

}  // namespace

int main(int argc, char** argv) {
    bool felt = false;
    if (argc > 1 && std::string(argv[argc - 1]) == "--felt") {
        felt = true;
        --argc;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::flushEachLine();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    bench::printMachineLoad("start");
    const generated_shop::ShopSize size = generated_shop::ShopSize().scaled(parseScale(argc, argv, "backup_bench", 4));
    QTemporaryDir folder(QDir::tempPath() + "/backup-bench-XXXXXX");
    if (!folder.isValid()) return 1;
    auto events = std::make_shared<dorv::ManualExecutor>();
    dorv::Dorv().init(events);
    model::registerRecordAdapters(dorv::Dorv());
    const services::PictureFolders pictures{folder.filePath("pictures/wares"), folder.filePath("pictures/customers")};
    const QString backup = folder.filePath("out/tarvo-database.tbrm");
    try {
        std::cerr << "Generating " << size.wares << " wares, " << size.bills << " bills, " << size.ledgers
                  << " book accounts in " << folder.path().toStdString() << "\n";
        Measure write, floorWrite, floorRead, intoEmpty, intoPopulated;
        RestoreSplit emptySplit, populatedSplit;
        std::size_t records = 0, compressed = 0, progressSteps = 0;
        double longestStillMs = 0, firstProgressMs = -1;
        std::pair<double, double> backupRatios;  // the lowest and highest of the runs
        Fingerprints expected;
        std::vector<std::pair<double, std::size_t>> levels;  // seconds and bytes at deflate levels 1 to 6
        {
            {
                Shop made(folder.filePath("source").toStdString(), events);
                model::DatabaseDorv shop = generated_shop::generateShop(size, pictures.wares.toStdString(),
                                                                              pictures.customers.toStdString());
                touchPictures(shop, pictures.wares, pictures.customers);
                services::putDocument(std::move(shop), made.boxes);
                events->runAll();
            }
            // Opened again: the application backs up the records it read from the files, not records just made.
            Shop source(folder.filePath("source").toStdString(), events);
            records = source.boxes.snapshot().size();
            // The progress the backup reports as it writes, in the steps the user sees: the first, and the longest
            // stretch standing still, the slowest of the runs.
            Clock::time_point began{}, last{};
            double firstMs = -1;
            const services::BackupProgress progress = [&](std::size_t done, std::size_t total) {
                if (done > total || done * kVisibleSteps / total == progressSteps) return;
                progressSteps = done * kVisibleSteps / total;
                const auto now = Clock::now();
                if (firstMs < 0) firstMs = std::chrono::duration<double, std::milli>(now - began).count();
                longestStillMs = std::max(longestStillMs, std::chrono::duration<double, std::milli>(now - last).count());
                last = now;
            };
            // The backup and its floor run by turns, several times: the disk's writing back of the run before
            // weighs on the one after, and one pair alone turns the verdict either way. The verdict is the median
            // run's.
            const QString floorFile = folder.filePath("out/floor.deflated");
            std::vector<std::pair<Measure, Measure>> runs;  // the backup and its floor
            for (int run = 0; run < kBackupRuns; ++run) {
                progressSteps = 0;
                firstMs = -1;
                const Measure written = measure([&] {
                    began = last = Clock::now();
                    services::writeBackupZip(backup, source.boxes.snapshot(), {}, progress);
                    longestStillMs =
                        std::max(longestStillMs, std::chrono::duration<double, std::milli>(Clock::now() - last).count());
                });
                firstProgressMs = std::max(firstProgressMs, firstMs);
                runs.emplace_back(written, measure([&] { compressed = deflateFloor(source.boxes.snapshot(), floorFile); }));
            }
            const auto ratio = [](const std::pair<Measure, Measure>& run) { return run.first.seconds / run.second.seconds; };
            std::sort(runs.begin(), runs.end(), [&](const auto& a, const auto& b) { return ratio(a) < ratio(b); });
            std::tie(write, floorWrite) = runs[runs.size() / 2];
            for (const auto& run : runs) write.peakMb = std::max(write.peakMb, run.first.peakMb);
            backupRatios = {ratio(runs.front()), ratio(runs.back())};
            for (int level = 1; level <= (felt ? 0 : 6); ++level) {
                std::size_t bytes = 0;
                const double seconds =
                    measure([&] { bytes = deflateFloor(source.boxes.snapshot(), floorFile, level); }).seconds;
                levels.emplace_back(seconds, bytes);
            }
            expected = jsonOf(source.boxes);
        }
        floorRead = measure([&] { inflateFloor(backup); });
        // Between the two shops, while no ware box is open.
        const bool exportMet = felt || backup_bench::runWareExportRow(kExportedWares, *events);

        // The restores run as the application runs them: the one store open, nothing else held.
        std::optional<Shop> restored(std::in_place, folder.filePath("restored").toStdString(), events);
        const auto restoreInto = [&](services::BackupBoxes& boxes, RestoreSplit& split) {
            QTemporaryDir unpacked;
            const double processCpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            Lap lap;
            services::PreparedRestore prepared;
            prepared.files = services::extractBackup(backup, unpacked.path(), services::ExtractScope::everything);
            split.unpack = lap();
            const double cpuBefore = threadCpuSeconds();
            prepared.document = services::readBackupDocumentFile(*prepared.files.documentPath);
            split.parseCpu = threadCpuSeconds() - cpuBefore;
            split.parse = lap();
            // The pictures as the application brings them in: the folders walked once, for the document's
            // records before the puts and for the stored ones after them.
            services::bringInPictures(prepared.files, pictures.wares, pictures.customers);
            services::PicturesInFolders pictureIndex(pictures.wares, pictures.customers);
            services::rebaseDocumentPictures(*prepared.document, pictureIndex);
            split.pictures = lap();
            services::DocumentBatches batches(std::move(*prepared.document), boxes);
            split.build = lap();
            batches.put();
            split.puts = lap();
            services::rebasePicturePaths(boxes, pictureIndex);
            split.pictures += lap();
            events->runAll();
            split.flush = lap();
            split.processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore;
        };
        intoEmpty = measure([&] { restoreInto(restored->boxes, emptySplit); });
        const Fingerprints got = jsonOf(restored->boxes);
        const bool same = got == expected;
        if (!same) {
            std::size_t differ = 0;
            for (const auto& [key, print] : expected)
                if (auto it = got.find(key); it == got.end() || it->second != print) {
                    if (differ++ == 0) std::cerr << "first differing record: " << key << "\n";
                }
            std::cerr << differ << " of " << expected.size() << " records differ; " << got.size() << " restored\n";
        }
        intoPopulated = measure([&] { restoreInto(restored->boxes, populatedSplit); });
        // What the process keeps once a restore is done, against the same shop opened afresh.
        malloc_trim(0);
        const double keptMb = residentMegabytes(), keptInUseMb = inUseMegabytes();
        restored.reset();
        malloc_trim(0);
        restored.emplace(folder.filePath("restored").toStdString(), events);
        events->runAll();
        malloc_trim(0);
        const double freshMb = residentMegabytes(), freshInUseMb = inUseMegabytes();

        std::printf("Backup of a generated shop: %zu records, backup file %.1f MB (deflate floor %.1f MB)\n\n",
                    records, double(QFile(backup).size()) / 1e6, double(compressed) / 1e6);
        std::printf("%-40s %9s %9s %8s %9s %9s   %s\n", "workload", "time (s)", "floor (s)", "ratio", "RSS (MB)",
                    "peak (MB)", "target");
        bool met = row("data-only backup (the median run)", write, floorWrite.seconds, 5, 1.05);
        std::printf("  %d runs, each with its floor after it: %.2fx to %.2fx the floor; peak memory the highest of them\n",
                    kBackupRuns, backupRatios.first, backupRatios.second);
        std::printf("  its progress: %zu steps a user sees (a pixel of the page's bar each); the first after %.0f ms: %s of "
                    "%.0f ms; the longest standing still %.0f ms: %s of %.0f ms\n",
                    progressSteps, firstProgressMs, bench::verdict(kFirstProgressMs / firstProgressMs).c_str(),
                    kFirstProgressMs, longestStillMs, bench::verdict(kProgressStillMs / longestStillMs).c_str(),
                    kProgressStillMs);
        met = met && firstProgressMs >= 0 && firstProgressMs <= kFirstProgressMs && longestStillMs <= kProgressStillMs;
        met = row("full restore into an empty store", intoEmpty, floorRead.seconds, 10) && met;
        met = row("full restore into a populated store", intoPopulated, floorRead.seconds, 10) && met;
        std::printf("  the process keeps %.0f MB after the restore (%.0f MB in use), %.0f MB with the same shop opened afresh "
                    "(%.0f MB in use): %s of 1.1x\n",
                    keptMb, keptInUseMb, freshMb, freshInUseMb, bench::verdict(1.1 * freshMb / keptMb).c_str());
        met = keptMb <= 1.1 * freshMb && met;
        emptySplit.print("into an empty store");
        populatedSplit.print("into a populated store");
        std::printf("\nfloors: deflating the document into a synced file %.2f s, inflating it %.2f s\n", floorWrite.seconds,
                    floorRead.seconds);
        if (!levels.empty())
            std::printf("\nthe document written and deflated at each level (the backup's is %d):\n",
                        services::kBackupDeflateLevel);
        for (std::size_t i = 0; i < levels.size(); ++i)
            std::printf("  level %zu  %6.2f s  %8.1f MB  %.2fx the size at level 6\n", i + 1, levels[i].first,
                        double(levels[i].second) / 1e6, double(levels[i].second) / double(levels.back().second));
        std::printf("round trip: %s\n", same ? "same records, same JSON per record" : "RECORDS DIFFER");
        met = backup_bench::runRestorePageRows(backup) && exportMet && met;
        bench::printMachineLoad("end");
        return same && met ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "backup_bench: " << e.what() << "\n";
        return 1;
    }
}
