// Hostile backup documents and ware lists, read as a restore and an import
// read them: each row's peak memory above the process's own before it, and
// why it was refused, against the limit of 300 MB (twice the bound of one
// record for a backup's record of millions of values), beside the same good
// document read without what makes it hostile; then files of records as
// small as their readers take, each list at its bound and all of them in one
// file, restored into a store, against 1 GB.
//   hostile_bench [--gib N]   N gigabytes of blanks (1 by default)
#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "dorv/dorv_impl.h"
#include "dorv/executor.h"
#include "model/backup_limits.h"
#include "model/backup_refusal.h"
#include "model/database_dorv.h"
#include "model/iso_date.h"
#include "model/json_text_guard.h"
#include "model/record_adapters.h"
#include "model/record_error.h"
#include "model/ware_list_document.h"
#include "services/backup/backup_document_file.h"
#include "services/backup/backup_restore.h"
#include "services/backup/backup_restorer.h"
#include "services/box_table.h"
#include "services/backup/file_stretch.h"
#include "verdicts.h"

namespace {

constexpr double kAboveLimitMb = 300;

double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + std::string(field).size(), nullptr) / 1024.0;
    return 0;
}

struct Measure {
    double seconds = 0;
    double aboveMb = 0;  // the peak above the resident memory before
    std::string outcome;
};

Measure measure(const std::function<std::string()>& work) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusMegabytes("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    std::string outcome;
    try {
        outcome = work();
    } catch (const model::RecordError& error) {
        outcome = std::string("refused: ") + error.what();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, statusMegabytes("VmHWM:") - before, outcome.substr(0, 90)};
}

model::Ware ware(int i) {
    model::Ware w;
    w.wareName = "کالای " + std::to_string(i);
    w.unit = "عدد";
    w.category = "گروه " + std::to_string(i % 20);
    w.description = std::string(200, 'd');
    w.cost = 1000 + i;
    w.sale = 1500 + i;
    w.quantity = 3.0;
    w.date = model::now();
    w.wareID = "w-" + std::to_string(i);
    return w;
}

// Appends `filler` `times` over, without holding its repeats.
void appendRepeated(QFile& file, const std::string& filler, qint64 times) {
    if (times <= 0) return;
    const qint64 perChunk = std::max<qint64>(1, (qint64(1) << 20) / qint64(filler.size()));
    std::string chunk;
    for (qint64 i = 0; i < perChunk; ++i) chunk += filler;
    for (qint64 left = times; left > 0; left -= perChunk)
        file.write(chunk.data(), std::min(left, perChunk) * qint64(filler.size()));
}

// Writes the file afresh with `fill`.
void writeFile(const QString& path, const std::function<void(QFile&)>& fill) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + path.toStdString());
    fill(file);
}

// Writes `head`, `filler` `times` over, then `tail`.
void writeFile(const QString& path, const std::string& head, const std::string& filler, qint64 times,
               const std::string& tail) {
    writeFile(path, [&](QFile& file) {
        file.write(head.data(), qint64(head.size()));
        appendRepeated(file, filler, times);
        file.write(tail.data(), qint64(tail.size()));
    });
}
void writeFile(const QString& path, const std::string& text) { writeFile(path, text, {}, 0, {}); }

std::string waresRead(std::size_t n) { return "read " + std::to_string(n) + " wares"; }

// A restore of a file at a list's bound, read and put into a fresh store as
// the application restores it: the store keeps what is put, so the records
// themselves count, against 1 GB.
constexpr double kAtTheBoundLimitMb = 1000;

