// The bills' save, numbering and search over a shop of 100,000 wares and
// 100,000 bills, with SQLite doing the same search and sort in memory; then
// the ware picker over those wares.
//
//   bills_bench [--scale FACTOR]     FACTOR 0.1 gives a quick run

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "bill_data.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "model/shop.h"
#include "picker_rows.h"
#include "put_in_chunks.h"
#include "screens/bill_screen/services/bill_saver.h"
#include "screens/bill_screen/parts/bill_list_model.h"
#include "screens/bill_screen/shared/services/bill_tools.h"
#include "screens/bill_screen/services/prepared_bills.h"
#include "sqlite_bill_search.h"
#include "temp_folder.h"

namespace {

using namespace bench;
namespace labels = bill::sort_labels;

constexpr uint64_t kSeed = 20261214;
constexpr int kRuns = 5;

double parseScale(int argc, char** argv) {
    double factor = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            factor = std::strtod(argv[++i], nullptr);
        } else {
            std::cerr << "usage: bills_bench [--scale FACTOR]\n";
            std::exit(arg == "--help" ? 0 : 2);
        }
    }
    if (!(factor > 0 && factor <= 10)) {
        std::cerr << "bills_bench: --scale takes a factor above 0 and at most 10\n";
        std::exit(2);
    }
    return factor;
}

// The median of a few runs, in milliseconds.
double medianMs(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void row(const std::string& workload, double ms, const std::string& written, double referenceMs,
         const std::string& target) {
    char line[256];
    const std::string ref = referenceMs > 0 ? std::to_string(referenceMs).substr(0, 7) : "";
    const std::string ratio = referenceMs > 0 ? std::to_string(referenceMs / ms).substr(0, 5) + "x" : "";
    std::snprintf(line, sizeof line, "| %-44s | %9.2f | %7s | %9s | %7s | %-14s |\n", workload.c_str(), ms,
                  written.c_str(), ref.c_str(), ratio.c_str(), target.c_str());
    std::cout << line;
}

std::string met(bool ok, const std::string& what) { return (ok ? "met " : "MISSED ") + what; }

std::vector<std::string> idsOf(const std::vector<bill::BillSearch::BillPtr>& bills) {
    std::vector<std::string> ids;
    for (const auto& b : bills) ids.push_back(*b->billId);
    return ids;
}

}  // namespace

