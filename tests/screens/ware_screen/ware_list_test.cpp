/*
 * Drives the ware list page and checks what it selects, shows, opens, deletes and prints. Most
 * tests build their own ListRig, add wares through its fixture, open the page at a chosen width,
 * act by taps, keys or direct calls, and then read the page, its model, the current route or the
 * store. Changes in the store or the settings may reach an open page late, so settle() or a QTRY
 * macro usually stands between a change and its check. The sort key and the language outlive a
 * rig, so the tests that change them set them back.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/paths/address.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/empty_holder.h"
#include "list_rig.h"
#include "page_kit/wares/category_slider.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/ware_screen/add_ware_screen.h"
#include "screens/ware_screen/print_routes.h"
#include "screens/ware_screen/panels/ware_info_panel.h"
#include "screens/ware_screen/widgets/ware_tiles.h"
#include "support/markup_texts.h"
#include "support/qt_test_main.h"
#include "support/shown_texts.h"

using namespace ware;

namespace {

// Takes the names from the model in row order, so one comparison checks the filter and the sort
// together. Each ware shown must have a name, as it is read without a test.
QStringList shownNames(const WareListScreen& page) {
    QStringList names;
    for (const auto& ware : page.model()->shown()) names.append(QString::fromStdString(*ware->wareName));
    return names;
}

// Gives null when no card is open or the top one is not an alert, so callers wait for it with
// QTRY_VERIFY before they click its button.
widgets::CustomAlert* topAlert(ListRig& rig) {
    return qobject_cast<widgets::CustomAlert*>(widgets::OverlayHost::of(&rig.fx.screen.window())->topModal());
}

// A picture file of the ware inside the application's picture folder.
QString pictureOf(const std::string& id, int n) {
    // Opening a file for writing creates no folders, so the folder is made first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(app::Address::waresImage());
    // The id and the number keep the names apart: "id-a" with 0 gives id-a-0.jpg.
    const QString path = QDir(app::Address::waresImage()).filePath(QStringLiteral("%1-%2.jpg").arg(id.c_str()).arg(n));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // One byte will do, as the tests count files and never decode them.
    file.write("x");
    return path;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, one after another in the same process.
// Static state therefore passes from one slot to the next.
class WareListTest : public QObject {
    Q_OBJECT
private slots:
    // Follows the selection through 1, 2, 1 and 0 wares: the repeated long press keeps it at one,
    // taps add and remove the other, and back() empties it without leaving the page. The double
    // tap comes after that, with nothing selected.
    void tapsLongPressesDoubleTapsAndBackWithASelection() {
        ListRig rig;
        rig.fx.add("a", "g1");
        rig.fx.add("b", "g1");
        WareListScreen& page = rig.open(700);
        QCOMPARE(page.model()->rowCount(), 2);

        page.tap(0);  // nothing selected: the ware is shown beside the list
        QVERIFY(page.sidePanel());
        const std::string shown = page.shownId();
        page.longPress(1);
        page.longPress(1);  // a long press never removes
        QCOMPARE(page.selection().size(), std::size_t(1));
        // The action bar and the add button take turns: the bar is there while something is
        // selected, the button otherwise.
        QVERIFY(page.actionBar()->isVisible());
        QVERIFY(!page.addButton()->isVisible());
        page.tap(0);  // with a selection a tap toggles and shows nothing new
        QCOMPARE(page.selection().size(), std::size_t(2));
        QCOMPARE(page.shownId(), shown);
        page.tap(0);
        QCOMPARE(page.selection().size(), std::size_t(1));

        QVERIFY(page.back());  // the first back empties the selection
        QVERIFY(page.selection().empty());
        QCOMPARE(rig.fx.screen.currentRoute(), kWareListRoute.name());

        page.doubleTap(0);
        QTRY_COMPARE(rig.fx.screen.currentRoute(), kAddWareRoute.name());
        auto* editor = qobject_cast<AddWareScreen*>(rig.navigator->currentPage());
        // Tells an editor opened on the tapped ware from one opened for a new ware.
        QVERIFY(editor->isChange());
    }

    // Checks both sides of the limit: 499 pixels still give the dialog, 500 give the panel. Both
    // pages use one rig, so the dialog is dismissed and the first page popped before the second
    // opens; narrow must not be touched after that.
    void aNarrowWindowOpensTheDetailsDialogAndAWideOneThePanel() {
        ListRig rig;
        rig.fx.add("a", "g1");
        WareListScreen& narrow = rig.open(499);
        narrow.tap(0);
        QTRY_VERIFY(qobject_cast<WareInfoPanel*>(widgets::OverlayHost::of(&rig.fx.screen.window())->topModal()));
        QVERIFY(!narrow.sidePanel());
        widgets::OverlayHost::of(&rig.fx.screen.window())->topModal()->dismiss();
        rig.navigator->pop();
        WareListScreen& wide = rig.open(500);
        wide.tap(0);
        QVERIFY(wide.sidePanel());
    }

    void aPickerClosesWithTheTappedWare() {
        ListRig rig;
        rig.fx.add("a", "g1");
        // The page key turns the list into a picker, where a tap hands the ware over and closes
        // the page. The double tap is tried first because the tap ends the page.
        WareListScreen& page = rig.open(700, 900, app::PageKey("picker"));
        page.doubleTap(0);  // still the editor
        QTRY_COMPARE(rig.fx.screen.currentRoute(), kAddWareRoute.name());
        rig.navigator->pop();
        // The list has to be the current page again before the tap, or the tap would come while
        // the editor is still leaving.
        QTRY_COMPARE(rig.fx.screen.currentRoute(), kWareListRoute.name());
        page.tap(0);
        QTRY_VERIFY(rig.pickerClosed);
        // Both layers are tested before the name is read: that a result came at all, and that it
        // holds a ware.
        QVERIFY(rig.picked && *rig.picked);
        QCOMPARE(*(*rig.picked)->wareName, std::string("a"));
    }

    // A chip counts as on when all of its wares are selected, hidden ones too. Tapping a chip that
    // is off selects all of its wares, tapping one that is on removes them. The ids keep the order
    // of selection: [a], then [a, b] after g1, [b, a, c] after t, and [c] after g1 again.
    void chipsSelectWholeGroupsAndTagsWhateverTheListShows() {
        ListRig rig;
        rig.fx.add("a", "g1", {"t"});
        rig.fx.add("b", "g1");
        rig.fx.add("c", "g2", {"t"});
        WareListScreen& page = rig.open(700);
        page.setSearch("a");  // hides b and c
        page.longPress(0);
        page.tapGroupChip("g1");  // off: a and the hidden b
        QCOMPARE(page.selection().ids(), std::vector<std::string>({"id-a", "id-b"}));
        page.tapTagChip("t");  // off: a leaves and comes back with c
        QCOMPARE(page.selection().ids(), std::vector<std::string>({"id-b", "id-a", "id-c"}));
        // A label with no chip also gives false, so a negative check accepts a chip that is off as
        // well as one that is gone.
        const auto chip = [&](const QString& label) {
            for (auto* c : page.chips())
                if (c->text() == label) return c->value();
            return false;
        };
        QVERIFY(chip("g1") && chip("g2") && chip("t"));
        page.tapGroupChip("g1");  // on: its wares leave
        QCOMPARE(page.selection().ids(), std::vector<std::string>({"id-c"}));
        // The tag goes off together with the group, because a, which carries it, has left while c
        // stays.
        QVERIFY(!chip("g1") && !chip("t"));
    }

    // Runs sort, inversion and search on one open list, each on top of the last. "AP" finds apple
    // and apricot in spite of its case, and they stay in inverted order, so a search keeps the
    // sort.
    void searchSortInvertAndTheEmptyText() {
        ListRig rig;
        rig.fx.add("pear", "g");
        rig.fx.add("apple", "g");
        rig.fx.add("apricot", "g");
        WareListScreen& page = rig.open(700);
        page.setSort(WareSortKey::name);
        ListRig::settle();
        QCOMPARE(shownNames(page), QStringList({"apple", "apricot", "pear"}));
        QCOMPARE(page.countText(), QString("تعداد کالا: ۳"));
        rig.values.setInvertSort(true);
        ListRig::settle();
        QCOMPARE(shownNames(page), QStringList({"pear", "apricot", "apple"}));
        QTest::keyClicks(page.searchBar()->lineEditor(), "AP");
        QCOMPARE(shownNames(page), QStringList({"apricot", "apple"}));
        page.searchBar()->lineEditor()->clear();
        QTest::keyClicks(page.searchBar()->lineEditor(), "zzz");
        QVERIFY(page.showsPlaceholder());
        // With no ware to show, the count is an empty text, not a zero.
        QCOMPARE(page.countText(), QString());
        QCOMPARE(WareListScreen::sortItem(), WareSortKey::name);  // kept for the next list of the run
        // sortItem() gives access to a value shared by all lists, not to a copy. Without this
        // line, lists opened by later tests would still be sorted by name.
        WareListScreen::sortItem() = WareSortKey::modifiedDate;
    }

    // Turned English while open, the page and its rows speak English with
    // Latin digits; turned back, Persian again.
    void theOpenListFollowsALanguageSwitch() {
        ListRig rig;
        WarePtr pear = rig.fx.add("pear", "g");
        model::Ware discounted = *pear;
        discounted.discount = 5;
        rig.fx.wareBox().put(*discounted.wareID, std::make_shared<const model::Ware>(discounted));
        // The box now holds a new object, so the pointer is fetched again; the old one still names
        // the ware without the discount.
        pear = rig.fx.wareBox().get(*discounted.wareID);
        WareListScreen& page = rig.open(700);
        // A failed check returns from the slot at once. The guard restores Persian on that path
        // too, which the later tests with Persian texts depend on.
        const auto persianAfter = qScopeGuard([] { app::LanguageSwitch::apply("fa"); });
        QVERIFY(app::LanguageSwitch::apply("en"));
        ListRig::settle();
        QCOMPARE(page.layoutDirection(), Qt::LeftToRight);
        QVERIFY2(persianTexts(&page).isEmpty(), qPrintable(persianTexts(&page).join(" | ")));
        QCOMPARE(page.searchBar()->lineEditor()->placeholderText().trimmed(), QString("Search wares"));
        QCOMPARE(page.countText(), QString("Wares: 1"));
        // These texts are made at the call in the language then in force, so the same ware gives
        // "3" here and "۳" after the switch back.
        QCOMPARE(WareTileModern::stockText(*pear), QString("3"));
        QCOMPARE(PriceHolder::finalPriceText(*pear), QString("19"));
        QCOMPARE(WareTile::discountText(*pear), QString("5%"));
        // The details name the currency beside the price instead of showing its Arabic-script symbol.
        page.tap(0);
        const PriceHolder* holder = nullptr;
        // The assignment inside the macro is meant: the search is repeated until the details have
        // built their price holder, and holder keeps the result for the next check.
        QTRY_VERIFY((holder = page.findChild<PriceHolder*>()));
        QVERIFY2(!holdsPersian(holder->currency()), qPrintable(holder->currency()));
        // Rows are numbered from 1, so row 0 shows 1.
        QCOMPARE(page.model()->index(0).data(WareListModel::NumberRole).toString(), QString("1"));

        QVERIFY(app::LanguageSwitch::apply("fa"));
        ListRig::settle();
        QCOMPARE(page.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(page.searchBar()->lineEditor()->placeholderText().trimmed(), QString("جست و جو کالا"));
        QCOMPARE(page.countText(), QString("تعداد کالا: ۱"));
        QCOMPARE(WareTileModern::stockText(*pear), QString("۳"));
        QCOMPARE(PriceHolder::finalPriceText(*pear), QString("۱۹"));
        QCOMPARE(WareTile::discountText(*pear), QString("%۵"));
    }

    // Typed as a user types: into whatever has the keyboard, the field
    // emptied with Backspace and typed into again, every letter kept.
    void typingAfterEmptyingTheSearchWithBackspaceKeepsEveryLetter() {
        ListRig rig;
        rig.fx.add("pear", "g");
        rig.fx.add("apple", "g");
        rig.fx.add("peach", "g");
        WareListScreen& page = rig.open(450);
        // A real click gives the field the keyboard. The keys below go to whatever has the focus,
        // so a focus lost on the way shows up as missing letters.
        QTest::mouseClick(page.searchBar()->lineEditor(), Qt::LeftButton);
        QTRY_VERIFY(page.searchBar()->isAncestorOf(QApplication::focusWidget()));
        const auto typed = [](const QString& text) {
            for (const QChar letter : text) {
                QTest::keyClick(QApplication::focusWidget(), letter.toLatin1());
                // Settling after each letter lets the page filter between two keys, which is when
                // a rebuild could take the focus or the text away.
                ListRig::settle();
            }
        };
        const auto backspaces = [](int count) {
            for (int i = 0; i < count; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                ListRig::settle();
            }
        };
        typed("ap");
        QCOMPARE(shownNames(page), QStringList({"apple"}));
        backspaces(2);
        QCOMPARE(page.searchBar()->lineEditor()->text(), QString());
        QCOMPARE(shownNames(page).size(), 3);
        // "pea" fits pear and peach but not apple, hence two rows; the fourth letter of "pear"
        // leaves one.
        typed("pea");
        QCOMPARE(page.searchBar()->lineEditor()->text(), QString("pea"));
        QCOMPARE(shownNames(page).size(), 2);
        backspaces(3);
        typed("pear");
        QCOMPARE(page.searchBar()->lineEditor()->text(), QString("pear"));
        QCOMPARE(shownNames(page), QStringList({"pear"}));
    }

    // Row heights are compared with the width of the list's viewport, not of the window, since the
    // side panel takes part of the window. The test first narrows the list, then changes the
    // style, then adds a ware, and expects the heights to follow each time.
    void rowsFollowTheWidthTheStyleAndNewWares() {
        ListRig rig;
        rig.fx.add("a", "g");
        WareListScreen& page = rig.open(1200);
        QListView& list = *page.listView();
        const auto rowHeight = [&](int row) { return list.visualRect(page.model()->index(row)).height(); };
        QCOMPARE(page.style(), QString("modern"));
        QVERIFY(list.viewport()->width() >= WareTileModern::kCompactBelow);
        QCOMPARE(rowHeight(0), WareTileModern::height(list.viewport()->width()));
        // The side panel takes half of a middling window: the list narrows.
        rig.fx.screen.window().resize(700, 900);
        page.tap(0);
        QTRY_VERIFY(page.sidePanel());
        // Half of 700 is about 350, below the compact limit of 400. Width and height are both
        // waited for, because the rows are laid out again only after the list has shrunk.
        QTRY_VERIFY(list.viewport()->width() < WareTileModern::kCompactBelow);
        QTRY_COMPARE(rowHeight(0), WareTileModern::height(list.viewport()->width()));

        rig.fx.screen.users.setListViewMode("list");
        ListRig::settle();
        QCOMPARE(rowHeight(0), WareTile::kHeight);
        rig.fx.add("b", "g");
        ListRig::settle();
        QCOMPARE(page.model()->rowCount(), 2);
        QCOMPARE(rowHeight(1), WareTile::kHeight);
        // Asks the list which row lies at the centre of row 1, so that drawing and hit testing
        // agree on where the new row is.
        QCOMPARE(list.indexAt(list.visualRect(page.model()->index(1)).center()).row(), 1);
    }

    // Round the style switch twice: each style lays its rows out as it does
    // when the page opens in it, never one tile filling the list.
    void theStyleSwitchCyclesBackToTheSameRows() {
        ListRig rig;
        for (const char* name : {"a", "b", "c"}) rig.fx.add(name, "g");
        WareListScreen& page = rig.open(450);
        QListView& list = *page.listView();
        const auto rect = [&](int row) { return list.visualRect(page.model()->index(row)); };
        // Each round ends in modern, the style the page opened in, so the second round starts
        // where the first did and would show anything the first left behind.
        for (int round = 0; round < 2; ++round)
            for (const char* style : {"list", "grid", "modern"}) {
                rig.fx.screen.users.setListViewMode(style);
                ListRig::settle();
                QCOMPARE(page.style(), QString(style));
                // For the grid only the style name is checked: the checks below expect one ware to
                // a line and a known height.
                if (QString(style) == "grid") continue;
                for (int row = 0; row < 3; ++row) {
                    QVERIFY2(rect(row).width() <= list.viewport()->width(), style);
                    QCOMPARE(rect(row).height(), QString(style) == "list" ? WareTile::kHeight
                                                     : WareTileModern::height(list.viewport()->width()));
                }
                // bottom() of a QRect is top + height - 1, so rows that touch pass: a row of
                // height 50 at 0 ends at 49, and the next may start at 50.
                QVERIFY2(rect(1).top() >= rect(0).bottom() && rect(2).top() >= rect(1).bottom(), style);
            }
    }

    // A ware saved in the editor with a new tag: the tag is offered at once.
    void aNewTagReachesTheChooserAtOnce() {
        ListRig rig;
        rig.fx.add("a", "g1", {"t"});
        WareListScreen& page = rig.open(700);
        // Added while the page is open, so the tag has to arrive through an update and not through
        // the opening of the page.
        rig.fx.add("b", "g1", {"fresh"});
        ListRig::settle();
        QVERIFY(rig.fx.groups.tags().contains("fresh"));
        page.chooser()->openMenu();
        const QListWidget* menu = page.chooser()->menuList();
        QVERIFY(menu);
        // A match on part of the text is enough, so the entry may show more than the bare tag.
        QVERIFY(!menu->findItems(QStringLiteral("fresh"), Qt::MatchContains).isEmpty());
        page.chooser()->closeMenu();
    }

    // The second argument tells a tag (true) from a group (false). The wares are picked so that a
    // choice left standing would show: a is not in g2, so it appears only if the group was
    // dropped, and b has no tag, so two rows at the end mean the tag was dropped too.
    void groupAndTagChoicesResetEachOther() {
        ListRig rig;
        rig.fx.add("a", "g1", {"t"});
        rig.fx.add("b", "g2");
        WareListScreen& page = rig.open(700);
        page.chooseGroupOrTag("g2", false);
        QCOMPARE(shownNames(page), QStringList({"b"}));
        page.chooseGroupOrTag("t", true);
        QCOMPARE(shownNames(page), QStringList({"a"}));
        page.chooseGroupOrTag(kEveryGroup, false);
        QCOMPARE(page.model()->rowCount(), 2);
    }

    // Tries the same deletion twice, first without the right to delete and then with it. The
    // refusal must leave the store, the selection and the files as they were; the second attempt
    // must remove the wares and their own pictures but not the file outside the picture folder.
    void bulkDeleteRefusedAndAllowedWithThePictures() {
        ListRig rig;
        // A picture the user keeps elsewhere is named by a ware but never deleted with it.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("keep.jpg"));
        QFile keep(outside);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        for (const char* name : {"a", "b", "c"}) {
            model::Ware ware = *rig.fx.add(name, "g");
            // Each ware gets two files of its own, one in the list and one as the main picture,
            // and all three share the outside file.
            ware.images = std::vector<std::string>{pictureOf(*ware.wareID, 0).toStdString(), outside.toStdString()};
            ware.imagePath = pictureOf(*ware.wareID, 1).toStdString();
            rig.fx.wareBox().put(*ware.wareID, std::make_shared<const model::Ware>(ware));
        }
        ListRig::settle();
        // The right is taken away only after the wares are in place and before the page opens.
        rig.fx.screen.signInDenied({"deleteWare"});
        WareListScreen& page = rig.open(700);
        for (int row = 0; row < 3; ++row) page.longPress(row);

        page.deleteSelection();
        QTRY_VERIFY(topAlert(rig));
        QTest::mouseClick(topAlert(rig)->yesButton(), Qt::LeftButton);
        ListRig::settle();
        QCOMPARE(rig.fx.store->all().size(), std::size_t(3));  // refused: nothing deleted, the question stays
        QCOMPARE(page.selection().size(), std::size_t(3));
        // Three wares with two files each make 6. The count covers the whole folder, so it must
        // hold no other files when the test starts.
        QCOMPARE(QDir(app::Address::waresImage()).entryList(QDir::Files).size(), 6);

        // Nobody signed in over no stored operator: every right.
        rig.fx.screen.users.getData(model::Shop{});
        rig.fx.screen.users.restoreSignIn(model::Shop{});
        auto* host = widgets::OverlayHost::of(&rig.fx.screen.window());
        while (auto* card = host->topModal()) {  // denial, question
            // The pointer turns null by itself once the card is deleted. The loop goes on when the
            // card is deleted or no longer on top, so it does not dismiss the same card twice.
            QPointer<QWidget> dismissed(card);
            card->dismiss();
            QTRY_VERIFY(dismissed.isNull() || host->topModal() != dismissed);
        }
        // The refusal kept the selection, so the second attempt needs no new long presses.
        page.deleteSelection();
        QTRY_VERIFY(topAlert(rig));
        QTest::mouseClick(topAlert(rig)->yesButton(), Qt::LeftButton);
        ListRig::settle();
        QCOMPARE(rig.fx.store->all().size(), std::size_t(0));
        QCOMPARE(QDir(app::Address::waresImage()).entryList(QDir::Files).size(), 0);
        QVERIFY(QFile::exists(outside));
        QVERIFY(page.selection().empty());
        QVERIFY(page.addButton()->isVisible());
        QTRY_VERIFY(page.showsPlaceholder());
    }

    // The list reads the wares the program prepared once for every list and
    // picker: opened again it prepares nothing, and a ware saved while it was
    // closed is placed among them.
    void theListReadsTheProgramsPreparedWares() {
        ListRig rig;
        rig.fx.add("a", "g");
        rig.fx.add("b", "g");
        // The first opening sets the measure: later openings must not raise the number of
        // preparations.
        QCOMPARE(rig.open().model()->rowCount(), 2);
        rig.navigator->pop();
        ListRig::settle();
        // No list is open now, so c can only reach the next one through the shared wares.
        rig.fx.add("c", "g");
        ListRig::settle();
        WareListScreen& again = rig.open();
        QTRY_COMPARE(again.model()->rowCount(), 3);
        QVERIFY(!again.showsPlaceholder());
        // Still 1 after two openings and one added ware.
        QCOMPARE(rig.wares->preparations(), 1);
    }

    // Changes the shown ware behind the page's back, expects the panel to take the new name, and
    // then deletes from the panel. Afterwards the panel has closed and no id counts as shown.
    void thePanelFollowsAnEditElsewhereAndDeletesTheStoredWare() {
        ListRig rig;
        rig.fx.add("a", "g");
        WareListScreen& page = rig.open(900);
        page.tap(0);
        QVERIFY(page.sidePanel());
        model::Ware changed = *rig.fx.stored("a");
        changed.wareName = "a2";
        // Written straight into the box under the same id, as an edit made on another screen would
        // be.
        rig.fx.wareBox().put("id-a", std::make_shared<const model::Ware>(changed));
        ListRig::settle();
        QTRY_COMPARE(*page.sidePanel()->view()->ware()->wareName, std::string("a2"));

        page.sidePanel()->view()->deleteWare();
        QTRY_VERIFY(topAlert(rig));
        QTest::mouseClick(topAlert(rig)->yesButton(), Qt::LeftButton);
        ListRig::settle();
        QVERIFY(!rig.fx.stored("a"));
        QTRY_VERIFY(!page.sidePanel());
        QVERIFY(page.shownId().empty());
    }

    // Whatever a restored backup or an imported ware list put in the texts.
    void markupInAWareIsShownAsWritten() {
        for (const QString& text : kMarkupTexts) {
            // A new rig for each text, so that one text cannot leave anything behind for the next.
            ListRig rig;
            model::Ware ware = *rig.fx.add("a", "g", {text.toStdString()});
            // One text goes into four fields, and the tag above holds it too, so a single look at
            // the panel covers them all. The id stays that of "a", so the put below replaces the
            // ware.
            ware.wareName = ware.description = ware.serial = ware.category = text.toStdString();
            rig.fx.wareBox().put(*ware.wareID, std::make_shared<const model::Ware>(ware));
            ListRig::settle();
            WareListScreen& page = rig.open(900);
            page.tap(0);
            QVERIFY(page.sidePanel());
            verifyShownAsWritten(page.sidePanel(), text);
        }
    }

    // What is printed must come from the store at the moment of the tap, not from the rows on
    // screen. After the edit and after the removal there is deliberately no settle(), so the list
    // has had no time to catch up.
    void printButtonsHandTheWaresAsStoredAtTheTap() {
        ListRig rig;
        for (const char* name : {"a", "b", "c"}) rig.fx.add(name, "g");
        rig.fx.add("d", "h");
        ListRig::settle();
        std::vector<print::PrintRequest> requests;
        // The handler records each request and returns a bare page, so the test can read what the
        // list handed over without the real print settings.
        rig.fx.screen.routes().add(print::kPrintSettingsRoute, [&requests](const print::PrintRequest& request) {
            requests.push_back(request);
            return std::make_unique<app::Page>(print::kPrintSettingsRoute.name());
        });
        WareListScreen& page = rig.open(700);
        // Leaves out d, so three of the four wares are expected in the request.
        page.chooseGroupOrTag("g", false);
        model::Ware changed = *rig.fx.stored("a");
        changed.wareName = "a2";  // edited elsewhere, the list not told yet
        rig.fx.wareBox().put("id-a", std::make_shared<const model::Ware>(changed));
        page.printShown();
        QCOMPARE(requests.size(), std::size_t(1));
        QCOMPARE(requests[0].subGroup, QStringLiteral("g"));
        QCOMPARE(requests[0].wares.size(), std::size_t(3));
        // Looks for the new name at any position, since the order of the wares is not what is
        // tested.
        QVERIFY(std::any_of(requests[0].wares.begin(), requests[0].wares.end(),
                            [](const WarePtr& w) { return *w->wareName == "a2"; }));

        rig.navigator->pop();
        ListRig::settle();
        page.longPress(0);
        page.longPress(1);
        // The second id is taken, so the ware left over is the one at ids()[0] in the last check.
        const std::string gone = page.selection().ids()[1];
        rig.fx.wareBox().remove(dorv::Key(gone));
        page.printSelection();
        // The selection held two ids, but the removed ware is skipped and the request carries one.
        QCOMPARE(requests.size(), std::size_t(2));
        QCOMPARE(requests[1].subGroup, QStringLiteral("selected"));
        QCOMPARE(requests[1].wares.size(), std::size_t(1));
        QCOMPARE(*requests[1].wares[0]->wareID, page.selection().ids()[0]);
    }

    // Reads the rows by position, so adding or moving a row in infoMap means changing the indexes
    // here.
    void infoRowsOfAWare() {
        model::Ware ware;
        ware.wareName = "w";
        ware.unit = "kilogram";
        ware.category = "g";
        ware.cost = 1000;
        ware.sale = 2000;
        ware.quantity = 3;
        ware.discount = 10;
        ware.date = model::now();
        ware.modifiedDate.reset();
        model::Shop shop;
        const InfoMap rows = WareInfoView::infoMap(ware, shop);
        QCOMPARE(rows.size(), std::size_t(12));
        QCOMPARE(rows[1].second, std::optional<QString>(""));  // no serial
        QCOMPARE(rows[5].second, std::optional<QString>("۰"));  // no sale2
        QCOMPARE(rows[7].second, std::optional<QString>("10 %"));
        // Only the start is compared, which leaves the wording of the unit open.
        QVERIFY(rows[8].second->startsWith("3 "));
        // No value at all, which differs from the empty text that stands for the missing serial in
        // row 1.
        QCOMPARE(rows[11].second, std::nullopt);
    }

    // Each limit is checked from both sides with neighbouring widths, which fixes the values at
    // 400, 250 and 300. The heights at 399 and 400 show that the compact tile is the lower one.
    void tileWidthsDecideWhatTheyShow() {
        QCOMPARE(WareTileModern::height(399) < WareTileModern::height(400), true);
        QVERIFY(399 < WareTileModern::kCompactBelow && 400 >= WareTileModern::kCompactBelow);
        QVERIFY(249 < WareTileModern::kVeryNarrowBelow && 250 >= WareTileModern::kVeryNarrowBelow);
        QVERIFY(299 < WareTile::kTrailingWidth && 300 >= WareTile::kTrailingWidth);
        model::Ware ware;
        // A fractional number type on purpose: the quantity text keeps the decimal and gives ۱۲.۰,
        // while the stock text drops it and gives ۱۲.
        ware.quantity = model::Number(12.0);
        ware.unit = "piece";
        QVERIFY(WareTile::quantityText(ware).startsWith("۱۲.۰  "));  // Persian texts, Persian digits
        QCOMPARE(WareTileModern::stockText(ware), QString("۱۲"));
        ware.sale = 1000;
        ware.discount = 10;
        // 10 percent off 1000 leaves 900; the struck price stays at the full 1000.
        QCOMPARE(PriceHolder::finalPriceText(ware), QString("۹۰۰"));
        QCOMPARE(PriceHolder::struckPriceText(ware), QString("۱,۰۰۰"));
        // Here the percent sign follows the digits, while WareTile::discountText puts it before
        // them in Persian.
        QCOMPARE(PriceHolder::discountText(ware), QString("۱۰%"));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc file included after the class, hence the
// include below.
TARVO_QTEST(WareListTest)
#include "ware_list_test.moc"
