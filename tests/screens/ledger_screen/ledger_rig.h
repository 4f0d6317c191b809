/*
 * Opens the book-account editor in a window whose ware picker and bill editor answer by
 * themselves. A test fills the boxes through customer and ware, sets picked or billEditor, and
 * then calls open. When the editor pushes one of the two replaced routes, an AnsweringPage is
 * built with that answer and closes on a later turn of the event loop, so a test has to run the
 * loop, for instance with settle, before it looks at the outcome.
 */
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/provider/filter_provider.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar_slot.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/ledger_screen/add_book_account.h"
#include "support/screen_fixture.h"

// The book-account editor over the screen fixture, with the ware picker and
// the bill editor answered by the test: each closes at once with what the
// test put in `picked` or made in `billEditor`.
struct LedgerRig {
    static constexpr app::Route<> kFirstRoute{"/first"};

    // A page that closes with its answer as soon as the event loop turns.
    class AnsweringPage final : public app::Page {
    public:
        AnsweringPage(const QString& route, app::RouteResult answer) : app::Page(route) {
            // Closing inside the constructor would come before the navigator has the page, so it
            // waits for a zero timer. With the page as context object, the call is dropped if the
            // page is destroyed first.
            QTimer::singleShot(0, this, [this, answer] { closePage(answer); });
        }
    };

    ScreenFixture store;
    app::FilterProvider filter;
    // Read when the picker route is built, so set it before the editor opens the picker. Left
    // empty, the picker closes with an empty result.
    std::optional<bill::PurchaseLines> picked;
    // May stay unset or return null; both close the bill editor with an empty result.
    std::function<std::shared_ptr<const model::Bill>(const bill::BillEditorArgs&)> billEditor;
    std::vector<bill::BillEditorArgs> billCalls;

    explicit LedgerRig(QSize size = {1200, 800}) {
        ledger::registerLedgerRoutes(store.routes(), {.users = store.users, .data = store.data(), .filter = filter});
        customer::registerCustomerRoutes(store.routes(), {.users = store.users, .data = store.data()});
        store.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
        store.routes().add(bill::kAddPurchaseRoute, [this](const std::optional<QString>&) {
            return std::make_unique<AnsweringPage>(bill::kAddPurchaseRoute.name(),
                                                   picked ? app::RouteResult(*picked) : app::RouteResult());
        });
        store.routes().add(bill::kAddBillRoute, [this](const bill::BillEditorArgs& args) {
            // Recorded before the answer is made, so a call that ends without a bill is counted
            // too.
            billCalls.push_back(args);
            auto saved = billEditor ? billEditor(args) : nullptr;
            return std::make_unique<AnsweringPage>(bill::kAddBillRoute.name(),
                                                   saved ? app::RouteResult(saved) : app::RouteResult());
        });
        store.open(kFirstRoute, size);
        widgets::OverlayHost::of(&store.window())->snackBars().setTiming({.shown = std::chrono::hours(1)});
    }

    ledger::AddBookAccount* editor() const {
        return qobject_cast<ledger::AddBookAccount*>(store.navigator().currentPage());
    }
    // Returns null if the page on top after the events have run is not the editor.
    ledger::AddBookAccount* open(ledger::LedgerEditorArgs args = {}) {
        store.navigator().push(ledger::kAddBookAccountRoute, std::move(args));
        QApplication::processEvents();
        return editor();
    }

    // Returns the same shared record that went into the box, so a test can compare pointers.
    std::shared_ptr<const model::User> customer(const std::string& id, const std::string& name,
                                                const std::string& lastName = "") {
        model::User u;
        u.userId = id, u.name = name, u.lastName = lastName, u.userType = "customer", u.createDate = model::now();
        auto record = std::make_shared<const model::User>(u);
        store.customerBox.put(id, record);
        return record;
    }
    // The name serves as box key and ware id as well, so two wares in one test need different
    // names.
    void ware(const std::string& name, model::Number quantity, model::Number sale = 1000) {
        model::Ware w;
        w.wareName = name, w.wareID = name, w.quantity = quantity, w.unit = "piece", w.category = "";
        w.cost = 0, w.sale = sale, w.date = model::now();
        store.wareBox.put(name, std::make_shared<const model::Ware>(w));
    }
    // The ware must have been stored with a quantity; neither is checked here.
    model::Number stock(const std::string& name) const { return *store.wareBox.get(name)->quantity; }

    // Runs the event loop for the given time.
    static void settle(int milliseconds = 50) {
        // A nested loop keeps running for the whole time, so timers started by earlier events fire
        // as well, which a single processEvents call does not guarantee.
        QTimer timer;
        timer.setSingleShot(true);
        QEventLoop loop;
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(milliseconds);
        loop.exec();
    }
};
