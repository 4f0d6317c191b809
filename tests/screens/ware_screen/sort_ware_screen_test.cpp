/*
 * Drives the sort page by pointer, by keyboard and through its own methods, then checks the rows
 * shown and the places stored. SortRig fills the ware box and opens the page on those wares,
 * dragRow plays a whole drag, and shown() reads the rows back. Rows change at once, but stored
 * places change only with a save, which ends by leaving the page; tests therefore wait for the
 * route to change before they read places. Where a test must know whether a ware was rewritten, it
 * compares record pointers.
 */
#include <QListView>
#include <QtTest>
#include <memory>

#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "list_rig.h"
#include "screens/ware_screen/services/ware_sort_key.h"
#include "screens/ware_screen/sort_ware_model.h"
#include "screens/ware_screen/sort_ware_screen.h"
#include "screens/ware_screen/widgets/sort_list_view.h"
#include "support/qt_test_main.h"

using namespace ware;

namespace {

struct SortRig {
    ListRig list;

    // Wares named by their group's letter and number, placed in the order given.
    WareList stock(const std::vector<std::string>& names) {
        WareList wares;
        int64_t place = 0;
        for (const std::string& name : names) {
            // Works on a copy, since stored records are const, and puts it back under the same id.
            // The first letter becomes the group, so "B2" goes into "B".
            model::Ware ware = *list.fx.add(name, name.substr(0, 1));
            ware.sortIndex = place++;
            list.fx.wareBox().put(*ware.wareID, std::make_shared<const model::Ware>(ware));
            // Hands out the box's own pointer, so a later comparison with get() shows whether the
            // record was replaced.
            wares.push_back(list.fx.wareBox().get(*ware.wareID));
        }
        return wares;
    }
    // The list must be opened first, because the sort page is pushed on its navigator. Call
    // stock() before this, as the page works on the wares passed in.
    SortWareScreen& open(const WareList& wares) {
        list.open();
        list.navigator->push(kSortWareRoute, wares);
        QApplication::processEvents();
        return *qobject_cast<SortWareScreen*>(list.navigator->currentPage());
    }
    // Gives places in the order of the names asked for, so naming the wares in their expected
    // order should yield 0, 1, 2 and so on. A ware without a place gives -1.
    std::vector<int64_t> places(const std::vector<std::string>& names) {
        std::vector<int64_t> out;
        for (const auto& name : names) out.push_back(list.fx.stored(name)->sortIndex.value_or(-1));
        return out;
    }
    QString route() const { return list.fx.screen.currentRoute(); }
};

// Where a drag of a row is let go: on the upper or lower quarter of a row,
// or below the last.
enum class Over { upper, lower, end };

// A row dragged as a user drags it, through the window's pointer: pressed,
// carried past the drag distance in steps, over the target, and let go there.
void dragRow(QListView& list, int from, int to, Over over) {
    // With Over::end the argument to is ignored and the last row is the target.
    QAbstractItemModel& model = *list.model();
    QWidget* viewport = list.viewport();
    const QPoint start = list.visualRect(model.index(from, 0)).center();
    const QRect target = list.visualRect(model.index(over == Over::end ? model.rowCount() - 1 : to, 0));
    // Quarter points keep the pointer clear of the row's middle, so before and after are not in
    // doubt. For a row 40 high with its top at 80, upper gives 90, lower gives 109 and end gives
    // 139.
    const QPoint at(target.center().x(), over == Over::upper   ? target.top() + target.height() / 4
                                         : over == Over::lower ? target.bottom() - target.height() / 4
                                                               : target.bottom() + 20);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // Moves in four equal parts, the last one landing exactly on the target: for a drag of 80
    // down, 20, 40, 60 and 80.
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(viewport, start + (at - start) * step / 4);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// When the page is grouped, headings are rows too and appear in the list, such as "A" before "A1".
QStringList shown(const SortWareScreen& page) {
    QStringList names;
    for (int row = 0; row < page.model()->rowCount(); ++row) names << page.model()->index(row).data().toString();
    return names;
}

}  // namespace

class SortWareScreenTest : public QObject {
    Q_OBJECT
private slots:
    void backLeavesEveryWareAsItWas() {
        SortRig rig;
        const WareList wares = rig.stock({"A1", "A2", "A3"});
        auto& page = rig.open(wares);
        // A drop place is a gap between rows, so 3 in a list of three means below the last row.
        page.dropRow(0, 3);
        page.setSortKey(WareSortKey::name);
        page.setGrouped(true);
        QTest::keyClick(&page, Qt::Key_Escape);
        ListRig::settle();
        QVERIFY(rig.route() != kSortWareRoute.name());
        QCOMPARE(rig.places({"A1", "A2", "A3"}), (std::vector<int64_t>{0, 1, 2}));
        // Same pointers prove that nothing was written at all, which equal places alone would not.
        for (const auto& ware : wares) QCOMPARE(rig.list.fx.wareBox().get(*ware->wareID).get(), ware.get());
    }

