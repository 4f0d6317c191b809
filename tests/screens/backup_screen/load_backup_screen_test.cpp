#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>

#include "app/backup/backup_texts.h"
#include "app/backup/backup_tools.h"
#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "common/jobs/long_jobs.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar_slot.h"
#include "restore_sample.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/load_backup_screen.h"
#include "screens/backup_screen/parts/restore_preview_delegate.h"
#include "screens/backup_screen/parts/restore_preview_model.h"
#include "services/backup/backup_boxes.h"
#include "support/pipe_file.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using namespace backup;

namespace {

using Role = RestorePreviewModel::Role;

// The fields in which the stored record differs from the original, with both values; empty when equal.
template <class Record>
QString differences(const std::shared_ptr<const Record>& stored, const Record& original) {
    if (!stored) return QStringLiteral("not stored");
    const auto a = stored->toMap();
    const auto b = original.toMap();
    QStringList out;
    for (const auto& [key, value] : b.items())
        if (!a.contains(key) || a[key] != value)
            out << QString::fromStdString(key + ": " + (a.contains(key) ? a[key].dump() : "-") + " / " + value.dump());
    return out.join(u'\n');
}

struct RestoreRig {
    QTemporaryDir folders;
    ScreenFixture store;
    std::vector<std::optional<QString>> picks;

    RestoreRig() {
        app::AppPaths::setDocumentsRoot(folders.filePath(QStringLiteral("docs")));
        store.shopBox.put(dorv::Key(0), std::make_shared<const model::Shop>());
        registerBackupRoutes(store.routes(), {.data = store.data(), .users = store.users, .wares = store.wares,
                                              .pickFile = [this] {
                                                  auto answer = picks.front();
                                                  picks.erase(picks.begin());
                                                  return answer;
                                              }});
        // Under another page, as the backup page opens it.
        store.open(app::kSplashRoute, QSize(450, 900));
        // A bar stays until the next takes its place, so a test polling under
        // load cannot miss one that came and went between two looks.
        widgets::OverlayHost::of(&store.window())->snackBars().setTiming({.shown = std::chrono::hours(1)});
    }

    void storeAll(const model::DatabaseDorv& d) {
        for (const auto& w : *d.wares) store.wareBox.put(*w.wareID, std::make_shared<const model::Ware>(w));
        for (const auto& c : *d.customers) store.customerBox.put(*c.userId, std::make_shared<const model::User>(c));
        for (const auto& b : *d.bills) store.billBox.put(*b.billId, std::make_shared<const model::Bill>(b));
        for (const auto& l : *d.ledgers) store.ledgerBox.put(*l.ledgerId, std::make_shared<const model::Ledger>(l));
        for (const auto& e : *d.expenses) store.expenseBox.put(*e.paymentId, std::make_shared<const model::Payment>(e));
        for (const auto& n : *d.notes) store.noteBox.put(*n.noteId, std::make_shared<const model::NoteDorv>(n));
    }

    // A data-only backup of the store as it is now, written as the backup page writes it.
    QString backUp() {
        const QString out = folders.filePath(QStringLiteral("out"));
        auto written = app::BackupRunner().createBackup(app::BackupTools({.quickBackup = true}),
                                                        store.navigator().currentPage(),
                                                        services::BackupBoxes::of(store.data().boxes()), out);
        if (!QTest::qWaitFor([&] { return written.isFinished(); }, 20000) || !written.result()) return {};
        return *written.result();
    }

    LoadBackupScreen& open(const std::optional<QString>& path) {
        store.navigator().push(app::kLoadBackupRoute, path);
        return *qobject_cast<LoadBackupScreen*>(store.navigator().currentPage());
    }