// What the bill list does when it opens: the box's bills prepared, the sale
// bills in the starting order, and the texts of the rows a window shows.
std::size_t openList(const services::RecordBox<model::Bill>& box, bill::BillListModel& model) {
    const bill::PreparedBills prepared(bill::scanOf(box));
    model.setBills(prepared.matching(QString(), labels::kModifiedDate, bill::kSaleType),
                   [](const std::string&) { return false; });
    std::size_t painted = 0;
    for (int row = 0; row < std::min(15, model.rowCount()); ++row)
        for (int role = Qt::DisplayRole; role <= Qt::UserRole + 270; ++role)
            painted += model.data(model.index(row), role).isValid();
    return painted;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const double factor = parseScale(argc, argv);
    const auto scaled = [factor](std::size_t n) { return std::max<std::size_t>(1, std::size_t(double(n) * factor)); };
    try {
        const TempFolder folder("bills-bench-");
        dorv::DorvImpl root;
        root.init(std::make_shared<dorv::ManualExecutor>());
        model::registerRecordAdapters(root);
        root.openBox<model::Ware>("ware_db", folder.path());
        root.openBox<model::Bill>("bill_db", folder.path());
        root.openBox<model::Shop>("shop_db", folder.path());
        const auto boxes = bill::BillBoxes::of(services::Boxes(root));

        BillData data(kSeed);
        const auto wares = data.wares(scaled(100'000));
        const auto allBills = data.bills(scaled(100'000), wares);
        std::cerr << "Storing " << wares.size() << " wares and " << allBills.size() << " bills in " << folder.path()
                  << "\n";
        putInChunks<model::Ware>(boxes.wares, wares, [](const model::Ware& w) { return *w.wareID; });
        putInChunks<model::Bill>(boxes.bills, allBills, [](const model::Bill& b) { return *b.billId; });

        std::cout << "bills: " << wares.size() << " wares, " << allBills.size() << " bills; median of " << kRuns
                  << " runs; ratio = SQLite time / tarvo time\n\n";
        std::cout << "| workload                                     |  tarvo ms | written | SQLite ms |   ratio | target         |\n"
                     "|----------------------------------------------|-----------|---------|-----------|---------|----------------|\n";

        bill::BillSaver saver(boxes);
        int serial = 0;
        for (const std::size_t lines : {1, 50, 500}) {
            std::size_t written = 0;
            std::string lastId;
            const double newMs = medianMs([&] {
                lastId = "bench-new-" + std::to_string(serial++);
                written = saver.save(data.newBill(lastId, lines, wares), std::nullopt).waresWritten + 1;
            });
            const auto target = lines == 500 ? met(newMs <= 50, "<= 50 ms") : "";
            row("save a new bill of " + std::to_string(lines) + " lines", newMs, std::to_string(written), 0, target);

            const double editMs = medianMs([&] {
                const model::Bill opened = *boxes.bills.get(dorv::Key(lastId));
                model::Bill edited = opened;
                for (auto& l : *edited.purchases) l.quantity = l.quantity->toDouble() + 1;
                written = saver.save(edited, opened).waresWritten + 1;
            });
            row("save an edited bill of " + std::to_string(lines) + " lines", editMs, std::to_string(written), 0,
                lines == 500 ? met(editMs <= 50, "<= 50 ms") : "");
        }

        int64_t next = 0;
        row("getBillNumber", medianMs([&] { next = bill::BillTools::getBillNumber(bill::scanOf(boxes.bills)); }), "", 0,
            "");

        const auto values = boxes.bills.values();
        SqliteBillSearch sqlite(values);
        const std::pair<QString, SqliteBillSearch::Sort> sorts[] = {
            {labels::kModifiedDate, SqliteBillSearch::Sort::modifiedDate},
            {labels::kAlphabet, SqliteBillSearch::Sort::alphabet},
            {labels::kNumber, SqliteBillSearch::Sort::number},
            {labels::kBillDate, SqliteBillSearch::Sort::billDate},
            {labels::kDueDate, SqliteBillSearch::Sort::dueDate},
        };
        const std::string search = "ka";
        bool same = true;
        std::vector<bill::BillSearch::BillPtr> found;
        std::vector<std::string> referenceIds;
        for (const auto& [label, sort] : sorts) {
            const double ours = medianMs([&] { found = bill::BillTools::filterList(values, QString::fromStdString(search), label); });
            const double ref = medianMs([&] { referenceIds = sqlite.filter(search, sort, true); });
            same = same && idsOf(found) == referenceIds;
            row("filterList \"" + search + "\" " + label.toStdString() + " (" + std::to_string(found.size()) + ")", ours,
                "", ref, met(ref / ours >= 1, ">= 1x"));
        }

        std::unique_ptr<bill::BillSearch> prepared;
        row("BillSearch made once per box change",
            medianMs([&] { prepared = std::make_unique<bill::BillSearch>(values); }), "", 0, "");
        for (const std::string& text : {std::string(""), search, std::string("kar")}) {
            for (const auto& [label, sort] : sorts) {
                if (text.empty() && label != labels::kModifiedDate) continue;
                const double ours = medianMs([&] { found = prepared->filter(QString::fromStdString(text), label); });
                const double ref = medianMs([&] { referenceIds = sqlite.filter(text, sort, false); });
                same = same && idsOf(found) == referenceIds;
                const bool keystroke = !text.empty();
                row("keystroke \"" + text + "\" " + label.toStdString() + " (" + std::to_string(found.size()) + ")",
                    ours, "", ref,
                    met(ref / ours >= 1 && (!keystroke || ours <= 16), keystroke ? "<=16 ms, >=1x" : ">= 1x"));
            }
        }

        // The bill list over the box: only the sale bills are listed, so its
        // lists are shorter than SQLite's, which holds every kind.
        bill::BillListModel model;
        const double openMs = medianMs([&] { openList(boxes.bills, model); });
        row("bill list open: prepare, sort, first 15 rows", openMs, "",
            medianMs([&] { referenceIds = sqlite.filter("", SqliteBillSearch::Sort::modifiedDate, false); }),
            met(openMs <= 200, "<= 200 ms"));
        std::vector<bill::PreparedBills> fresh;
        for (int i = 0; i < kRuns; ++i) fresh.emplace_back(bill::scanOf(boxes.bills));
        int nextFresh = 0;
        row("bill list: first sort by " + labels::kAlphabet.toStdString(),
            medianMs([&] { found = fresh[std::size_t(nextFresh++)].matching(QString(), labels::kAlphabet, bill::kSaleType); }),
            "", medianMs([&] { referenceIds = sqlite.filter("", SqliteBillSearch::Sort::alphabet, false); }), "");
        const bill::PreparedBills listed(bill::scanOf(boxes.bills));
        listed.matching(QString(), labels::kModifiedDate, bill::kSaleType);
        for (const std::string& text : {std::string("k"), std::string("kar")}) {
            const double ours = medianMs([&] {
                model.setBills(listed.matching(QString::fromStdString(text), labels::kModifiedDate, bill::kSaleType),
                               [](const std::string&) { return false; });
            });
            const double ref = medianMs([&] { referenceIds = sqlite.filter(text, SqliteBillSearch::Sort::modifiedDate, false); });
            row("bill list keystroke \"" + text + "\" (" + std::to_string(model.rowCount()) + ")", ours, "", ref,
                met(ours <= 16, "<= 16 ms"));
        }

        std::cout << "\nnext bill number " << next << "; tarvo and SQLite found "
                  << (same ? "the same bills in the same order" : "DIFFERENT bills or orders") << "\n";
        const bool pickerMet = runPickerRows(root, wares);
        return same && pickerMet ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "bills_bench: " << e.what() << "\n";
        return 1;
    }
}
