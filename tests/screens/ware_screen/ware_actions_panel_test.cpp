/*
 * Edits wares in bulk through a real panel opened over the fixture's window and then reads the
 * stored wares back. A save runs one path: wares go into the box, the panel opens over a list and
 * a scope, fields are filled, the save button raises a confirmation card, and its answer decides
 * whether anything is written. Cards appear and close through queued events, so the event loop has
 * to run before a card is looked up or fx.closed is read. The last case lets the ware list open
 * the panel itself.
 */
#include <QtTest>

#include "app/backup/backup_tools.h"
#include "app/l10n/app_localizations.h"

#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/custom_alert.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "screens/ware_screen/panels/change_group_panel.h"
#include "screens/ware_screen/panels/ware_actions_panel.h"
#include "screens/ware_screen/services/ware_query.h"
#include "screens/ware_screen/widgets/tag_chip.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "list_rig.h"
#include "support/qt_test_main.h"

using namespace ware;

namespace {

// Recorded errors are counted by their text, so this has to match the reported message letter for
// letter.
const QString kBulkSaveFailed = QStringLiteral("خطا در ویرایش گروهی کالاها");

// Opens a panel over the wares and returns it; fx.open first resets closed and result, so one
// fixture can serve several panels in turn. Groups and users are handed over as pointers into the
// fixture, which therefore has to outlive the panel.
WareActionsPanel* panelOver(WareFixture& fx, WareList wares, const QString& scope) {
    auto* panel = new WareActionsPanel({.wares = std::move(wares),
                                        .subGroup = scope,
                                        .store = *fx.store,
                                        .groups = &fx.groups,
                                        .users = &fx.screen.users,
                                        .backupBoxes = services::BackupBoxes::of(fx.screen.data().boxes()),
                                        .backups = std::make_shared<app::BackupRunner>()});
    fx.open(panel);
    return panel;
}

// Null when the top card is of another kind, for instance the panel itself because no question was
// raised.
widgets::CustomAlert* confirmation(WareFixture& fx) {
    fx.settle();
    return qobject_cast<widgets::CustomAlert*>(fx.topCard());
}

// Percent 10 on sale 1 and cost, answered "yes".
void raiseByTenPercent(WareFixture& fx, WareActionsPanel* panel) {
    panel->percentField()->setText("10");
    // One click is enough for two prices: both sale and cost come out raised afterwards, so the
    // other box is already ticked when the panel opens.
    panel->priceCheck(1)->click();
    panel->saveButton()->click();
    auto* alert = confirmation(fx);
    // A failure here returns from this helper alone; the calling test carries on to its own
    // checks.
    QVERIFY(alert);
    QCOMPARE(alert->question(), QStringLiteral("آیا مطمئن هستید که می\u200Cخواهید تغییرات را اعمال کنید؟"));
    alert->yesButton()->click();
}

}  // namespace

class WareActionsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void yesWritesTheWaresInScopeFromTheirStoredValues() {
        WareFixture fx;
        const auto a = fx.add("a", "x", {"old"});
        const auto b = fx.add("b", "y");
        const auto c = fx.add("c", "x");
        auto* panel = panelOver(fx, {a, b, c}, "x");
        // Changed and deleted after the panel opened: the save starts from the box.
        model::Ware edited = *a;
        // The list handed to the panel still says 20. Raised from the box, 1000 becomes 1100;
        // raised from the list it would be 22.
        edited.sale = 1000;
        fx.wareBox().put("id-a", std::make_shared<const model::Ware>(edited));
        fx.wareBox().remove("id-c");
        raiseByTenPercent(fx, panel);
        // The write finishes through the event loop, so the stored wares are read once the card
        // has closed.
        QTRY_VERIFY(fx.closed);
        QCOMPARE(fx.stored("a")->sale->toDouble(), 1100.0);
        QCOMPARE(fx.stored("a")->cost->toDouble(), 11.0);
        QCOMPARE(*fx.stored("a")->tags, std::vector<std::string>{"old"});
        // The fixture sets no sale2, yet the saved ware is expected to hold one, a whole 0.
        QCOMPARE(fx.stored("a")->sale2, std::optional<model::Number>(model::Number(int64_t{0})));
        QCOMPARE(fx.stored("b")->sale->toDouble(), 20.0);  // another group
        QVERIFY(!fx.stored("c"));                           // not brought back
        QCOMPARE(fx.errors.total(), 0);
    }

    // Both halves use the same panel: after "no" it stays open with its fields filled, so the
    // second save needs no new typing.
    void noOrAFailedWriteLeavesEveryWareAsItWas() {
        WareFixture fx;
        const auto a = fx.add("a", "x");
        auto* panel = panelOver(fx, {a}, kSelectedGroup);
        panel->percentField()->setText("10");
        panel->saveButton()->click();
        auto* alert = confirmation(fx);
        QVERIFY(alert);
        alert->noButton()->click();
        fx.settle();
        QVERIFY(!fx.closed);
        QCOMPARE(fx.stored("a")->sale->toDouble(), 20.0);

        // Closing the box under the open panel makes the confirmed write fail. The stored sale is
        // checked before this point.
        fx.wareBox().impl().close();
        panel->saveButton()->click();
        confirmation(fx)->yesButton()->click();
        fx.settle();
        QVERIFY(!fx.closed);
        QCOMPARE(fx.errors.count(kBulkSaveFailed), 1);
        // The "10" typed above reads back in Persian digits and outlives the failure, so the user
        // can try again without retyping.
        QCOMPARE(panel->percentField()->text(), QString("۱۰"));
        // A loading flag left on after the failure would keep the button busy.
        QVERIFY(!panel->saveButton()->params().isLoading);
    }

    void closingThePanelWritesNothing() {
        WareFixture fx;
        const auto a = fx.add("a", "x");
        auto* panel = panelOver(fx, {a}, kEveryGroup);
        panel->percentField()->setText("50");
        panel->dismiss();
        QTRY_VERIFY(fx.closed);
        QCOMPARE(fx.stored("a")->sale->toDouble(), 20.0);
        // An unchanged sale alone would not reveal a rewrite that touched just the date.
        QCOMPARE(fx.stored("a")->modifiedDate, a->modifiedDate);
    }

    void scopeDecidesTheControlsShown() {
        WareFixture fx;
        const auto a = fx.add("a", "x", {"t1"});
        const auto b = fx.add("b", "y", {"t2"});
        auto* panel = panelOver(fx, {a, b}, kEveryGroup);
        QVERIFY(panel->groupList()->isVisibleTo(panel));
        QVERIFY(!panel->renameButton()->isVisibleTo(panel));
        QCOMPARE(panel->waresInScope().size(), 2u);
        // Narrowing the open panel to "y" leaves ware b, so t2 is the one tag present.
        panel->setScope("y");
        QVERIFY(panel->renameButton()->isVisibleTo(panel));
        QCOMPARE(panel->presentTags(), QStringList{"t2"});
        app::AppLocalizations::setLocale(QLocale(QLocale::English));
        // The word for every group counts in both languages whatever the locale is; read as an
        // ordinary group name, it would match no ware and give 0 instead of 2.
        for (const QString every : {"همه", "All"}) {
            panel->setScope(every);
            QCOMPARE(panel->waresInScope().size(), 2u);
        }
        // The locale is shared by the whole process, so it goes back to Persian for what runs
        // next.
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
        panel->dismiss();

        auto* selected = panelOver(fx, {a}, kSelectedGroup);
        QVERIFY(!selected->groupList()->isVisibleTo(selected));
        QVERIFY(selected->renameButton()->isVisibleTo(selected));
        QVERIFY(selected->tagsButton()->isVisibleTo(selected));
        // Deleting a present tag takes it off every ware in scope on save.
        auto chips = selected->chipArea()->findChildren<TagChip*>();
        QCOMPARE(chips.size(), 1);
        chips.first()->click();
        QCOMPARE(selected->tagsToRemove(), QStringList{"t1"});
        selected->saveButton()->click();
        confirmation(fx)->yesButton()->click();
        QTRY_VERIFY(fx.closed);
        // The tags become an empty list, not an absent one: reading through the optional needs a
        // value.
        QCOMPARE(*fx.stored("a")->tags, std::vector<std::string>{});
        QCOMPARE(*fx.stored("b")->tags, std::vector<std::string>{"t2"});
    }

    void aGroupWithoutWaresInTheListRenamesNothing() {
        WareFixture fx;
        const auto a = fx.add("a", "x");
        const auto b = fx.add("b", "y");
        // Ware b is in group y in the box but not in this list, so the scope "y" covers nothing.
        auto* panel = panelOver(fx, {a}, "y");
        QVERIFY(!panel->chipArea()->isVisibleTo(panel));
        panel->openRename();
        fx.settle();
        auto* rename = qobject_cast<GroupManagePanel*>(fx.topCard());
        QVERIFY(rename);
        // The name is prefilled from the first ware in scope; without one it stays empty.
        QCOMPARE(rename->nameField()->text(), QString());
        rename->nameField()->controller()->setText("z");
        rename->apply();
        rename->dismiss();
        fx.settle();
        // Renaming works from the wares it was given, not from the group's name, so b keeps its
        // group.
        QCOMPARE(*fx.stored("b")->category, std::string("y"));
        // A confirmed save over no ware writes nothing and closes.
        panel->saveButton()->click();
        confirmation(fx)->yesButton()->click();
        QTRY_VERIFY(fx.closed);
        QCOMPARE(fx.stored("b")->modifiedDate, b->modifiedDate);
        QCOMPARE(fx.stored("a")->sale->toDouble(), 20.0);
    }

    // The quick backup holds every ware and closes the panel, however it ended.
    void theQuickBackupClosesThePanel() {
        WareFixture fx;
        const auto a = fx.add("a", "x");
        auto* none = panelOver(fx, {a}, kSelectedGroup);
        none->backupButton()->click();  // no folder chosen: only the warning
        QTRY_VERIFY(fx.closed);

        QTemporaryDir folder;
        model::Shop shop;
        shop.backupDirectory = folder.path().toStdString();
        // Supplies the backup folder that the first panel had to do without.
        fx.screen.users.getData(shop);
        auto* panel = panelOver(fx, {a}, kSelectedGroup);
        panel->backupButton()->click();
        // Checked before any event runs: the panel is locked by the click itself, not by a later
        // step of the backup.
        QVERIFY(!panel->isDismissible());
        // Writing the backup may take longer than the five seconds QTRY_VERIFY waits by default.
        QTRY_VERIFY_WITH_TIMEOUT(fx.closed, 20000);
        QCOMPARE(QDir(folder.path()).entryList({"*-database.tbrm"}).size(), 1);
        QCOMPARE(fx.stored("a")->sale->toDouble(), 20.0);
    }

    // The title's menu takes the list as shown and its group; the action
    // bar's edit button the selection as stored now.
    void theListOpensThePanelFromItsMenuAndItsSelection() {
        ListRig rig;
        rig.fx.add("a", "x");
        rig.fx.add("b", "y");
        rig.fx.add("c", "x");
        auto& list = rig.open();
        list.chooseGroupOrTag("x", false);
        ListRig::settle();
        list.findChild<widgets::CustomIconButton*>("bulkEditMenu")->click();
        ListRig::settle();
        // This panel was opened by the list, so it is found through the overlay of the list's own
        // window and not through the fixture's top card.
        auto* panel = qobject_cast<WareActionsPanel*>(widgets::OverlayHost::of(&list)->topModal());
        QVERIFY(panel);
        QCOMPARE(panel->scope(), QString("x"));
        QCOMPARE(panel->waresInScope().size(), 2u);
        panel->dismiss();
        rig.fx.settle();

        // Selecting one row narrows the next panel to that ware, although the group x shown here
        // has two.
        list.longPress(0);
        list.findChild<widgets::CustomIconButton*>("editSelection")->click();
        ListRig::settle();
        auto* selected = qobject_cast<WareActionsPanel*>(widgets::OverlayHost::of(&list)->topModal());
        QVERIFY(selected);
        QCOMPARE(selected->scope(), kSelectedGroup);
        QCOMPARE(selected->waresInScope().size(), 1u);
    }
};

TARVO_QTEST(WareActionsPanelTest)
#include "ware_actions_panel_test.moc"
