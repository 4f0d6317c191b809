// The book accounts' save and opening in a shop of 20,000 wares (several
// wares to a name) and 100,000 bills, each beside the plain route run in the
// same process: the save against every line compared with every ware and one
// write per match, the opening against a snapshot of the bill box and one
// write per kept bill. Saves are timed as the user waits for them: with the
// book-account list open, from the save to its repaint with the store's
// flush and change events run on the event loop; the plain route until its
// flush has run.
//
//   ledgers_bench [--scale FACTOR]     FACTOR 0.1 gives a quick run

#include <QApplication>
#include <QListView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include "app/provider/filter_provider.h"
#include "app/provider/user_provider.h"
#include "bill_data.h"
#include "dorv/dorv_impl.h"
#include "model/iso_date.h"
#include "model/record_adapters.h"
#include "put_in_chunks.h"
#include "scale_option.h"
#include "screens/bill_screen/shared/services/bill_boxes.h"
#include "screens/ledger_screen/book_account_screen.h"
#include "screens/ledger_screen/parts/ledger_list_model.h"
#include "screens/ledger_screen/services/ledger_editor_state.h"
#include "screens/ledger_screen/services/ledger_saver.h"
#include "screens/ledger_screen/services/ledger_tools.h"
#include "services/shop_data.h"
#include "temp_folder.h"
#include "until_painted.h"
#include "verdicts.h"

