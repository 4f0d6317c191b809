/*
 * Deletes, resets, exports and trims shop records through the data management and error log pages,
 * then checks both the boxes and what the user is told. Each test builds a DataRig, puts records
 * straight into its boxes, opens a page through the settings routes and drives it by the page's
 * own methods. Deletes on the data management page are confirmed in an alert and carried out in a
 * later turn of the event loop, so their results are awaited with the QTRY macros. The language
 * and the file system behind the boxes are process-wide, and are put back after a test that
 * changes them.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/paths/address.h"
#include "common/time/jalali.h"
#include "common/time/record_date.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/snack_bar.h"
#include "dorv/fault_file_system.h"
#include "screens/settings_screen/bug_list_screen.h"
#include "screens/settings_screen/panels/bug_detail_panel.h"
#include "screens/settings_screen/parts/bug_list_model.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/settings_screen/storage_manage_screen.h"
#include "shop_records.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"
#include "support/shown_texts.h"

using namespace settings;
using namespace shop_records;

// This file's own namespace: in a unity batch its helpers meet the other
// settings tests' ones.
namespace data_screens {

const QSize kDataWindow(1200, 800);
// Both days belong to the range, which the tests take from the start of the first to the end of
// the last.
const QDate kStart(2024, 3, 1), kEnd(2024, 3, 31);

model::DateTime at(const QDateTime& moment) { return common::toRecordDate(moment); }

// The settings routes over a fresh store, its documents folder a temporary one.
struct DataRig {
    // Declared first, so the folder is removed only after the store is gone.
    QTemporaryDir documents;
    ScreenFixture store;
    // What the folder picker answers; none stands for a user who chose no folder. It is read when
    // the picker is called, so a test can change it between two exports.
    std::optional<QString> folder;

    DataRig() {
        app::AppPaths::setDocumentsRoot(documents.path());
        // The picker's lambda holds this rig's address, so the rig must stay where it was built
        // while its pages are in use.
        registerSettingsRoutes(store.routes(),
                               {.data = store.data(), .users = store.users, .pickFolder = [this] { return folder; }});
    }
    // Opens the settings page first and pushes the wanted one over it, so a page that closes
    // itself lands on the settings route. The result is null if another type of page came up.
    template <class Page>
    Page* open(const app::Route<>& route) {
        store.open(kSettingRoute, kDataWindow);
        store.navigator().push(route);
        QApplication::processEvents();
        return qobject_cast<Page*>(store.navigator().currentPage());
    }
    // The question shown now; one answered may linger while it fades.
    widgets::CustomAlert* alert() const {
        for (auto* shown : store.window().findChildren<widgets::CustomAlert*>())
            if (!shown->isClosed()) return shown;
        return nullptr;
    }
    // Looks for a part of the text in the snack bars that exist now. Absence proves something only
    // after the events that could bring one have run.
    bool shows(const QString& text) const {
        for (auto* bar : store.window().findChildren<widgets::SnackBar*>())
            if (bar->text().contains(text)) return true;
        return false;
    }
    void answerYes() {
        // A QTRY failure returns from this helper only; it marks the test as failed, but the
        // caller runs on.
        QTRY_VERIFY(alert());
        alert()->yesButton()->click();
    }
};

// Several rounds, so that events posted while handling others get their turn as well.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The page takes its range in Jalali days, while the tests think in Gregorian ones.
void pick(StorageManageScreen& page, QDate first, QDate last) {
    page.pickRange(common::JalaliRange{common::jalali::fromGregorian(first), common::jalali::fromGregorian(last)});
}


class DataScreensTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, even a failed one, so a switch to English cannot leak into the next.
    void cleanup() { app::LanguageSwitch::apply("fa"); }

    void aRangeDeleteAsksWithTheCountAndTakesOnlyWhatIsStrictlyInside() {
        DataRig rig;
        // The bounds themselves are outside: of the five moments only start plus one millisecond
        // and 9 March fall strictly between them, hence the count of 2. Bills 0 and 3 sit exactly
        // on the bounds, and bill 4 lies two days past the end.
        const QDateTime start = kStart.startOfDay(), end = kEnd.endOfDay();
        const std::vector<QDateTime> moments{start, start.addMSecs(1), QDateTime(QDate(2024, 3, 9), QTime(9, 5)), end,
                                             end.addDays(2)};
        for (std::size_t i = 0; i < moments.size(); ++i) {
            rig.store.billBox.put("bill-" + std::to_string(i), bill(at(moments[i])));
            rig.store.ledgerBox.put("ledger-" + std::to_string(i), ledger(at(moments[i]), "ledger-" + std::to_string(i)));
        }
        auto* page = rig.open<StorageManageScreen>(kStorageManageRoute);
        QVERIFY(page);
        // Kinds are chosen by their label in the current language.
        page->chooseKind(QStringLiteral("فاکتور\u200Cها"));

        // No range yet: nothing asked, nothing deleted, the page says why.
        page->runOperation();
        QVERIFY(!rig.alert());
        QVERIFY(rig.shows(QStringLiteral("محدوده")));

        pick(*page, kStart, kEnd);
        page->runOperation();
        QTRY_VERIFY(rig.alert());
        QVERIFY(rig.alert()->question().contains(QStringLiteral("۲ مورد از «فاکتور\u200Cها»")));
        QCOMPARE(rig.store.billBox.length(), 5u);  // asking deletes nothing
        rig.answerYes();
        // A successful range delete closes the page, so the page pointer must not be used from
        // here on.
        QTRY_COMPARE(rig.store.currentRoute(), kSettingRoute.name());
        QCOMPARE(rig.store.billBox.length(), 3u);
        for (const char* kept : {"bill-0", "bill-3", "bill-4"}) QVERIFY(rig.store.billBox.containsKey(kept));
        QCOMPARE(rig.store.ledgerBox.length(), 5u);  // the accounts of the same dates stay
        QTRY_VERIFY(rig.shows(QStringLiteral("۲ مورد حذف شد")));
    }

    // The count is told only once the batch is written; a write that fails
    // is told as a failure, and nothing is deleted.
    void aFailedWriteOfARangeDeleteIsToldAsAnError() {
        dorv::test::FaultFileSystem faults(dorv::FileSystem::native());
        // Installed before the rig opens its boxes, so that their writes go through it.
        dorv::Dorv().init(nullptr, &faults);
        // Locals are destroyed in reverse order: first the rig, then this guard restores the
        // native file system, and only then does the faulty one go.
        const auto native = qScopeGuard([] { dorv::Dorv().init(nullptr, &dorv::FileSystem::native()); });
        DataRig rig;
        test_store::RecordedErrors errors;
        const model::DateTime march9 = at(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
        for (const char* key : {"bill-1", "bill-2"}) rig.store.billBox.put(key, bill(march9));
        auto* page = rig.open<StorageManageScreen>(kStorageManageRoute);
        page->chooseKind(QStringLiteral("فاکتور‌ها"));
        pick(*page, kStart, kEnd);
        page->runOperation();
        QTRY_VERIFY(rig.alert());
        // Armed only once the question is up, so that storing the bills and opening the page are
        // not hit.
        faults.failOn("writeAll", 1);
        rig.answerYes();
        QTRY_COMPARE(errors.count(app::AppLocalizations::current().dataNotDeleted()), 1);
        // Gives a wrongly sent success message the time to appear before its absence is checked.
        settle();
        QVERIFY(!rig.shows(QStringLiteral("مورد حذف شد")));
        QCOMPARE(rig.store.billBox.length(), 2u);
        // After a failure the page stays open and usable, so the user can try again.
        QCOMPARE(rig.store.currentRoute(), kStorageManageRoute.name());
        QVERIFY(page->isEnabled());
    }

    // The reset is one commit: a write of it that fails leaves every box
    // and the pictures as they were, and is told as a failure.
    void aFailedResetDeletesNothingAnywhere() {
        dorv::test::FaultFileSystem faults(dorv::FileSystem::native());
        dorv::Dorv().init(nullptr, &faults);
        const auto native = qScopeGuard([] { dorv::Dorv().init(nullptr, &dorv::FileSystem::native()); });
        DataRig rig;
        test_store::RecordedErrors errors;
        // An empty file is enough: it only has to be there still after the failed reset.
        QFile picture(QDir(app::Address::waresImage()).filePath("w-0.jpg"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        // Three different boxes hold a record, so a reset that got through only some of them would
        // show.
        rig.store.wareBox.put("w", ware(model::now()));
        rig.store.billBox.put("b", bill(model::now()));
        rig.store.customerBox.put("c", customer("c"));
        auto* page = rig.open<StorageManageScreen>(kStorageManageRoute);
        page->askReset();
        QTRY_VERIFY(rig.alert());
        // Set after the records are stored and the question is shown, so the fault meets the reset
        // itself.
        faults.failOn("writeAll", 2);
        rig.answerYes();
        QTRY_COMPARE(errors.count(app::AppLocalizations::current().dataNotDeleted()), 1);
        // The error may be told before the run has ended, so its end is awaited before the boxes
        // are compared.
        QTRY_VERIFY(!page->running());
        QCOMPARE(rig.store.wareBox.length(), 1u);
        QCOMPARE(rig.store.billBox.length(), 1u);
        QCOMPARE(rig.store.customerBox.length(), 1u);
        QVERIFY(QFileInfo::exists(picture.fileName()));
        QVERIFY(!rig.shows(QStringLiteral("داده\u200Cهای برنامه پاک شد!")));
        QVERIFY(page->isEnabled());
    }

    void aRefusedRightDeletesNothing() {
        DataRig rig;
        const model::DateTime march9 = at(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
        rig.store.wareBox.put("w", ware(march9));
        rig.store.ledgerBox.put("l", ledger(march9, "l"));
        // Only the right to delete wares is refused. No kind is chosen below, and the page starts
        // with wares, as the test with 100,000 of them also relies on.
        rig.store.signInDenied({"deleteWare"});
        auto* page = rig.open<StorageManageScreen>(kStorageManageRoute);
        pick(*page, kStart, kEnd);
        page->runOperation();
        // The refusal comes in place of the question, so there is nothing to confirm.
        QTRY_VERIFY(rig.store.window().findChild<QLabel*>("accessDeniedTitle"));
        QVERIFY(!rig.alert());
        // The reset covers wares too, so the same missing right stops it as a whole, ledger
        // included.
        page->askReset();
        settle();
        QVERIFY(!rig.alert());
        QCOMPARE(rig.store.wareBox.length(), 1u);
        QCOMPARE(rig.store.ledgerBox.length(), 1u);
    }

    void theResetClearsTheShopsRecordsAndKeepsShopOperatorsAndErrors() {
        DataRig rig;
        // A link inside the pictures folder leads outside: what it leads to stays.
        QTemporaryDir outside;
        // The file stands outside the pictures folder and is reachable from it only through the
        // link made below.
        QFile kept(QDir(outside.path()).filePath("keep.jpg"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        const QDir pictures(app::Address::waresImage());
        QFile picture(pictures.filePath("w-0.jpg"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        QVERIFY(QFile::link(outside.path(), pictures.filePath("elsewhere")));

        rig.store.wareBox.put("w1", ware(model::now()));
        rig.store.wareBox.put("w2", ware(model::now()));
        rig.store.billBox.put("b", bill(model::now()));
        rig.store.ledgerBox.put("l", ledger(model::now(), "l"));
        rig.store.noteBox.put("n", note("n"));
        rig.store.expenseBox.put("e", expense());
        rig.store.customerBox.put("c", customer("c"));
        rig.store.addOperator("admin");
        rig.store.bugBox.put("bug", bug("bug", model::now()));
        // An empty list denies no right; the call is used here to sign in and give the shop a name
        // that must outlive the reset.
        rig.store.signInDenied({}, QStringLiteral("فروشگاه من"));

        auto* page = rig.open<StorageManageScreen>(kStorageManageRoute);
        page->askReset();
        QTRY_VERIFY(rig.alert());
        QCOMPARE(rig.alert()->question(), QStringLiteral("آیا از حذف تمام داده\u200Cها مطمئن هستید؟"));
        // The question lists how many records of each kind would go: two wares and one customer.
        QVERIFY(rig.alert()->description().contains(QStringLiteral("کالا\u200Cها: ۲")));
        QVERIFY(rig.alert()->description().contains(QStringLiteral("مشتری\u200Cها: ۱")));
        rig.answerYes();
        // Still true right after the click: the work is only scheduled, which lets the progress be
        // seen first.
        QVERIFY(page->running());
        QVERIFY(page->progress()->isVisible());
        QTRY_VERIFY(!page->running());

        for (std::size_t left : {rig.store.wareBox.length(), rig.store.billBox.length(), rig.store.ledgerBox.length(),
                                 rig.store.noteBox.length(), rig.store.expenseBox.length(),
                                 rig.store.customerBox.length()})
            QCOMPARE(left, 0u);
        // The operator, the recorded error and the shop's own data are not part of the reset.
        QVERIFY(rig.store.userBox.containsKey("admin"));
        QVERIFY(rig.store.bugBox.containsKey("bug"));
        QCOMPARE(rig.store.data().shop().current().shopName, std::optional<std::string>("فروشگاه من"));
        // The pictures folder goes as a whole and the link with it, but the link is not followed,
        // so the file outside remains.
        QVERIFY(!QFileInfo::exists(pictures.path()));
        QVERIFY(QFileInfo::exists(kept.fileName()));
        QTRY_VERIFY(rig.shows(QStringLiteral("داده\u200Cهای برنامه پاک شد!")));
        // Unlike a range delete, the reset leaves its page open.
        QCOMPARE(rig.store.currentRoute(), kStorageManageRoute.name());
    }

    // A shop of 100,000 wares: the page paints its progress before the
    // batch and the window turns between the boxes of the reset.
    void aHundredThousandRecordsGoWithTheWindowPainting() {
        DataRig rig;
        std::vector<services::RecordBox<model::Ware>::Entry> wares;
        const model::DateTime march9 = at(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
        for (int i = 0; i < 100000; ++i) wares.emplace_back("w" + std::to_string(i), ware(march9));
        // One batch instead of 100,000 single writes keeps the preparation short.
        rig.store.data().boxes().box(services::kWareBox).putAll(wares);
        // A bill of another kind, and dated now, to show that only wares are taken.
        rig.store.billBox.put("b", bill(model::now()));
        auto* page = rig.open<StorageManageScreen>(kStorageManageRoute);
        // No kind is chosen, as the page starts with wares.
        pick(*page, kStart, kEnd);
        page->runOperation();
        QTRY_VERIFY(rig.alert());
        QVERIFY(rig.alert()->question().contains(QStringLiteral("۱۰۰۰۰۰")));
        rig.answerYes();
        QVERIFY(page->running());  // shown first, deleted in a later turn
        QElapsedTimer timer;
        timer.start();
        // Up to 20 seconds, since the 5 seconds QTRY waits by default may be too short for this
        // many records.
        QTRY_COMPARE_WITH_TIMEOUT(rig.store.currentRoute(), kSettingRoute.name(), 20000);
        // The time is only reported; the test sets no limit on it beyond the wait above.
        qInfo() << "100,000 wares deleted by range in" << timer.elapsed() << "ms";
        QCOMPARE(rig.store.wareBox.length(), 0u);
        QCOMPARE(rig.store.billBox.length(), 1u);
    }

    void theErrorLogShowsTheLatest200AndTrimsTheRest() {
        DataRig rig;
        const QDateTime first(QDate(2024, 3, 24), QTime(9, 5));
        // One entry a minute, so age follows the number: bug-0 to bug-4 are the five beyond 200.
        for (int i = 0; i < 205; ++i) {
            const std::string id = "bug-" + std::to_string(i);
            rig.store.bugBox.put(id, bug(id, at(first.addSecs(60 * i)), "entry " + std::to_string(i)));
        }
        auto* page = rig.open<BugListScreen>(kBugListRoute);
        QVERIFY(page);
        settle();
        // Opening the page is enough to trim the stored log, not just the rows shown.
        QCOMPARE(rig.store.bugBox.length(), 200u);
        for (int i = 0; i < 5; ++i) QVERIFY(!rig.store.bugBox.containsKey("bug-" + std::to_string(i)));
        QCOMPARE(page->model()->rowCount(), 200);
        QCOMPARE(page->model()->entryAt(0)->title, std::optional<std::string>("entry 204"));
        QVERIFY(!page->showsEmpty());

        // A new entry shows at once.
        rig.store.bugBox.put("late", bug("late", at(first.addDays(1)), "late"));
        QTRY_COMPARE(page->model()->entryAt(0)->title, std::optional<std::string>("late"));
        // The late entry made 201, so the log was trimmed again while open.
        QCOMPARE(rig.store.bugBox.length(), 200u);

        // Row 0 is the late entry: one day after 24 March 2024 is 6 Farvardin 1403, at the same
        // 9:05.
        page->tapRow(0);
        auto* detail = rig.store.window().findChild<BugDetailPanel*>();
        QVERIFY(detail);
        QCOMPARE(detail->title(), QStringLiteral("۰۶ فروردین  ۱۴۰۳"));
        QCOMPARE(detail->findChild<QLabel*>("bugDate")->text(), QStringLiteral("۱۴۰۳/۰۱/۰۶  ۹:۵"));  // one digit style on the line
    }

    // Both pages follow a switch to English while open: their words, their
    // questions and their digits; what the log recorded is data and stays.
    void theDataPagesTurnWhollyEnglish() {
        DataRig rig;
        rig.store.billBox.put("bill", bill(at(QDateTime(QDate(2024, 3, 9), QTime(9, 5)))));
        auto* page = rig.open<StorageManageScreen>(kStorageManageRoute);
        // Switched while the page is open, so the texts already built have to change.
        QVERIFY(app::LanguageSwitch::apply("en"));
        QTRY_COMPARE(page->appBar()->title(), QStringLiteral("Data management"));
        QCOMPARE(page->layoutDirection(), Qt::LeftToRight);
        // The second argument lists the Persian texts that were found, so a failure names them.
        QVERIFY2(persianTexts(page).isEmpty(), qPrintable(persianTexts(page).join(" | ")));
        // From here on the kind goes by its English label.
        page->chooseKind(QStringLiteral("Bills"));
        QCOMPARE(page->kind(), QStringLiteral("Bills"));
        pick(*page, kStart, kEnd);
        page->runOperation();
        QTRY_VERIFY(rig.alert());
        QCOMPARE(rig.alert()->question(), QStringLiteral("Are you sure you want to delete 1 items of \"Bills\"?"));
        // Dismissed instead of confirmed, so the bill is still there for the reset's count below.
        rig.alert()->dismiss();
        settle();
        page->askReset();
        QTRY_VERIFY(rig.alert());
        QVERIFY2(rig.alert()->description().contains(QStringLiteral("Bills: 1")), qPrintable(rig.alert()->description()));
        QVERIFY2(!holdsPersian(rig.alert()->description()), qPrintable(rig.alert()->description()));
        rig.alert()->dismiss();
        settle();

        rig.store.bugBox.put("b", bug("b", at(QDateTime(QDate(2024, 3, 25), QTime(9, 5))), "خطا در ذخیره فاکتور"));
        // Replaces the whole stack, so the earlier page pointer is not used again.
        rig.store.navigator().replaceAll(kBugListRoute);
        QApplication::processEvents();
        auto* log = qobject_cast<BugListScreen*>(rig.store.navigator().currentPage());
        QVERIFY(log);
        QVERIFY2(persianTexts(log).isEmpty(), qPrintable(persianTexts(log).join(" | ")));
        const QModelIndex row = log->model()->index(0);
        // 25 March 2024 is 6 Farvardin 1403: the calendar stays Jalali in English, only the digits
        // and month names change.
        QCOMPARE(row.data(widgets::TrailingValueRole).toString(), QStringLiteral("1403/01/06"));
        QCOMPARE(row.data(widgets::TitleRole).toString(), QStringLiteral("خطا در ذخیره فاکتور"));
        log->tapRow(0);
        auto* detail = rig.store.window().findChild<BugDetailPanel*>();
        QVERIFY(detail);
        QCOMPARE(detail->title(), QStringLiteral("06 Farvardin  1403"));
        QCOMPARE(detail->findChild<QLabel*>("bugDate")->text(), QStringLiteral("1403/01/06  9:5"));
        detail->dismiss();
        settle();
        rig.store.bugBox.remove(std::string("b"));
        // The message of an empty log has texts of its own, which are checked for Persian next.
        QTRY_VERIFY(log->showsEmpty());
        QVERIFY2(persianTexts(log).isEmpty(), qPrintable(persianTexts(log).join(" | ")));
    }

    void theExportIsWrittenWholeWithoutSecretsAndItsFailureShown() {
        DataRig rig;
        // Stored as an older version may have left it, unmasked.
        model::Bug leaky = *bug("b1", model::now(), "login failed");
        // Three forms of a named value, with an equals sign, with a colon and a blank, and one of
        // digits only; the export has to mask each.
        leaky.errorText = "password=hunter2 token: abc123 code=777111";
        rig.store.bugBox.put("b1", stored(leaky));
        auto* page = rig.open<BugListScreen>(kBugListRoute);
        QTemporaryDir target;
        rig.folder = target.path();
        QVERIFY(page->share());
        // Exactly one file is expected, found by pattern because its name has a changing part.
        const QStringList copies = QDir(target.path()).entryList({"tarvo-*-errors.json"});
        QCOMPARE(copies.size(), 1);
        // The same file name is in the documents folder too: the chosen folder receives an
        // additional copy.
        QVERIFY(QFile::exists(QDir(rig.documents.path()).filePath(copies.front())));
        QFile file(QDir(target.path()).filePath(copies.front()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Searches the raw bytes, so a secret would be found in whichever field of the JSON it
        // ended up.
        for (const char* secret : {"hunter2", "abc123", "777111"}) QVERIFY2(!bytes.contains(secret), secret);
        const QJsonArray entries = QJsonDocument::fromJson(bytes).object().value("bugList").toArray();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().toObject().value("title").toString(), QStringLiteral("login failed"));

        // No folder chosen: the file stays in the documents folder only.
        rig.folder.reset();
        // Choosing no folder still counts as success.
        QVERIFY(page->share());

        // The documents folder is a file: nothing can be written, and the page says so.
        QTemporaryDir broken;
        const QString blocker = QDir(broken.path()).filePath("docs");
        QFile block(blocker);
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        app::AppPaths::setDocumentsRoot(blocker);
        // Taken just before the failing export, so that exactly one new record can be tied to it.
        const std::size_t before = rig.store.bugBox.length();
        QVERIFY(!page->share());
        // Recorded with its bar asked for (queued behind the bars before it).
        QCOMPARE(rig.store.bugBox.length(), before + 1);
        bool recorded = false;
        // The values come in the box's order, not by time, so the new record is looked for by its
        // title.
        for (const auto& entry : rig.store.data().boxes().box(services::kBugBox).values())
            recorded = recorded || entry->title == std::optional<std::string>("خطا در ساختن فایل گزارش خطاها");
        QVERIFY(recorded);
        // The rig is taken down with its own documents folder in place again.
        app::AppPaths::setDocumentsRoot(rig.documents.path());
    }

    void clearingAsksFirstAndEmptiesTheLog() {
        DataRig rig;
        rig.store.bugBox.put("b1", bug("b1", model::now()));
        auto* page = rig.open<BugListScreen>(kBugListRoute);
        page->askClear();
        QTRY_VERIFY(rig.alert());
        // Answering no must leave the log as it was.
        rig.alert()->noButton()->click();
        // Lets the first question close before the second is asked; alert() passes over closed
        // ones.
        settle();
        QCOMPARE(rig.store.bugBox.length(), 1u);
        page->askClear();
        rig.answerYes();
        // Checked without waiting: clearing the log happens within the click, unlike the deletes
        // of the data management page.
        QCOMPARE(rig.store.bugBox.length(), 0u);
        QTRY_VERIFY(page->showsEmpty());
        QTRY_VERIFY(!rig.alert());
    }
};

}  // namespace data_screens

using data_screens::DataScreensTest;
// The using declaration above brings the class out of its namespace, so the macro can name it
// plainly. The moc output is included because the Q_OBJECT class is defined in this source file.
TARVO_QTEST(DataScreensTest)
#include "data_screens_test.moc"
