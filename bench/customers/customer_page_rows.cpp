/*
 * Times the customer list page from the outside: it fills a temporary store with the given
 * customers, opens the real screen over it, then types and erases search words while waiting for
 * the list to repaint. Setup runs first and is left out of the times, since the event loop is
 * pumped until the store's executor is idle before the clock starts. Each wall time is held
 * against a limit, and CPU times are printed only beside them.
 */
#include "customer_page_rows.h"

#include <QListView>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/provider/user_provider.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "put_in_chunks.h"
#include "screens/customer_screen/customer_list_screen.h"
#include "screens/customer_screen/parts/customer_list_model.h"
#include "services/box_table.h"
#include "services/shop_data.h"
#include "temp_folder.h"
#include "until_painted.h"
#include "verdicts.h"

namespace customer_bench {

namespace {

constexpr double kKeystrokeMs = 16;
constexpr double kFirstRowsMs = 200;

}  // namespace

bool runPageRows(const customer::Customers& customers) {
    // Declared first so that it is destroyed last, after the store whose boxes live in it.
    const bench::TempFolder folder("customer-bench-");
    dorv::DorvImpl root;
    const auto store = std::make_shared<bench::CountingExecutor>();
    root.init(store);
    model::registerRecordAdapters(root);
    root.openBox<model::User>(services::box_names::kCustomers, folder.path());
    root.openBox<model::Shop>(services::box_names::kShop, folder.path());
    root.openBox<model::Ware>(services::box_names::kWares, folder.path());  // the shop data indexes the wares
    const services::ShopData data(root);
    // The store keeps a creation date with every customer; the search table
    // leaves some out to test the sort's fallback.
    customer::Customers stored;
    for (const auto& c : customers) {
        // Copies the record, not just the pointer, so that filling in a date leaves the caller's
        // customers as they were.
        auto copy = std::make_shared<model::User>(*c);
        if (!copy->createDate) copy->createDate = model::now();
        stored.push_back(std::move(copy));
    }
    // Records are keyed by userId, which is dereferenced here, so every customer must have one.
    bench::putInChunks<model::User>(data.boxes().box(services::kCustomerBox), stored,
                                    [](const model::User& u) { return *u.userId; });
    while (!store->idle()) QApplication::processEvents();
    app::UserProvider users;

    std::printf("\nThe customer list page over %zu stored customers, from the input to the repainted list. Times in\n"
                "ms.\n\n",
                customers.size());
    // Both clocks start before the constructor, so building the page counts towards the opening
    // time.
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadCpuMs();
    customer::CustomerListScreen page(std::nullopt, customer::CustomerSetup{.users = users, .data = data});
    page.resize(1200, 900);
    const double made = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double madeCpu = bench::threadCpuMs() - cpuStart;
    QWidget& listed = *page.listView()->viewport();
    double shownCpu = 0;
    const double opened = made + bench::msUntilRepainted(listed, *page.model(), [&] { page.show(); }, nullptr, &shownCpu);
    bool met = bench::limitRow("page made and shown, to the first paint", opened, kFirstRowsMs);
    std::printf("    the window thread's CPU: made %.1f ms, shown %.1f ms\n", madeCpu, shownCpu);

    QLineEdit& field = *page.searchBar()->lineEditor();
    for (const QString& word : {QStringLiteral("ali rez"), QStringLiteral("مریم احمدی"), QStringLiteral("جان")}) {
        const bench::Keystrokes keys = bench::typeAndErase(field, listed, *page.model(), word);
        for (std::size_t i = 0; i < keys.typed.size(); ++i) {
            // The row is measured before `&& met`, so an earlier miss never keeps a later row from
            // being printed. The label is the text typed so far: at i = 2, "ali rez" gives "ali".
            met = bench::limitRow("key to repaint \"" + word.left(qsizetype(i + 1)).toStdString() + "\"",
                                  keys.typed[i], kKeystrokeMs) && met;
            std::printf("    the window thread's CPU %.1f ms\n", keys.typedCpu[i]);
        }
        const auto slowest = std::max_element(keys.erased.begin(), keys.erased.end());
        met = bench::limitRow("backspaces of \"" + word.toStdString() + "\", slowest", *slowest, kKeystrokeMs) && met;
        // The iterator's distance finds the CPU time of that same backspace: if the fourth was
        // slowest, this reads erasedCpu[3].
        std::printf("    the window thread's CPU %.1f ms\n", keys.erasedCpu[std::size_t(slowest - keys.erased.begin())]);
    }
    return met;
}

}  // namespace customer_bench
