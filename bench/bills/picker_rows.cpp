#include "picker_rows.h"

#include <QApplication>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "app/provider/user_provider.h"
#include "screens/bill_screen/add_purchase_screen.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/bill_screen/shared/parts/ware_chooser.h"
#include "screens/bill_screen/shared/widgets/chip_list.h"
#include "services/shop_data.h"
#include "verdicts.h"

namespace bench {

namespace {

constexpr double kTargetMs = 16;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Notes that a widget painted.
class PaintWatch final : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// The work, then the event loop until the widget painted what changed.
double untilPainted(QWidget& widget, const std::function<void()>& work) {
    PaintWatch watch;
    widget.installEventFilter(&watch);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // what earlier work left pending
    const auto start = Clock::now();
    work();
    widget.update();  // the reference lists do not always change what they show
    while (!watch.painted) QApplication::processEvents();
    const double ms = since(start);
    widget.removeEventFilter(&watch);
    return ms;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void row(const std::string& workload, double ours, double reference, const char* referenceName, bool timed) {
    std::printf("| %-44s | %9.2f | %9.2f | %6.1fx | %-30s | %-20s |\n", workload.c_str(), ours, reference,
                reference / ours, referenceName, timed ? withinMs(ours, kTargetMs).c_str() : "");
}

}  // namespace

bool runPickerRows(dorv::DorvImpl& root, const std::vector<std::shared_ptr<const model::Ware>>& wares) {
    const services::ShopData data(root);
    app::UserProvider users;
    const bill::BillSetup setup{.data = data, .users = users, .wares = bill::makePreparedWares(data)};
    std::printf("\nThe ware picker over %zu stored wares. Times in ms until painted; ratio = reference / ours.\n\n",
                wares.size());
    std::printf("| %-44s | %9s | %9s | %7s | %-30s | %-20s |\n", "workload", "ours", "reference", "ratio", "reference",
                "target");
    std::printf("|----------------------------------------------|-----------|-----------|---------|--------------------------------|----------------------|\n");

    // Opening: the page made and shown until its chips paint, against a
    // plain list of every name made and shown. The first opening of a run
    // prepares the wares; later ones find them prepared.
    std::unique_ptr<bill::AddPurchaseScreen> page;
    const auto openPicker = [&] {
        page.reset();
        auto made = std::make_unique<bill::AddPurchaseScreen>(setup, QStringLiteral("sale"));
        made->resize(1200, 900);
        const double ms = untilPainted(*made->chooser()->chips()->viewport(), [&] { made->show(); });
        page = std::move(made);
        return ms;
    };
    const auto start = Clock::now();
    page = std::make_unique<bill::AddPurchaseScreen>(setup, QStringLiteral("sale"));
    page->resize(1200, 900);
    const double firstOpen = since(start) + untilPainted(*page->chooser()->chips()->viewport(), [&] { page->show(); });
    std::vector<double> opens;
    for (int run = 0; run < 5; ++run) opens.push_back(openPicker());
    QStringList names;
    for (const auto& ware : wares) names << QString::fromStdString(*ware->wareName);
    QListView plain;
    auto* plainModel = new QStringListModel(&plain);
    auto* filter = new QSortFilterProxyModel(&plain);
    filter->setSourceModel(plainModel);
    plain.setModel(filter);
    plain.setUniformItemSizes(true);
    plain.resize(500, 900);
    const double plainOpen = untilPainted(*plain.viewport(), [&] {
        plainModel->setStringList(names);
        plain.show();
    });
    row("first opening (prepares the wares)", firstOpen, plainOpen, "QListView over the names", false);
    row("opening again (wares kept), median of 5", median(opens), plainOpen, "QListView over the names", true);

    // 200 lines chosen, then one keystroke of the search.
    bill::WareChooser& chooser = *page->chooser();
    for (std::size_t i = 0; i < 200; ++i) page->tapWare(*wares[i * 499 % wares.size()]);
    const QString text = QString::fromStdString(*wares[777]->wareName).left(3);
    std::vector<double> keys, plainKeys;
    for (int run = 0; run < 5; ++run) {
        keys.push_back(untilPainted(*chooser.chips()->viewport(), [&] { chooser.setSearch(run % 2 ? QString() : text); }));
        plainKeys.push_back(
            untilPainted(*plain.viewport(), [&] { filter->setFilterFixedString(run % 2 ? QString() : text); }));
    }
    row("keystroke, 200 lines chosen (" + std::to_string(chooser.shownCount()) + " shown)", median(keys),
        median(plainKeys), "QSortFilterProxyModel filter", true);

    // 50 taps: a chosen ware grows, a new one is added; each until painted.
    std::vector<double> taps, plainTaps;
    chooser.setSearch(QString());
    for (int i = 0; i < 50; ++i) {
        const auto ware = chooser.wareAt(i % 2 ? i : 0);
        taps.push_back(untilPainted(*chooser.chips()->viewport(), [&] { page->tapWare(*ware); }));
        plainTaps.push_back(untilPainted(*plain.viewport(), [] {}));
    }
    const double worst = *std::max_element(taps.begin(), taps.end());
    row("50 taps on chips, median", median(taps), median(plainTaps), "the plain list repainted", true);
    row("50 taps on chips, slowest", worst, *std::max_element(plainTaps.begin(), plainTaps.end()),
        "the plain list repainted", true);
    std::printf("\n%zu lines chosen at the end\n", page->lines().size());
    return median(opens) <= kTargetMs && median(keys) <= kTargetMs && worst <= kTargetMs;
}

}  // namespace bench
