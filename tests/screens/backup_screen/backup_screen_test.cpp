/*
 * Drives the real backup page through the navigator, pressing its controls and then reading what
 * reached the boxes and the disk. Each test builds its own rig with temporary folders, a store and
 * prepared answers for the folder choice, opens the page over the splash page and works on it from
 * there. The last test follows the page's settings into a written backup and reads that file back.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "app/paths/address.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "page_kit/inputs/custom_text_field.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/backup_screen.h"
#include "screens/backup_screen/widgets/filter_card.h"
#include "services/backup/backup_restore.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using namespace backup;

namespace {

// The temporary folders are declared first, so they are destroyed last, after the store that may
// still use them.
struct BackupRig {
    QTemporaryDir folders;
    ScreenFixture store;
    // Each folder choice takes the first answer and removes it, so a test must supply one for each
    // choice it makes. No value is a cancelled choice.
    std::vector<std::optional<QString>> folderAnswers;

    BackupRig() {
        app::AppPaths::setDocumentsRoot(folders.filePath(QStringLiteral("docs")));
        app::AppPaths::setDownloadsRoot(folders.filePath(QStringLiteral("downloads")));
        // The page needs a shop record: without one it has no folder to show or to store into.
        store.shopBox.put(dorv::Key(0), std::make_shared<const model::Shop>());
    }
    // The root is set for the whole process, so it must not go on pointing into a folder that is
    // removed with the rig.
    ~BackupRig() { app::AppPaths::setDownloadsRoot(std::nullopt); }

    BackupScreen& open() {
        registerBackupRoutes(store.routes(), {store.data(), store.users, store.wares, [this] {
                                                  auto answer = folderAnswers.front();
                                                  folderAnswers.erase(folderAnswers.begin());
                                                  return answer;
                                              }});
        // Over another page, so that the backup page can be left.
        store.open(app::kSplashRoute, QSize(450, 900));
        store.navigator().push(kBackupRoute);
        return *qobject_cast<BackupScreen*>(store.navigator().currentPage());
    }
    // Reads the box itself, so it shows what was stored and not what the page displays.
    std::optional<std::string> storedFolder() const { return store.shopBox.get(dorv::Key(0))->backupDirectory; }
};

}  // namespace

class BackupScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theDefaultFolderIsShownAndStoredOnLeaving() {
        BackupRig rig;
        auto& page = rig.open();
        const QString fallback = QDir(rig.folders.filePath(QStringLiteral("downloads"))).filePath(QStringLiteral("tarvo-backup"));
        QCOMPARE(page.folderLabel()->text(), fallback);
        // Showing the default must not store it yet; that happens on leaving.
        QVERIFY(!rig.storedFolder());
        rig.store.navigator().pop();
        QCOMPARE(rig.store.navigator().depth(), 1);
        // The store may follow the pop a little later, so this runs the event loop until the value
        // is there.
        QTRY_COMPARE(rig.storedFolder(), std::optional(fallback.toStdString()));
        QCOMPARE(rig.store.users.values().backupDirectory, std::optional(fallback));
    }

    void aCancelledFolderChoiceKeepsTheChosenFolder() {
        BackupRig rig;
        auto& page = rig.open();
        rig.folderAnswers = {QStringLiteral("/chosen"), std::nullopt};
        page.chooseFolder();
        page.chooseFolder();
        QCOMPARE(page.folderLabel()->text(), QStringLiteral("/chosen"));
    }

    // The stem field cleared, the date switch off, the filter on with the cost
    // chip off: the backup holds blanked copies under "tarvo", and the stored
    // ware keeps its cost.
    void theBackupTakesTheNameAndTheFilterOfThePage() {
        BackupRig rig;
        model::Ware ware;
        ware.wareID = "w-1";
        ware.wareName = "چای";
        ware.unit = "piece";
        ware.category = "نوشیدنی";
        ware.cost = 700;
        ware.sale = 900;
        ware.quantity = 2;
        ware.date = model::DateTime{1710930909120000, false};
        rig.store.wareBox.put("w-1", std::make_shared<const model::Ware>(ware));
        // Gives events queued by the put a turn before the page opens.
        QTest::qWait(0);
        auto& page = rig.open();
        const QString out = rig.folders.filePath(QStringLiteral("out"));
        rig.folderAnswers = {out};
        page.chooseFolder();

        // Cleared with a key press as a user would, since setting the text from code does not emit
        // the line edit's textEdited signal.
        page.stemField()->lineEditor()->selectAll();
        QTest::keyClick(page.stemField()->lineEditor(), Qt::Key_Backspace);
        QCOMPARE(page.stemField()->lineEditor()->text(), QString());
        auto* dated = page.findChild<widgets::CheckButton*>(QStringLiteral("dateSuffix"));
        QVERIFY(dated);
        dated->click();
        QVERIFY(!page.state().appendDate());
        page.filterCard()->toggle()->toggle()->click();
        QVERIFY(page.state().filterOn());
        // The chips have no object names, so the first unnamed button that is on is taken. The
        // mask checked after the click proves that it was the cost chip.
        widgets::CheckButton* costChip = nullptr;
        for (auto* chip : page.filterCard()->findChildren<widgets::CheckButton*>())
            if (chip->value() && chip->objectName().isEmpty() && !costChip) costChip = chip;
        QVERIFY(costChip);
        costChip->click();
        QVERIFY(!page.state().mask().cost);

        // The backup finishes later, so the test keeps the event loop running for up to twenty
        // seconds.
        auto backup = page.backup(true);
        QTRY_VERIFY_WITH_TIMEOUT(backup.isFinished(), 20000);
        const QString file = QDir(out).filePath(QStringLiteral("tarvo-database.tbrm"));
        QVERIFY(QFile::exists(file));
        QTemporaryDir unpacked;
        const auto document = services::prepareRestore(file, unpacked.path(), services::ExtractScope::document).document;
        QVERIFY(document);
        QCOMPARE(document->wares->size(), std::size_t(1));
        // The fallback of -1 makes a missing cost fail, where a fallback of 0 would pass it off as
        // a blanked one.
        QCOMPARE(document->wares->front().cost.value_or(model::Number(-1)), model::Number(0));
        QCOMPARE(document->wares->front().sale.value_or(model::Number(-1)), model::Number(900));
        QCOMPARE(rig.store.wareBox.get("w-1")->cost.value_or(model::Number(-1)), model::Number(700));
    }
};

// The moc file is included after this because a Q_OBJECT class defined in a .cpp needs its
// generated code in the same file.
TARVO_QTEST(BackupScreenTest)
#include "backup_screen_test.moc"