    void rowsDraggedWithThePointerMoveWhereTheyAreLetGo() {
        SortRig rig;
        const WareList wares = rig.stock({"A1", "A2", "A3", "A4"});
        auto& page = rig.open(wares);
        rig.list.fx.screen.window().resize(450, 800);
        QApplication::processEvents();
        auto& list = *page.findChild<QListView*>(QStringLiteral("sortList"));
        // The drags build on each other: row numbers here and below refer to the order that the
        // previous drag left.
        dragRow(list, 0, 2, Over::upper);  // before A3
        QCOMPARE(shown(page), QStringList({"A2", "A1", "A3", "A4"}));
        dragRow(list, 3, 0, Over::upper);  // first
        QCOMPARE(shown(page), QStringList({"A4", "A2", "A1", "A3"}));
        dragRow(list, 0, 1, Over::lower);  // after A2
        QCOMPARE(shown(page), QStringList({"A2", "A4", "A1", "A3"}));
        dragRow(list, 0, 0, Over::end);  // last
        QCOMPARE(shown(page), QStringList({"A4", "A1", "A3", "A2"}));
        QTest::mouseClick(page.saveButton(), Qt::LeftButton);
        QTRY_VERIFY(rig.route() != kSortWareRoute.name());
        QCOMPARE(rig.places({"A4", "A1", "A3", "A2"}), (std::vector<int64_t>{0, 1, 2, 3}));
    }

    // A press that moves less than the drag distance and a carry ended by
    // Escape move nothing; Alt+Up and Alt+Down move the current row.
    void onlyACarriedRowMovesAndTheKeyboardMovesRowsToo() {
        SortRig rig;
        auto& page = rig.open(rig.stock({"A1", "A2", "A3"}));
        rig.list.fx.screen.window().resize(700, 800);
        QApplication::processEvents();
        auto& list = *qobject_cast<SortListView*>(page.listView());
        QWidget* viewport = list.viewport();
        const QPoint first = list.visualRect(page.model()->index(0)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, first);
        // Half the drag distance must still count as a click, so no carry may begin.
        QTest::mouseMove(viewport, first + QPoint(0, QApplication::startDragDistance() / 2));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, first + QPoint(0, QApplication::startDragDistance() / 2));
        QCOMPARE(shown(page), QStringList({"A1", "A2", "A3"}));

        const QPoint last = list.visualRect(page.model()->index(2)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, first);
        // One move of two rows is well beyond the drag distance, so the carry starts with it. The
        // button stays down while Escape is sent.
        QTest::mouseMove(viewport, last);
        QVERIFY(list.isCarrying());
        QCOMPARE(list.dropPlace(), std::optional(3));
        QTest::keyClick(&list, Qt::Key_Escape);
        // The button comes up only after Escape; this late release must not drop the row.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, last);
        QCOMPARE(shown(page), QStringList({"A1", "A2", "A3"}));
        QCOMPARE(rig.route(), kSortWareRoute.name());  // Escape ended the carry, not the page

        // The keys act on the current row, which follows the moved ware: A1 goes from row 0 to 1
        // and then to 2.
        list.setCurrentIndex(page.model()->index(0));
        QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(shown(page), QStringList({"A2", "A1", "A3"}));
        QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(shown(page), QStringList({"A2", "A3", "A1"}));
        // This press must change nothing. The following Alt+Up then takes A1 from row 2 to row 1;
        // had the list wrapped round, the order would differ.
        QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);  // already last
        QTest::keyClick(&list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(shown(page), QStringList({"A2", "A1", "A3"}));
        QCOMPARE(list.currentIndex().row(), 1);
    }

