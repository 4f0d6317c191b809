/*
 * Sets up one app window for a test: a temporary documents folder, the bill routes, a plain first
 * page and a snack bar that stays up. Bills go in through `put`, and `open` pushes the list over
 * the first page and hands back the page now on top. Both run the waiting events before they
 * return, so the caller sees what those events changed. Window, box and navigator are shared
 * through `store`.
 */
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "app/paths/address.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "screens/bill_screen/bill_list_screen.h"
#include "screens/bill_screen/bill_routes.h"
#include "support/screen_fixture.h"

// The bill list over the screen fixture, under a plain first page, with
// small bills put into "bill_db" by id.
struct BillListRig {
    static constexpr app::Route<> kFirstRoute{"/first"};

    // Declared before `store`, so it is destroyed after it: the folder outlives the fixture that
    // is used over it.
    QTemporaryDir documents;
    ScreenFixture store;

    // `moreRoutes` adds the routes a test answers itself.
    explicit BillListRig(QSize size = {1200, 800}, const std::function<void(app::RouteTable&)>& moreRoutes = {}) {
        app::AppPaths::setDocumentsRoot(documents.path());
        bill::registerBillRoutes(store.routes(), {.data = store.data(), .users = store.users});
        if (moreRoutes) moreRoutes(store.routes());  // after the real pages, which they stand in for
        store.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
        store.open(kFirstRoute, size);
        // An hour keeps a message from timing out before `shownMessage` reads it.
        widgets::OverlayHost::of(&store.window())->snackBars().setTiming({.shown = std::chrono::hours(1)});
    }

    // The page belongs to the navigator, so the reference ends with the page once it is popped.
    bill::BillListScreen& open(std::optional<app::PageKey> key = std::nullopt,
                               app::ResultHandler<std::shared_ptr<const model::Bill>> onResult = {}) {
        store.navigator().push(bill::kBillListRoute, std::move(key), std::move(onResult));
        QApplication::processEvents();
        return *qobject_cast<bill::BillListScreen*>(store.navigator().currentPage());
    }

    // A bill of `first last` numbered `number`, owing `owed` (one line of that
    // price), edited `daysAgo` days ago.
    struct Spec {
        std::string id;
        std::string first;
        std::string last;
        std::optional<int64_t> number;
        std::optional<std::string> type = "sale";
        double owed = 1000;
        int daysAgo = 0;
    };
    std::shared_ptr<const model::Bill> put(const Spec& s) {
        auto record = billOf(s);
        store.billBox.put(s.id, record);
        QApplication::processEvents();
        return record;
    }
    static std::shared_ptr<const model::Bill> billOf(const Spec& s) {
        model::Bill b;
        b.billId = s.id;
        b.billNumber = s.number;
        b.type = s.type;
        b.billDate = model::now();
        // A day is 86,400,000,000 microseconds, so `daysAgo` 2 puts the edit 172,800,000,000 back.
        // Bills with equal `daysAgo` still differ by when they were made: the later one is newer.
        b.modifiedDate = model::DateTime{model::now().micros - int64_t(s.daysAgo) * 86'400'000'000};
        model::User party;
        party.userId = "c-" + s.id, party.name = s.first, party.lastName = s.last, party.userType = "customer";
        party.createDate = model::now();
        b.customer = party;
        model::Purchase line;
        line.wareName = "w", line.quantity = 1, line.sale = s.owed, line.unit = "piece";
        b.purchases = std::vector<model::Purchase>{line};
        return std::make_shared<const model::Bill>(b);
    }

    widgets::ModalCard* topCard() const { return widgets::OverlayHost::of(&store.window())->topModal(); }
    // An empty string means no message is up.
    QString shownMessage() const {
        const auto* bar = widgets::OverlayHost::of(&store.window())->snackBars().current();
        return bar ? bar->text() : QString();
    }
};