    widgets::CustomAlert* confirmation() const {
        return store.window().findChild<widgets::CustomAlert*>(QStringLiteral("restoreConfirmation"));
    }
    QString snackBar() const {
        const auto* bar = widgets::OverlayHost::of(&store.window())->snackBars().current();
        return bar ? bar->text() : QString();
    }
    bool showsError() const {
        const auto* bar = widgets::OverlayHost::of(&store.window())->snackBars().current();
        return bar && bar->type() == app::SnackType::error;
    }
    bool recorded(const QString& title) const {
        for (const auto& bug : store.bugBox.values())
            if (bug->title == title.toStdString()) return true;
        return false;
    }
};

template <class T>
std::vector<std::string> keysOf(const dorv::Box<T>& box) {
    std::vector<std::string> keys;
    for (const auto& key : box.keys()) keys.push_back(key.toString());
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<bool> checks(const RestorePreviewModel& model) {
    std::vector<bool> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.push_back(model.index(row).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return out;
}

// The ids of the current tab's rows for which the role holds, sorted.
std::vector<std::string> idsWhere(const LoadBackupScreen& page, int role) {
    std::vector<std::string> ids;
    const auto& model = *page.previewModel();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant value = model.index(row).data(role);
        if (role == Qt::CheckStateRole ? value.toInt() == Qt::Checked : value.toBool())
            ids.push_back(page.selection().id(page.currentKind(), std::size_t(row)));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The sample with many notes after its wares: the rest of the document takes
// a while to read after the wares went ahead, as a large shop's does.
model::DatabaseDorv slowToFinish() {
    auto d = restore_sample::document();
    const model::NoteDorv note = d.notes->front();
    d.notes->assign(150000, note);
    for (std::size_t i = 0; i < d.notes->size(); ++i) (*d.notes)[i].noteId = "n-" + std::to_string(i);
    return d;
}

// Each reset of the page's list: its rows, and whether the rest was still being read.
struct Resets {
    std::vector<std::pair<int, bool>> seen;
    QObject heard;  // the connection ends with this record

    explicit Resets(const LoadBackupScreen& page) {
        QObject::connect(page.previewModel(), &QAbstractItemModel::modelReset, &heard,
                         [this, &page] { seen.emplace_back(page.previewModel()->rowCount(), page.readingRest()); });
    }
};

}  // namespace

class LoadBackupScreenTest : public QObject {
    Q_OBJECT
private slots:
    // A card's texts stand at the page's start side, as a list's viewport
    // paints them: at the right on a Persian page, at the left on an English
    // one, the Persian name read right to left on both.
    void cardTextsStandAtThePagesStart_data() {
        QTest::addColumn<Qt::LayoutDirection>("page");
        QTest::newRow("Persian") << Qt::RightToLeft;
        QTest::newRow("English") << Qt::LeftToRight;
    }
    void cardTextsStandAtThePagesStart() {
        QFETCH(Qt::LayoutDirection, page);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringList{QStringLiteral("چای"), QStringLiteral("۱۲"), QStringLiteral("۱۴۰۲")},
                      Role::TextsRole);
        QImage image(420, RestorePreviewDelegate::kRowHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setLayoutDirection(page);
            QStyleOptionViewItem option;
            option.rect = image.rect();
            option.direction = page;
            option.font = QApplication::font();
            option.palette = QApplication::palette();
            RestorePreviewDelegate().paint(&painter, option, model.index(0, 0));
        }
        // The texts' ink: dark, where the card's fill and border are light or coloured.
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 110 && std::abs(qRed(image.pixel(x, y)) - qBlue(image.pixel(x, y))) < 40) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        QVERIFY(last >= 0);
        if (page == Qt::RightToLeft) QVERIFY2(last > image.width() - 40 && first > image.width() / 2, qPrintable(QString::number(first)));
        else QVERIFY2(first < 40 && last < image.width() / 2, qPrintable(QString::number(last)));
    }

    // Back up, lose and change records, then restore by choice: the records
    // chosen come back equal to the originals, field by field; a stored ware
    // edited after the backup and the records left out stay as they are.
    // The reminders, which no tab shows, all come back, counted.
    void restoresTheChosenRecordsAndKeepsTheRest() {
        RestoreRig rig;
        auto originals = restore_sample::document();
        model::NoteDorv done = originals.notes->front();
        done.noteId = "n-2";
        done.title = "پرداخت اجاره";
        done.isDone = true;
        originals.notes->push_back(done);
        rig.storeAll(originals);
        const QString file = rig.backUp();
        QVERIFY(!file.isEmpty());

        for (const char* id : {"w-rice", "w-oil"}) rig.store.wareBox.remove(id);
        rig.store.customerBox.remove("c-sara");
        for (const char* id : {"b-1", "b-2"}) rig.store.billBox.remove(id);
        rig.store.expenseBox.remove("e-rent");
        rig.store.noteBox.remove("n-1");
        auto undone = done;
        undone.isDone = false;
        rig.store.noteBox.put("n-2", std::make_shared<const model::NoteDorv>(undone));
        auto edited = (*originals.wares)[0];
        edited.wareName = "چای ویرایش‌شده";
        edited.modifiedDate = restore_sample::day(9);
        rig.store.wareBox.put("w-tea", std::make_shared<const model::Ware>(edited));

        auto& page = rig.open(file);
        QTRY_COMPARE_WITH_TIMEOUT(page.previewModel()->rowCount(), 4, 20000);
        QVERIFY(page.previewCard()->isVisibleTo(&page));
        QCOMPARE(idsWhere(page, Role::StoredRole), (std::vector<std::string>{"w-salt", "w-tea"}));

        // New wares only; the bills tab then loses one bill by hand; the
        // customers' and expenses' tabs are not visited and keep everything.
        page.setFilterOn(true);
        page.setNewer(true);
        // A stored twin dated later, or alike, is not chosen.
        QCOMPARE(idsWhere(page, Qt::CheckStateRole), (std::vector<std::string>{"w-oil", "w-rice"}));
        page.setNewOnly(true);
        QVERIFY(!page.selection().newer());
        // The wares show before the rest of the document is read.
        QTRY_VERIFY_WITH_TIMEOUT(!page.readingRest(), 20000);
        page.tabs()->setCurrentIndex(2);
        QCOMPARE(page.currentKind(), RestoreKind::bills);
        QCOMPARE(page.previewModel()->rowCount(), 2);
        page.toggleRow(1);
        QVERIFY(!page.selectAllButton()->value());

        page.loadBackup();
        QTRY_VERIFY(rig.confirmation());
        const QString counts = rig.confirmation()->description();
        QVERIFY2(counts.contains(QStringLiteral("کالاها: ۲ جدید، ۰ جایگزین")), qPrintable(counts));
        QVERIFY2(counts.contains(QStringLiteral("مشتری‌ها: ۱ جدید، ۱ جایگزین")), qPrintable(counts));
        QVERIFY2(counts.contains(QStringLiteral("فاکتورها: ۱ جدید، ۰ جایگزین")), qPrintable(counts));
        QVERIFY2(counts.contains(QStringLiteral("یادآوری‌ها: ۱ جدید، ۱ جایگزین")), qPrintable(counts));
        QVERIFY2(rig.store.wareBox.get("w-rice") == nullptr, "nothing is written before the answer");
        rig.confirmation()->yesButton()->click();

        QTRY_COMPARE_WITH_TIMEOUT(rig.store.currentRoute(), app::kSplashRoute.name(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.snackBar(), app::backup_texts::restored(), 5000);
        for (int i : {1, 3})
            QCOMPARE(differences(rig.store.wareBox.get((*originals.wares)[i].wareID.value()), (*originals.wares)[i]), QString());
        QCOMPARE(differences(rig.store.wareBox.get("w-tea"), edited), QString());
        QCOMPARE(differences(rig.store.customerBox.get("c-sara"), (*originals.customers)[1]), QString());
        QCOMPARE(differences(rig.store.billBox.get("b-1"), (*originals.bills)[0]), QString());
        QCOMPARE(keysOf(rig.store.billBox), std::vector<std::string>{"b-1"});
        QCOMPARE(differences(rig.store.expenseBox.get("e-rent"), (*originals.expenses)[0]), QString());
        for (const auto& note : *originals.notes) QCOMPARE(differences(rig.store.noteBox.get(*note.noteId), note), QString());
    }

    // A file that is no backup shows nothing and restores nothing; a backup
    // damaged after it was read is refused as a file changed since, with
    // nothing restored, and the failure is shown after the return to the
    // splash.
    void aDamagedBackupLeavesTheStoredRecordsAsTheyWere() {
        RestoreRig rig;
        rig.storeAll(restore_sample::document());
        const QString file = rig.backUp();
        QVERIFY(!file.isEmpty());
        rig.store.wareBox.remove("w-rice");
        const auto before = keysOf(rig.store.wareBox);

        const QString junk = rig.folders.filePath(QStringLiteral("junk.tbrm"));
        QFile garbage(junk);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("this is not a zip file");
        garbage.close();
        auto& refused = rig.open(junk);
        QTRY_VERIFY(!refused.fileStatus()->text().isEmpty());
        QVERIFY(!refused.previewCard()->isVisibleTo(&refused));
        refused.loadBackup();
        QTest::qWait(50);
        QVERIFY2(!rig.confirmation(), "an unreadable file has nothing to confirm");
        QCOMPARE(rig.store.currentRoute(), app::kLoadBackupRoute.name());
        rig.store.navigator().pop();

        auto& page = rig.open(file);
        QTRY_COMPARE_WITH_TIMEOUT(page.previewModel()->rowCount(), 4, 20000);
        // A restore waits for the whole document to be read and checked.
        QTRY_VERIFY_WITH_TIMEOUT(!page.readingRest(), 20000);
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("PK\x03\x04 cut short");
        damaged.close();
        page.loadBackup();
        QTRY_VERIFY(rig.confirmation());
        rig.confirmation()->yesButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.store.currentRoute(), app::kSplashRoute.name(), 20000);
        QCOMPARE(keysOf(rig.store.wareBox), before);
        QVERIFY(rig.recorded(app::backup_texts::restoreSelectedTitle()));
        // The failure is on the screen after the return, and no success with it.
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsError(), 5000);
        QCOMPARE(rig.snackBar(), app::AppLocalizations::current().restoreFileChanged());
        QTest::qWait(200);
        QVERIFY(rig.snackBar() != app::backup_texts::restored());
    }

