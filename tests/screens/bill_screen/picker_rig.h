#pragma once

#include <QApplication>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "bill_fixtures.h"
#include "common/widgets/overlay_host.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/bill_screen/shared/parts/ware_chooser.h"
#include "screens/bill_screen/shared/widgets/chip_list.h"
#include "support/screen_fixture.h"

// The bill pickers over the screen fixture: a shop whose default tax is 9, a
// few wares in two groups, and a plain first page under whatever the test
// opens.
struct PickerRig {
    static constexpr app::Route<> kFirstRoute{"/first"};

    ScreenFixture store;

    explicit PickerRig(QSize size = {1200, 900}) {
        model::Shop shop;
        shop.defaultTax = 9.0;
        store.shopBox.put(0, std::make_shared<const model::Shop>(shop));
        bill::registerBillRoutes(store.routes(), {store.data(), store.users});
        store.routes().add(kFirstRoute, [] { return std::make_unique<app::Page>(kFirstRoute.name()); });
        store.open(kFirstRoute, size);
    }

    static std::shared_ptr<const model::Ware> ware(const std::string& name, const std::string& group,
                                                   std::vector<std::string> tags = {}, double sale = 100) {
        model::Ware w = *bill_fixtures::ware(name, "S-" + name, 10, "w-" + name);
        w.category = group, w.sale = sale, w.cost = 60, w.tags = std::move(tags);
        return std::make_shared<const model::Ware>(std::move(w));
    }
    void put(const std::shared_ptr<const model::Ware>& w) {
        store.wareBox.put(*w->wareID, w);
        QApplication::processEvents();  // the index hears of it
    }

    template <class PageType>
    PageType* page() const {
        return qobject_cast<PageType*>(store.navigator().currentPage());
    }
    widgets::ModalCard* topCard() const { return widgets::OverlayHost::of(&store.window())->topModal(); }
};

// The row of a chip by its label; -1 when none shows it.
inline int chipRow(const bill::ChipList& chips, const QString& label) {
    for (int row = 0; row < chips.count(); ++row)
        if (chips.chipAt(row).label == label) return row;
    return -1;
}

inline void tapChip(bill::ChipList& chips, const QString& label, Qt::MouseButton button = Qt::LeftButton) {
    const int row = chipRow(chips, label);
    QVERIFY2(row >= 0, qPrintable(label));
    chips.scrollTo(chips.model()->index(row, 0));
    QTest::mouseClick(chips.viewport(), button, {}, chips.chipRect(row).center());
}