namespace {

using bench::putInChunks;
using ledger::LedgerTools;
using Wares = std::vector<std::shared_ptr<const model::Ware>>;

constexpr uint64_t kSeed = 20261215;
constexpr int kRuns = 5;
constexpr std::size_t kWaresPerName = 4;
const std::string kParty = "ledger-party";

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

// The median of runs each timed by `timed` itself.
double medianOf(const std::function<double()>& timed) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) times.push_back(timed());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// From the start of `work` until the store has run what it queued (its
// flush and change events), on the event loop.
double msUntilIdle(const bench::CountingExecutor& store, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    while (!store.idle()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void row(const std::string& workload, double ms, std::size_t written, double referenceMs,
         std::size_t referenceWritten) {
    std::printf("| %-52s | %9.2f | %7zu | %9.2f | %8zu | %7.1fx | %-22s |\n", workload.c_str(), ms, written,
                referenceMs, referenceWritten, referenceMs / ms, bench::withinMs(ms, 50).c_str());
}

// The wares with every name given to several of them, as a shop that keeps
// one ware per colour or size under one name does.
Wares sharedNames(const Wares& wares) {
    Wares out;
    out.reserve(wares.size());
    for (std::size_t i = 0; i < wares.size(); ++i) {
        auto w = std::make_shared<model::Ware>(*wares[i]);
        w->wareName = "ware " + std::to_string(i / kWaresPerName);
        out.push_back(std::move(w));
    }
    return out;
}

model::Ledger accountOf(const Wares& wares, std::size_t lines) {
    model::Ledger l;
    l.ledgerId = "bench-ledger", l.type = "customer", l.ledgerDate = model::now();
    l.customer = model::User::getDefaultUser();
    l.customer->userId = kParty, l.customer->name = "Bench";
    for (std::size_t i = 0; i < lines; ++i) {
        model::Purchase p;
        // Every other line names a ware a line before it named too.
        p.wareName = wares[(i % 2 ? i / 2 : i) * 37 % wares.size()]->wareName;
        p.quantity = int64_t(1 + i % 5), p.sale = 1000, p.unit = "piece";
        l.purchases->push_back(p);
    }
    return l;
}

// The save the plain way: every stored line undone and every new line
// applied against every ware of its name, one write per match.
std::size_t lineByLineSave(dorv::Box<model::Ware>& wares, const model::Ledger& edited, const model::Ledger* stored) {
    std::size_t written = 0;
    const auto apply = [&](const model::Purchase& line, int sign) {
        for (int64_t i = 0, n = int64_t(wares.length()); i < n; ++i) {
            const auto ware = wares.getAt(i);
            if (ware->wareName != line.wareName) continue;
            auto moved = std::make_shared<model::Ware>(*ware);
            moved->quantity = sign > 0 ? *ware->quantity + *line.quantity : *ware->quantity - *line.quantity;
            wares.putAt(i, moved);
            ++written;
        }
    };
    if (stored)
        for (const auto& line : *stored->purchases) apply(line, 1);
    for (const auto& line : *edited.purchases) apply(line, -1);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const double factor = parseScale(argc, argv, "ledgers_bench", 10);
    bench::flushEachLine();
    bench::printMachineLoad("start");
    const auto scaled = [factor](std::size_t n) { return std::max<std::size_t>(1, std::size_t(double(n) * factor)); };
    try {
        const bench::TempFolder folder("ledgers-bench-");
        dorv::DorvImpl root;
        const auto store = std::make_shared<bench::CountingExecutor>();
        root.init(store);
        model::registerRecordAdapters(root);
        for (const char* name : {"ware_db", "reference_ware_db"}) root.openBox<model::Ware>(name, folder.path());
        root.openBox<model::Bill>("bill_db", folder.path());
        root.openBox<model::Ledger>("credit_db", folder.path());
        const services::Boxes opened(root);
        auto boxes = ledger::LedgerBoxes::of(opened);
        auto referenceWares = root.box<model::Ware>("reference_ware_db");

        bench::BillData data(kSeed);
        const Wares wares = sharedNames(data.wares(scaled(20'000)));
        auto allBills = data.bills(scaled(100'000), wares);
        // The account's counter-party has 200 sale bills among them.
        std::vector<model::Bill> partyBills;
        for (std::size_t k = 0; k < std::min<std::size_t>(200, allBills.size()); ++k) {
            const std::size_t i = k * allBills.size() / 200;
            auto b = std::make_shared<model::Bill>(*allBills[i]);
            b->customer->userId = kParty, b->type = "sale";
            partyBills.push_back(*b);
            allBills[i] = std::move(b);
        }
        const auto wareKey = [](const model::Ware& w) { return *w.wareID; };
        putInChunks<model::Ware>(boxes.wares, wares, wareKey);
        // A record lives in one box: the plain route works on copies.
        Wares copies;
        for (const auto& w : wares) copies.push_back(std::make_shared<const model::Ware>(*w));
        putInChunks<model::Ware>(opened.box(services::BoxKind<model::Ware>{"reference_ware_db"}), copies, wareKey);
        putInChunks<model::Bill>(boxes.bills, allBills, [](const model::Bill& b) { return *b.billId; });
        while (!store->idle()) QApplication::processEvents();

        std::printf("ledgers: %zu wares (%zu to a name), %zu bills; median of %d runs; ratio = plain route / tarvo\n\n",
                    wares.size(), kWaresPerName, allBills.size(), kRuns);
        std::printf("| %-52s | %9s | %7s | %9s | %8s | %8s | %-22s |\n", "workload", "tarvo ms", "written",
                    "plain ms", "written", "ratio", "target");
        for (const int width : {54, 11, 9, 11, 10, 10, 24}) std::printf("|%s", std::string(width, '-').c_str());
        std::printf("|\n");

        // The book-account list open beside the saves, as in the shop.
        const services::ShopData shop(root);
        app::UserProvider users;
        app::FilterProvider filter;
        ledger::BookAccountScreen page({.users = users, .data = shop, .filter = filter});
        page.resize(1200, 900);
        page.show();
        QWidget& listed = *page.listView()->viewport();
        const auto toRepaint = [&](const std::function<void()>& save) {
            return bench::msUntilRepainted(listed, *page.model(), save, store.get());
        };

        ledger::LedgerSaver saver(boxes);
        const model::Ledger account = accountOf(wares, 500);
        std::size_t written = 0, referenceWritten = 0;
        const double newMs = medianOf([&] {
            boxes.ledgers.remove("bench-ledger");
            while (!store->idle()) QApplication::processEvents();
            return toRepaint([&] { written = saver.save(account, std::nullopt).waresWritten + 1; });
        });
        const double newRef = medianOf([&] {
            return msUntilIdle(*store, [&] { referenceWritten = lineByLineSave(referenceWares, account, nullptr) + 1; });
        });
        row("save a new account of 500 lines, to the repaint", newMs, written, newRef, referenceWritten);

        // Each run edits every line, so that every run moves stock.
        model::Ledger edited = account;
        for (auto& line : *edited.purchases) line.quantity = line.quantity->toDouble() + 1;
        int edits = 0;
        const double editMs = medianOf([&] {
            const model::Ledger opened = *boxes.ledgers.get("bench-ledger");
            return toRepaint([&] { written = saver.save(edits++ % 2 ? account : edited, opened).waresWritten + 1; });
        });
        edits = 0;
        const double editRef = medianOf([&] {
            const bool back = edits++ % 2;
            return msUntilIdle(*store, [&] {
                referenceWritten =
                    lineByLineSave(referenceWares, back ? account : edited, back ? &edited : &account) + 1;
            });
        });
        row("save an edited account of 500 lines, to the repaint", editMs, written, editRef, referenceWritten);

        // Opening, as the editor opens: the bills the account kept go to
        // "bill_db" where it lacks them, then the counter-party's bills are
        // loaded afresh.
        auto withBills = std::make_shared<model::Ledger>(account);
        withBills->bills = partyBills;
        boxes.ledgers.put("bench-ledger", withBills);
        const auto open = [&](const std::shared_ptr<const model::Ledger>& stored) {
            const std::size_t before = boxes.bills.length();
            const ledger::LedgerEditorState state(boxes, stored, std::nullopt);
            if (state.openingError() || state.working().bills->size() < stored->bills->size())
                throw std::runtime_error("the opening lost bills");
            return boxes.bills.length() - before;
        };
        const auto openPlainly = [&](const model::Ledger& stored) {
            model::Ledger working = stored.copyWith();
            for (const auto& b : *stored.bills) boxes.bills.put(dorv::Key(*b.billId), std::make_shared<const model::Bill>(b));
            working.bills->clear();
            for (const auto& b : boxes.bills.values())
                if (b->customer && b->customer->userId == kParty && b->type.value_or("sale") == "sale")
                    working.bills->push_back(*b);
            return stored.bills->size();
        };
        const double openMs = medianMs([&] { written = open(boxes.ledgers.get("bench-ledger")); });
        const double openRef = medianMs([&] { referenceWritten = openPlainly(*boxes.ledgers.get("bench-ledger")); });
        row("open an account of 200 bills", openMs, written, openRef, referenceWritten);

        // Older data: the account alone holds its 200 bills.
        int run = 0;
        const auto olderCopy = [&] {
            auto older = std::make_shared<model::Ledger>(*withBills);
            for (auto& b : *older->bills) b.billId = "older-" + std::to_string(run) + "-" + *b.billId;
            older->ledgerId = "older-" + std::to_string(run);  // not in "credit_db": opened as given
            ++run;
            return older;
        };
        std::shared_ptr<model::Ledger> older;
        const double olderMs = medianMs([&] {
            older = olderCopy();
            written = open(older);
        });
        const double olderRef = medianMs([&] {
            older = olderCopy();
            referenceWritten = openPlainly(*older);
        });
        row("open an older account keeping 200 bills alone", olderMs, written, olderRef, referenceWritten);
        std::printf("\nwritten: the wares a save wrote plus the account; the bills an opening put into bill_db\n");
        bench::printMachineLoad("end");
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "ledgers_bench: " << e.what() << "\n";
        return 1;
    }
}