    // Grouped: a ware cannot be carried, a heading carries its group, by the
    // pointer and from the keyboard.
    void aGroupIsCarriedByItsHeading() {
        SortRig rig;
        auto& grouped = rig.open(rig.stock({"A1", "B1", "A2", "B2"}));
        // Grouping gathers the mixed stock under headings: A, A1, A2, B, B1, B2 are rows 0 to 5,
        // so row 3 below is the heading B.
        grouped.setGrouped(true);
        QApplication::processEvents();
        auto& view = *grouped.listView();
        dragRow(view, 1, 4, Over::lower);  // the ware A1 onto B1: nothing
        QCOMPARE(shown(grouped), QStringList({"A", "A1", "A2", "B", "B1", "B2"}));
        dragRow(view, 3, 0, Over::upper);  // group B first
        QCOMPARE(shown(grouped), QStringList({"B", "B1", "B2", "A", "A1", "A2"}));
        QCOMPARE(view.currentIndex().row(), 0);
        QTest::keyClick(&view, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(shown(grouped), QStringList({"A", "A1", "A2", "B", "B1", "B2"}));
        // One key press carries B past the whole of group A, three rows, and the selection goes
        // with the heading from 0 to 3.
        QCOMPARE(view.currentIndex().row(), 3);
    }

    void saveWritesOnlyTheWaresWhosePlaceChanged() {
        SortRig rig;
        const WareList wares = rig.stock({"A1", "A2", "A3", "A4"});
        auto& page = rig.open(wares);
        // The place is counted before the row is taken out: gap 3 lies between A3 and A4, so A2
        // ends at row 2.
        page.dropRow(1, 3);  // A2 after A3: A1 A3 A2 A4
        QCOMPARE(page.model()->index(1).data().toString(), QString("A3"));
        QTest::mouseClick(page.saveButton(), Qt::LeftButton);
        QTRY_VERIFY(rig.route() != kSortWareRoute.name());
        QCOMPARE(rig.places({"A1", "A3", "A2", "A4"}), (std::vector<int64_t>{0, 1, 2, 3}));
        // Untouched wares are the very records stored before.
        QCOMPARE(rig.list.fx.wareBox().get("id-A1").get(), wares[0].get());
        QCOMPARE(rig.list.fx.wareBox().get("id-A4").get(), wares[3].get());
        // A2 went from place 1 to 2, so its record had to be replaced by a new one.
        QVERIFY(rig.list.fx.wareBox().get("id-A2").get() != wares[1].get());
    }

    void theBusyIndicatorShowsUntilTheSaveIsDone() {
        SortRig rig;
        auto& page = rig.open(rig.stock({"A1", "A2"}));
        page.dropRow(0, 2);
        auto* busy = page.findChild<QWidget*>(QStringLiteral("savingOrder"));
        // The indicator exists from the start, hidden, so the same pointer can be checked again
        // after the click.
        QVERIFY(busy && !busy->isVisible());
        QTest::mouseClick(page.saveButton(), Qt::LeftButton);
        // Shown, and the button shut, before the write holds the event loop.
        QVERIFY(busy->isVisible());
        QVERIFY(!page.saveButton()->isEnabled());
        // The old places are still stored right after the click: the write waits for the event
        // loop, which gives the indicator a chance to be painted first.
        QCOMPARE(rig.places({"A1", "A2"}), (std::vector<int64_t>{0, 1}));
        QTRY_VERIFY(rig.route() != kSortWareRoute.name());
        QCOMPARE(rig.places({"A2", "A1"}), (std::vector<int64_t>{0, 1}));
    }

    void groupsMoveWholeAndOneGroupCannotMove() {
        SortRig rig;
        const WareList wares = rig.stock({"A1", "B1", "A2", "B2"});
        auto& page = rig.open(wares);
        // Clicks the check box itself, so its connection to the page is tested along with the
        // grouping.
        page.groupedCheck()->click();
        SortWareModel& model = *page.model();
        QCOMPARE(model.rowCount(), 6);  // two headings, four wares
        // Row 1 is the ware A1 and row 3 the heading B; when grouped, only headings can be
        // dragged.
        QVERIFY(!(model.flags(model.index(1)) & Qt::ItemIsDragEnabled));
        QVERIFY(model.flags(model.index(3)) & Qt::ItemIsDragEnabled);
        // Group B dragged before group A.
        QCOMPARE(model.dropRow(3, 0), 0);
        QCOMPARE(model.index(0).data().toString(), QString("B"));
        page.save();
        QTRY_VERIFY(rig.route() != kSortWareRoute.name());
        // Places run on across groups and do not start again at 0 in the second one.
        QCOMPARE(rig.places({"B1", "B2", "A1", "A2"}), (std::vector<int64_t>{0, 1, 2, 3}));

        SortRig single;
        auto& one = single.open(single.stock({"A1", "A2"}));
        one.setGrouped(true);
        for (int row = 0; row < one.model()->rowCount(); ++row)
            QVERIFY(!(one.model()->flags(one.model()->index(row)) & Qt::ItemIsDragEnabled));
        // Calls the page directly, past the drag flags, so the refusal must hold there too. Rows
        // are A, A1, A2, and A1 must stay first although gap 3 is the end.
        one.dropRow(1, 3);
        QCOMPARE(one.order().working().front()->wareName, std::optional<std::string>("A1"));
    }

    void aFailedSaveIsReportedAndTheOrderKept() {
        SortRig rig;
        auto& page = rig.open(rig.stock({"A1", "A2"}));
        page.dropRow(0, 2);
        // Closing the box beneath the open page makes the coming write fail.
        rig.list.fx.wareBox().impl().close();
        page.save();
        // A failed save does not leave the page, so the wait is on isSaving() and not on the route
        // as elsewhere.
        QTRY_VERIFY(!page.isSaving());
        QCOMPARE(rig.route(), kSortWareRoute.name());
        QCOMPARE(rig.list.fx.errors.count(QStringLiteral("خطا در ذخیره ترتیب کالاها")), 1);
        // The working order still has A2 first, so the failure does not cost the user the
        // arrangement made.
        QCOMPARE(page.order().working().front()->wareName, std::optional<std::string>("A2"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc file must be included here, after
// the class.
TARVO_QTEST(SortWareScreenTest)
#include "sort_ware_screen_test.moc"
