/*
 * Sets up a window with the ledger and cheque lists registered, so that a test can open a list,
 * change the stored records and see which editor was asked for. The constructor registers the
 * routes first and then opens an empty first page. Opening the filter or an editor leaves a trace
 * in filterOpened, ledgerEditor or billEditor, and put feeds records to the lists through the
 * boxes.
 */
#pragma once

#include <QApplication>
#include <memory>
#include <optional>

#include "app/provider/filter_provider.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar_slot.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "support/screen_fixture.h"

// The book-account and cheque lists over the screen fixture, with the two
// editors they open standing in as plain pages that keep what they were
// opened with.
struct LedgerListRig {
    static constexpr app::Route<> kFirstRoute{"/first"};

    ScreenFixture store;
    app::FilterProvider filter;
    int filterOpened = 0;
    std::optional<ledger::LedgerEditorArgs> ledgerEditor;
    std::optional<bill::BillEditorArgs> billEditor;

    // The route callbacks capture this, so the rig must stay at the address where it was built and
    // must outlive their use.
    explicit LedgerListRig(QSize size = {1200, 800}) {
        ledger::registerLedgerRoutes(store.routes(), {.users = store.users,
                                                      .data = store.data(),
                                                      .filter = filter,
                                                      .openFilter = [this](app::Page&, std::function<void()> closed) {
                                                          ++filterOpened;
                                                          // The filter reports itself closed at once, so a
                                                          // test sets the values it wants in filter
                                                          // beforehand.
                                                          closed();
                                                      }});
        cheque::registerChequeRoutes(store.routes(), {store.data(), store.users});
        store.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
        store.routes().add(ledger::kAddBookAccountRoute, [this](const ledger::LedgerEditorArgs& args) {
            ledgerEditor = args;
            return std::make_unique<app::Page>(ledger::kAddBookAccountRoute.name());
        });
        store.routes().add(bill::kAddBillRoute, [this](const bill::BillEditorArgs& args) {
            billEditor = args;
            return std::make_unique<app::Page>(bill::kAddBillRoute.name());
        });
        store.open(kFirstRoute, size);
        // One hour keeps a snack bar from timing out while a test is still looking at it.
        widgets::OverlayHost::of(&store.window())->snackBars().setTiming({.shown = std::chrono::hours(1)});
    }

    template <class PageType>
    PageType* page() const {
        // Gives null when the current page is of another type, so check the result before using
        // it.
        return qobject_cast<PageType*>(store.navigator().currentPage());
    }

    widgets::ModalCard* topCard() const { return widgets::OverlayHost::of(&store.window())->topModal(); }

    // The ledger must carry an id, since the optional is read unchecked. The box gets its own
    // copy, and the event loop then runs so that queued updates reach the open list.
    void put(const model::Ledger& ledger) {
        store.ledgerBox.put(*ledger.ledgerId, std::make_shared<const model::Ledger>(ledger));
        QApplication::processEvents();
    }
    void put(const model::Bill& bill) {
        store.billBox.put(*bill.billId, std::make_shared<const model::Bill>(bill));
        QApplication::processEvents();
    }
};