std::function<std::string()> restoreIntoStore(const QString& path, std::shared_ptr<dorv::ManualExecutor> events) {
    return [path, events] {
        QTemporaryDir store;
        const std::string dir = store.path().toStdString();
        const auto open = [&](auto kind) { return dorv::Dorv().openBox<typename decltype(kind)::Record>(kind.name, dir); };
        services::BackupBoxes boxes{open(services::kBillBox), open(services::kCustomerBox), open(services::kWareBox),
                                    open(services::kLedgerBox), open(services::kNoteBox), open(services::kExpenseBox)};
        const auto closeAll = qScopeGuard([&] {
            for (dorv::BoxImpl* box : {&boxes.bills.impl(), &boxes.customers.impl(), &boxes.wares.impl(),
                                       &boxes.ledgers.impl(), &boxes.notes.impl(), &boxes.expenses.impl()})
                box->close();
            events->runAll();
        });
        services::PreparedRestore prepared = services::prepareRestore(path, store.path(), services::ExtractScope::everything);
        services::DocumentBatches(std::move(*prepared.document), boxes).put();
        events->runAll();
        return "put " + std::to_string(boxes.wares.length() + boxes.bills.length() + boxes.expenses.length() +
                                       boxes.customers.length() + boxes.ledgers.length() + boxes.notes.length()) +
               " records";
    };
}

bool row(const char* name, const Measure& m, const Measure& reference, double limitMb = kAboveLimitMb) {
    std::printf("%-52s %8.2f %10.0f %10.0f   %s of %.0f MB above; %s\n", name, m.seconds, m.aboveMb, reference.aboveMb,
                bench::verdict(limitMb / std::max(m.aboveMb, 1.0)).c_str(), limitMb, m.outcome.c_str());
    return m.aboveMb < limitMb;
}

// A list at its bound, of records as small as their reader takes.
struct AtTheBound {
    const char* name;
    const char* list;
    std::string record;

    std::size_t bound() const { return model::BackupLimits().records.of(list); }
    // "wares":[...]
    void append(QFile& file) const {
        const std::string head = std::string("\"") + list + "\":[";
        file.write(head.data(), qint64(head.size()));
        appendRepeated(file, record + ",", qint64(bound()) - 1);
        file.write((record + "]").data(), qint64(record.size() + 1));
    }
};