    // A file handed in at launch, or picked, that cannot be restored keeps
    // its reason on the file card, in the page's language: what it is when
    // it is no file (a pipe would have held the read for good), else why it
    // is no backup; never that it holds nothing to restore.
    void aRefusedFileKeepsItsReasonOnTheCard() {
        RestoreRig rig;
        const PipeFile pipe(rig.folders.filePath(QStringLiteral("shop.tbrm")));
        const QString junk = rig.folders.filePath(QStringLiteral("junk.brm"));
        QFile garbage(junk);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a document");
        garbage.close();
        const auto persianAgain =
            qScopeGuard([] { app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran)); });
        for (const QLocale::Language language : {QLocale::English, QLocale::Persian}) {
            app::AppLocalizations::setLocale(QLocale(language));
            const app::AppLocalizations& texts = app::AppLocalizations::current();
            const struct {
                QString path;
                QString told;
            } cases[] = {
                {pipe.path(), texts.notAFileButAPipe(QChar(0x2068) + QStringLiteral("shop.tbrm") + QChar(0x2069))},
                {junk, texts.restoreRefusedBecause(texts.causeDocumentDamaged())},
            };
            for (const auto& c : cases) {
                auto& page = rig.open(c.path);
                QTRY_COMPARE_WITH_TIMEOUT(page.fileStatus()->text(), c.told, 10000);
                QCOMPARE(rig.snackBar(), c.told);
                QVERIFY(!page.previewCard()->isVisibleTo(&page));
                rig.store.navigator().pop();
            }
        }
    }

    void theFilterSwitchAndTheChecks() {
        RestoreRig rig;
        auto backupWithoutExpenses = restore_sample::document();
        backupWithoutExpenses.expenses.reset();
        const QString first = rig.folders.filePath(QStringLiteral("first.brm"));
        QVERIFY(restore_sample::write(first, backupWithoutExpenses));
        rig.store.wareBox.put("w-salt", std::make_shared<const model::Ware>((*backupWithoutExpenses.wares)[2]));

        auto& page = rig.open(std::nullopt);
        QCOMPARE(page.fileLabel()->text(), QStringLiteral("هیچ فایلی انتخاب نشده است"));
        rig.picks = {std::nullopt, first};
        page.pickFile();
        QVERIFY2(!page.filePath(), "a cancelled pick changes nothing");
        page.pickFile();
        QTRY_COMPARE_WITH_TIMEOUT(page.previewModel()->rowCount(), 4, 20000);
        QCOMPARE(page.fileLabel()->text(), QStringLiteral("first.brm"));
        QVERIFY(!page.previewModel()->index(0).data(Role::CheckableRole).toBool());
        page.toggleRow(0);
        QVERIFY2(page.selection().isSelected(RestoreKind::wares, 0), "no choosing by hand while the filter is off");

        page.setFilterOn(true);
        QVERIFY(page.selectAllButton()->isVisibleTo(&page));
        page.toggleRow(0);
        QVERIFY(!page.selectAllButton()->value());
        page.toggleRow(0);
        QVERIFY(page.selectAllButton()->value());
        page.toggleSelectAll(false);
        QCOMPARE(checks(*page.previewModel()), std::vector<bool>(4, false));
        page.setFilterOn(false);
        QCOMPARE(checks(*page.previewModel()), std::vector<bool>(4, true));
        QVERIFY(!page.selectAllButton()->isVisibleTo(&page));

        QTRY_VERIFY_WITH_TIMEOUT(!page.readingRest(), 20000);
        page.tabs()->setCurrentIndex(4);
        QVERIFY2(!page.previewCard()->isVisibleTo(&page), "a backup without expenses has an empty tab");

        // A second file read with the newer option on: its tab is filtered at once.
        page.tabs()->setCurrentIndex(0);
        page.setFilterOn(true);
        page.setNewer(true);
        const QString second = rig.folders.filePath(QStringLiteral("second.brm"));
        QVERIFY(restore_sample::write(second, restore_sample::document()));
        rig.picks = {second};
        page.pickFile();
        QTRY_COMPARE_WITH_TIMEOUT(page.fileLabel()->text(), QStringLiteral("second.brm"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(page.previewModel()->rowCount(), 4, 20000);
        QCOMPARE(checks(*page.previewModel()), (std::vector<bool>{true, true, false, true}));

        // A path handed in that names no file: the page says so and stays.
        rig.store.navigator().pop();
        auto& missing = rig.open(QStringLiteral("C:\\backups\\shop.tbrm"));
        QCOMPARE(missing.fileLabel()->text(), QStringLiteral("C:\\backups\\shop.tbrm"));
        QTRY_VERIFY(!missing.fileStatus()->text().isEmpty());
        // Closed while its file is read, a page hears nothing of it.
        rig.store.navigator().pop();
        rig.open(second);
        rig.store.navigator().pop();
        QTest::qWait(300);
        QCOMPARE(rig.store.navigator().depth(), 1);
    }

    // The wares' rows come while the other kinds are still read: their tabs
    // say so and nothing can be restored; the wares' choices made meanwhile
    // stay when the rest arrives all chosen.
    void theWaresComeFirstAndTheRestFollows() {
        RestoreRig rig;
        const QString file = rig.folders.filePath(QStringLiteral("large.brm"));
        QVERIFY(restore_sample::write(file, slowToFinish()));
        auto& page = rig.open(std::nullopt);
        // Looked at in the turn the wares are shown, so the rest cannot have
        // arrived however busy the machine (a poll may take both at once).
        struct WhileRead {
            bool seen = false;
            int billRows = -1;
            bool billsSaySo = false;
            QString told;
            bool confirmation = true;
        } whileRead;
        QObject heard;
        QObject::connect(page.previewModel(), &QAbstractItemModel::modelReset, &heard, [&] {
            if (whileRead.seen || page.previewModel()->rowCount() != 4 || !page.readingRest()) return;
            whileRead.seen = true;
            page.tabs()->setCurrentIndex(2);
            whileRead.billRows = page.previewModel()->rowCount();
            whileRead.billsSaySo = page.previewCard()->isVisibleTo(&page);
            page.loadBackup();
            whileRead.told = rig.snackBar();
            whileRead.confirmation = rig.confirmation() != nullptr;
            page.tabs()->setCurrentIndex(0);
            page.setFilterOn(true);
            page.toggleRow(1);
        });
        rig.picks = {file};
        page.pickFile();
        QTRY_VERIFY_WITH_TIMEOUT(whileRead.seen, 20000);
        QCOMPARE(whileRead.billRows, 0);
        QVERIFY2(whileRead.billsSaySo, "a kind being read says so");
        // The answer says how far the read has come, in the page's digits.
        const QStringList around = app::AppLocalizations::current().restoreAfterRead().split(QStringLiteral("%1"));
        const QRegularExpression toldSoFar(QRegularExpression::escape(around.value(0)) + QStringLiteral("[۰-۹]+") +
                                           QRegularExpression::escape(around.value(1)));
        QVERIFY2(toldSoFar.match(whileRead.told).hasMatch(), qPrintable(whileRead.told));
        QVERIFY(!whileRead.confirmation);

        QTRY_VERIFY_WITH_TIMEOUT(!page.readingRest(), 20000);
        QVERIFY(!page.selection().isSelected(RestoreKind::wares, 1));
        QCOMPARE(page.previewModel()->rowCount(), 4);
        QCOMPARE(page.selection().size(RestoreKind::bills), std::size_t(2));
        QVERIFY(page.selection().allSelected(RestoreKind::bills));
        page.tabs()->setCurrentIndex(2);
        QCOMPARE(page.previewModel()->rowCount(), 2);
        page.loadBackup();
        QTRY_VERIFY(rig.confirmation());
    }

    // A bad record after the wares fails the whole read with its message,
    // though the wares were shown; a page closed while the rest is read
    // hears nothing of it.
    void aLateFailureFailsTheWholeReadAndAClosedPageHearsNothing() {
        RestoreRig rig;
        std::string text = restore_sample::document().toJson();
        const std::string expenses = "\"expenses\":[";
        text.replace(text.find(expenses), expenses.size(), expenses + "1,");
        const QString bad = rig.folders.filePath(QStringLiteral("bad.brm"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        file.close();

        {
            auto& page = rig.open(std::nullopt);
            const Resets resets(page);
            rig.picks = {bad};
            page.pickFile();
            QTRY_VERIFY_WITH_TIMEOUT(rig.recorded(app::backup_texts::readBackupTitle()), 20000);
            QVERIFY2(std::find(resets.seen.begin(), resets.seen.end(), std::make_pair(4, true)) != resets.seen.end(),
                     "the wares were shown first");
            // The failure may be recorded a moment before the page empties.
            QTRY_COMPARE(resets.seen.back(), std::make_pair(0, false));
            QVERIFY(!page.previewCard()->isVisibleTo(&page));
            bool told = false;
            for (const auto& bug : rig.store.bugBox.values())
                told = told || bug->errorText.value_or("").find("expenses: expected a list of maps") != std::string::npos;
            QVERIFY2(told, "the failure's own text is recorded");
        }
        rig.store.navigator().pop();

        const QString large = rig.folders.filePath(QStringLiteral("large.brm"));
        QVERIFY(restore_sample::write(large, slowToFinish()));
        auto& closing = rig.open(large);
        QTRY_VERIFY_WITH_TIMEOUT(closing.readingRest(), 20000);
        const std::size_t bugs = rig.store.bugBox.values().size();
        rig.store.navigator().pop();
        jobs::pool().waitForDone();
        QTest::qWait(100);
        QCOMPARE(rig.store.navigator().depth(), 1);
        QCOMPARE(rig.store.bugBox.values().size(), bugs);
    }
};

TARVO_QTEST(LoadBackupScreenTest)
#include "load_backup_screen_test.moc"
