#include <QtTest>

#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "list_rig.h"
#include "screens/ware_screen/services/ware_sort_key.h"
#include "screens/ware_screen/sort_ware_model.h"
#include "screens/ware_screen/sort_ware_screen.h"

using namespace ware;

namespace {

struct SortRig {
    ListRig list;

    // Wares named by their group's letter and number, placed in the order given.
    WareList stock(const std::vector<std::string>& names) {
        WareList wares;
        int64_t place = 0;
        for (const std::string& name : names) {
            model::Ware ware = *list.fx.add(name, name.substr(0, 1));
            ware.sortIndex = place++;
            list.fx.wareBox().put(*ware.wareID, std::make_shared<const model::Ware>(ware));
            wares.push_back(list.fx.wareBox().get(*ware.wareID));
        }
        return wares;
    }
    SortWareScreen& open(const WareList& wares) {
        list.open();
        list.navigator->push(kSortWareRoute, wares);
        QApplication::processEvents();
        return *qobject_cast<SortWareScreen*>(list.navigator->currentPage());
    }
    std::vector<int64_t> places(const std::vector<std::string>& names) {
        std::vector<int64_t> out;
        for (const auto& name : names) out.push_back(list.fx.stored(name)->sortIndex.value_or(-1));
        return out;
    }
    QString route() const { return list.fx.screen.currentRoute(); }
};

}  // namespace

class SortWareScreenTest : public QObject {
    Q_OBJECT
private slots:
    void backLeavesEveryWareAsItWas() {
        SortRig rig;
        const WareList wares = rig.stock({"A1", "A2", "A3"});
        auto& page = rig.open(wares);
        page.dropRow(0, 3);
        page.setSortKey(WareSortKey::name);
        page.setGrouped(true);
        QTest::keyClick(&page, Qt::Key_Escape);
        ListRig::settle();
        QVERIFY(rig.route() != kSortWareRoute.name());
        QCOMPARE(rig.places({"A1", "A2", "A3"}), (std::vector<int64_t>{0, 1, 2}));
        for (const auto& ware : wares) QCOMPARE(rig.list.fx.wareBox().get(*ware->wareID).get(), ware.get());
    }

    void saveWritesOnlyTheWaresWhosePlaceChanged() {
        SortRig rig;
        const WareList wares = rig.stock({"A1", "A2", "A3", "A4"});
        auto& page = rig.open(wares);
        page.dropRow(1, 3);  // A2 after A3: A1 A3 A2 A4
        QCOMPARE(page.model()->index(1).data().toString(), QString("A3"));
        QTest::mouseClick(page.saveButton(), Qt::LeftButton);
        QTRY_VERIFY(rig.route() != kSortWareRoute.name());
        QCOMPARE(rig.places({"A1", "A3", "A2", "A4"}), (std::vector<int64_t>{0, 1, 2, 3}));
        // Untouched wares are the very records stored before.
        QCOMPARE(rig.list.fx.wareBox().get("id-A1").get(), wares[0].get());
        QCOMPARE(rig.list.fx.wareBox().get("id-A4").get(), wares[3].get());
        QVERIFY(rig.list.fx.wareBox().get("id-A2").get() != wares[1].get());
    }

    void groupsMoveWholeAndOneGroupCannotMove() {
        SortRig rig;
        const WareList wares = rig.stock({"A1", "B1", "A2", "B2"});
        auto& page = rig.open(wares);
        page.groupedCheck()->click();
        SortWareModel& model = *page.model();
        QCOMPARE(model.rowCount(), 6);  // two headings, four wares
        QVERIFY(!(model.flags(model.index(1)) & Qt::ItemIsDragEnabled));
        QVERIFY(model.flags(model.index(3)) & Qt::ItemIsDragEnabled);
        // Group B dragged before group A, as the view hands the drop over.
        std::unique_ptr<QMimeData> drag(model.mimeData({model.index(3)}));
        QVERIFY(!model.dropMimeData(drag.get(), Qt::MoveAction, 0, 0, {}));  // the view removes nothing
        QCOMPARE(model.index(0).data().toString(), QString("B"));
        page.save();
        QTRY_VERIFY(rig.route() != kSortWareRoute.name());
        QCOMPARE(rig.places({"B1", "B2", "A1", "A2"}), (std::vector<int64_t>{0, 1, 2, 3}));

        SortRig single;
        auto& one = single.open(single.stock({"A1", "A2"}));
        one.setGrouped(true);
        for (int row = 0; row < one.model()->rowCount(); ++row)
            QVERIFY(!(one.model()->flags(one.model()->index(row)) & Qt::ItemIsDragEnabled));
        one.dropRow(1, 3);
        QCOMPARE(one.order().working().front()->wareName, std::optional<std::string>("A1"));
    }

    void aFailedSaveIsReportedAndTheOrderKept() {
        SortRig rig;
        auto& page = rig.open(rig.stock({"A1", "A2"}));
        page.dropRow(0, 2);
        rig.list.fx.wareBox().impl().close();
        page.save();
        QTRY_VERIFY(!page.isSaving());
        QCOMPARE(rig.route(), kSortWareRoute.name());
        QCOMPARE(rig.list.fx.errors.count(QStringLiteral("خطا در ذخیره ترتیب کالاها")), 1);
        QCOMPARE(page.order().working().front()->wareName, std::optional<std::string>("A2"));
    }
};

QTEST_MAIN(SortWareScreenTest)
#include "sort_ware_screen_test.moc"