// Each list at its bound restored alone, then all of them in one document: a
// few MB zipped. A file of a million named wares restored to 1.16 GB when a
// list held up to a million.
bool atTheBoundRows(const QString& folder, const std::shared_ptr<dorv::ManualExecutor>& events, const Measure& reference) {
    const std::string person = R"({"accessList":[],"createDate":"2024-01-01","modifiedDate":"2024-01-01"})";
    const AtTheBound lists[] = {
        {"named wares", "wares", R"({"wareName":"w"})"},
        {"bills of no line", "bills", R"({"purchases":[],"billCheques":[],"billCashes":[],"customer":)" + person + "}"},
        {"expenses", "expenses", R"({"deliveryDate":"2024-01-01"})"},
        {"customers", "customers", person},
        {"book accounts", "ledgers", R"({"customer":)" + person + "}"},
        {"notes", "notes", "{}"},
    };
    const auto restoreRow = [&](const QString& path, const std::string& what) {
        char name[96];
        std::snprintf(name, sizeof name, "restore into a store: %s (%.0f MB)", what.c_str(), double(QFile(path).size()) / 1e6);
        return row(name, measure(restoreIntoStore(path, events)), reference, kAtTheBoundLimitMb);
    };
    bool met = true;
    const QString path = QDir(folder).filePath("at-the-bound.brm");
    for (const AtTheBound& list : lists) {
        writeFile(path, [&](QFile& file) {
            file.write("{");
            list.append(file);
            file.write("}");
        });
        met = restoreRow(path, QLocale(QLocale::English).toString(qulonglong(list.bound())).toStdString() + " " + list.name) && met;
    }
    writeFile(path, [&](QFile& file) {
        file.write("{");
        for (const AtTheBound& list : lists) {
            if (&list != lists) file.write(",");
            list.append(file);
        }
        file.write("}");
    });
    return restoreRow(path, "every list at its bound") && met;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    bench::flushEachLine();
    double gib = 1;
    if (argc == 3 && std::string(argv[1]) == "--gib") gib = std::strtod(argv[2], nullptr);
    const qint64 blanks = qint64(gib * double(qint64(1) << 30));
    bench::printMachineLoad("start");
    auto events = std::make_shared<dorv::ManualExecutor>();
    dorv::Dorv().init(events);
    model::registerRecordAdapters(dorv::Dorv());
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    try {
        model::DatabaseDorv good;
        good.wares = std::vector<model::Ware>();
        for (int i = 0; i < 1000; ++i) good.wares->push_back(ware(i));
        const std::string document = good.toJson();
        std::string list = "[";
        for (int i = 0; i < 1000; ++i) list += (i ? "," : "") + model::Json(ware(i).toMap().dump()).dump();
        list += "]";

        const QString goodDoc = folder.filePath("good.brm"), spacedDoc = folder.filePath("spaced.brm"),
                      bareDoc = folder.filePath("bare.brm"), goodList = folder.filePath("good.vxbrm"),
                      spacedList = folder.filePath("spaced.vxbrm");
        writeFile(goodDoc, document);
        writeFile(spacedDoc, "", " ", blanks, document);
        writeFile(bareDoc, R"({"wares":[)", "{},", 999999, "{}]}");
        writeFile(goodList, list);
        writeFile(spacedList, "[", " ", blanks, list.substr(1));
        // One record holding a list of 50,000,000 values: 100 MB of text, a few hundred KB zipped.
        const QString wideDoc = folder.filePath("wide.brm"), wideList = folder.filePath("wide.vxbrm");
        writeFile(wideDoc, R"({"wares":[{"wareID":"w","values":[)", "0,", 50'000'000 - 1, "0]}]}");
        writeFile(wideList, R"([{"wareID":"w","values":[)", "0,", 50'000'000 - 1, "0]}]");
        // A ware list carries each ware as one text: a text that unpacks to gigabytes, a ware of millions of tags.
        const QString longTextList = folder.filePath("long-text.vxbrm"), tagsList = folder.filePath("tags.vxbrm");
        writeFile(longTextList, R"(["{\"wareName\":\"w\",\"description\":\")", " ", blanks, R"(\"}"])");
        writeFile(tagsList, R"(["{\"wareName\":\"w\",\"tags\":[)", R"(\"\",)", 50'000'000 - 1, R"(\"\"]}"])");
        // Amounts and dates no shop has, each in one ware of a document and of a ware list.
        struct OutOfRange {
            const char* name;
            const char* key;
            const char* raw;
        };
        const OutOfRange outOfRange[] = {
            {"a price of 1e308", "cost", "1e308"},
            {"a quantity of -1e18", "quantity", "-1000000000000000000"},
            {"NaN written as text for a price", "sale", R"("NaN")"},
            {"month 13", "date", R"("2024-13-01T10:00:00.000")"},
            {"year 99999", "modifiedDate", R"("99999-03-20T10:00:00.000")"},
        };
        const auto wareWith = [](const char* key, const char* raw) {
            model::Json map = ware(1).toMap();
            map[key] = "@";
            std::string text = map.dump();
            return text.replace(text.find("\"@\""), 3, raw);
        };
        const auto restore = [](const QString& path) {
            return [path] { return waresRead(services::readBackupDocumentFile(path).wares->size()); };
        };
        // The selective restore page reads the wares ahead, from the outline.
        const auto page = [](const QString& path) {
            return [path] {
                std::size_t ahead = 0;
                services::readBackupDocumentFile(path, {}, {}, [&](std::vector<model::Ware> w) { ahead = w.size(); });
                return waresRead(ahead) + " ahead";
            };
        };
        const auto import = [](const QString& path) {
            return [path] {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the ware list");
                services::FileStretch text(file, nullptr, 0, file.size());
                return waresRead(model::readWareList(text).size());
            };
        };
        const Measure restoreRef = measure(restore(goodDoc)), pageRef = measure(page(goodDoc)),
                      importRef = measure(import(goodList));
        char blankName[64];
        std::snprintf(blankName, sizeof blankName, "%.2f GiB of blanks", gib);
        std::printf("Hostile documents, each beside the same 1,000 wares read without what makes it hostile\n\n");
        std::printf("%-52s %8s %10s %10s   %s\n", "workload", "time (s)", "above (MB)", "ref. (MB)", "target");
        bool met = row((std::string("restore: ") + blankName + ", then a good document").c_str(), measure(restore(spacedDoc)),
                       restoreRef);
        met = row((std::string("restore page: ") + blankName + ", then a good document").c_str(), measure(page(spacedDoc)),
                  pageRef) && met;
        met = row("restore: 1,000,000 bare maps as wares (3 MB)", measure(restore(bareDoc)), restoreRef) && met;
        met = row("restore page: 1,000,000 bare maps as wares (3 MB)", measure(page(bareDoc)), pageRef) && met;
        met = row((std::string("ware list import: ") + blankName + " between its texts").c_str(),
                  measure(import(spacedList)), importRef) && met;
        // One record is held whole up to its bound, and its tape grows by doubling to there.
        const double recordMb = 2.0 * double(model::BackupLimits().recordBytes >> 20);
        met = row("restore: one ware of 50,000,000 values (100 MB)", measure(restore(wideDoc)), restoreRef, recordMb) && met;
        met = row("restore page: one ware of 50,000,000 values (100 MB)", measure(page(wideDoc)), pageRef, recordMb) && met;
        met = row("ware list import: one ware of 50,000,000 values", measure(import(wideList)), importRef) && met;
        met = row((std::string("ware list import: a ware's text of ") + blankName).c_str(), measure(import(longTextList)),
                  importRef) && met;
        met = row("ware list import: one ware of 50,000,000 tags (250 MB)", measure(import(tagsList)), importRef) && met;
        for (const OutOfRange& kind : outOfRange) {
            const QString doc = folder.filePath("out-of-range.brm"), list = folder.filePath("out-of-range.vxbrm");
            const std::string text = wareWith(kind.key, kind.raw);
            writeFile(doc, R"({"wares":[)" + text + "]}");
            writeFile(list, model::Json::array({text}).dump());
            met = row((std::string("restore: ") + kind.name).c_str(), measure(restore(doc)), restoreRef) && met;
            met = row((std::string("restore page: ") + kind.name).c_str(), measure(page(doc)), pageRef) && met;
            met = row((std::string("ware list import: ") + kind.name).c_str(), measure(import(list)), importRef) && met;
        }
        met = atTheBoundRows(folder.path(), events, restoreRef) && met;
        // What the guard costs a good document: 100,000 wares read whole, and passed through the guard alone.
        model::DatabaseDorv large;
        large.wares = std::vector<model::Ware>();
        for (int i = 0; i < 100000; ++i) large.wares->push_back(ware(i));
        const QString largeDoc = folder.filePath("large.brm");
        writeFile(largeDoc, large.toJson());
        large = {};
        const Measure read = measure(restore(largeDoc));
        const Measure guarded = measure([&] {
            QFile file(largeDoc);
            if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the document");
            services::FileStretch text(file, nullptr, 0, file.size());
            model::JsonTextGuard guard(text, model::BackupLimits().textBytes, "bench");
            char buffer[65536];
            std::size_t passed = 0;
            for (std::streamsize n; (n = guard.sgetn(buffer, sizeof buffer)) > 0;) passed += std::size_t(n);
            return std::to_string(passed) + " bytes passed";
        });
        std::printf("\nthe guard on a good document of 100,000 wares (%.0f MB): %.2f s of the restore read's %.2f s (%.0f%%)\n",
                    double(QFile(largeDoc).size()) / 1e6, guarded.seconds, read.seconds, 100 * guarded.seconds / read.seconds);
        bench::printMachineLoad("end");
        return met ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hostile_bench: %s\n", e.what());
        return 1;
    }
}
