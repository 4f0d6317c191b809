#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <nlohmann/json.hpp>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include <algorithm>
#include <functional>

#include "../recorder_fixture.h"
#include "app/backup/backup_messages.h"
#include "app/backup/backup_texts.h"
#include "app/backup/backup_tools.h"
#include "app/backup/load_backup_tools.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/ware_provider.h"
#include "app/startup/shop_data_startup.h"
#include "support/held_jobs.h"
#include "support/pipe_file.h"
#include "support/test_store.h"

using namespace app;
namespace texts = app::backup_texts;

namespace {

model::Ware ware(const std::string& id, std::optional<std::string> image = {}) {
    model::Ware w;
    w.wareName = "چای";
    w.unit = "piece";
    w.category = "گروه " + id;
    w.cost = 10;
    w.sale = 12.5;
    w.quantity = 1;
    w.date = model::DateTime{1710930909120000, false};
    w.modifiedDate = w.date;
    w.wareID = id;
    w.imagePath = std::move(image);
    return w;
}

template <class T>
T waitFor(const QFuture<T>& future) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 20000));
    return future.result();
}

void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members) {
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& [name, bytes] : members) {
        QuaZipFile out(&zip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        out.write(bytes);
    }
}

// The application's boxes and folders in a temporary place, with a page context that remembers its bars.
class BackupToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPaths::setDocumentsRoot(boxes_.path("docs"));
        namespace names = services::box_names;
        bugs_ = boxes_.open<model::Bug>(names::kBugs);
        wares_ = boxes_.open<model::Ware>(names::kWares);
        boxes_.open<model::Bill>(names::kBills);
        boxes_.open<model::User>(names::kCustomers);
        boxes_.open<model::Ledger>(names::kLedgers);
        boxes_.open<model::NoteDorv>(names::kNotes);
        boxes_.open<model::Payment>(names::kExpenses);
        log_.emplace(services::Boxes(dorv::Dorv()).box(services::kBugBox));
    }
    void TearDown() override { log_.reset(); }

    QString path(const QString& relative) const { return boxes_.path(relative); }
    static services::BackupBoxes stored() { return services::BackupBoxes::of(services::Boxes(dorv::Dorv())); }
    std::vector<std::string> wareIds() const {
        std::vector<std::string> ids;
        for (const auto& key : wares_.keys()) ids.push_back(key.toString());
        return ids;
    }
    bool recorded(const QString& title) const {
        for (const auto& bug : bugs_.values())
            if (bug->title == title.toStdString()) return true;
        return false;
    }
    bool shownExactly(const QString& text) const {
        return std::any_of(context.bars.begin(), context.bars.end(), [&](const auto& bar) { return bar.first == text; });
    }
    bool shown(const QString& text) const {
        for (const auto& [bar, type] : context.bars)
            if (bar.contains(text.left(10))) return true;
        return false;
    }

    test_store::TempBoxes boxes_;
    dorv::Box<model::Bug> bugs_;
    dorv::Box<model::Ware> wares_;
    FakeContext context{QStringLiteral("backup-screen")};
    WareProvider wareGroups;
    BackupRunner runner;
    std::optional<ErrorLog> log_;
};

}  // namespace

TEST_F(BackupToolsTest, QuickBackupRoundTripsAndASecondStartIsRefused) {
    wares_.put("w-1", std::make_shared<const model::Ware>(ware("w-1")));
    const BackupTools quick({.quickBackup = true});
    EXPECT_EQ(quick.zipFileName(), "tarvo-database.tbrm");

    const auto first = runner.createBackup(quick, &context, stored(), path("out"));
    EXPECT_EQ(waitFor(runner.createBackup(BackupTools(), &context, stored(), path("out"))), std::nullopt);
    EXPECT_TRUE(shown(texts::busy())) << "a second backup while one runs is refused";
    const auto written = waitFor(first);
    ASSERT_EQ(written, path("out/tarvo-database.tbrm"));
    EXPECT_TRUE(shown(texts::saved()));
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files), QStringList{"tarvo-database.tbrm"});

    wares_.remove("w-1");
    wares_.put("w-kept", std::make_shared<const model::Ware>(ware("w-kept")));
    EXPECT_TRUE(waitFor(BackupTools::readZipFile(&context, stored(), *written, wareGroups)));
    EXPECT_EQ(wareIds(), (std::vector<std::string>{"w-1", "w-kept"}));
    EXPECT_TRUE(shown(texts::restored()));
    EXPECT_EQ(wareGroups.categories(), (QStringList{"گروه w-1", "گروه w-kept"})) << "the ware groups are reloaded";
}

// The worker reads and prepares the records; the window hears how far the
// restore has come, and its end only once the records are in their boxes.
TEST_F(BackupToolsTest, ARestoreTellsItsProgressAndItsEndOnlyWithTheRecordsIn) {
    model::DatabaseDorv d;
    std::vector<model::Ware> many;
    for (int i = 0; i < 3000; ++i) many.push_back(ware("w-" + std::to_string(i)));
    d.wares = std::move(many);
    writeZip(path("shop.tbrm"), {{"data-file.brm", QByteArray::fromStdString(d.toJson())}});
    std::vector<int> heard;
    std::size_t storedAtEnd = 0;
    const ProgressListener listener = [&](int permille) {
        heard.push_back(permille);
        if (permille == 1000) storedAtEnd = wares_.keys().size();
    };
    EXPECT_TRUE(waitFor(BackupTools::readZipFile(&context, stored(), path("shop.tbrm"), wareGroups, listener)));
    ASSERT_GT(heard.size(), 2u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard.back(), 1000);
    EXPECT_EQ(storedAtEnd, 3000u);

    heard.clear();
    writeZip(path("bad.tbrm"), {{"data-file.brm", R"({"wares":[{"wareName":1}]})"}});
    EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("bad.tbrm"), wareGroups, listener)));
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), 1000) == heard.end()) << "a refused restore never ends its bar";
}

TEST_F(BackupToolsTest, BackupWithoutFolderOrIntoAFileFailsAndSaysSo) {
    EXPECT_EQ(waitFor(runner.createBackup(BackupTools(), &context, stored(), QString())), std::nullopt);
    EXPECT_TRUE(shown(texts::noFolder()));

    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(waitFor(runner.createBackup(BackupTools(), &context, stored(), path("blocker"))), std::nullopt);
    EXPECT_TRUE(recorded(texts::kCreateZipError));
    EXPECT_FALSE(shownExactly(texts::saved())) << "the failure says the earlier backup file is as it was";
    // The flag of the running backup is cleared by a failure too.
    EXPECT_TRUE(waitFor(runner.createBackup(BackupTools(), &context, stored(), path("out"))).has_value());
}

TEST_F(BackupToolsTest, FullRestoreFailuresChangeNothingAndAreReported) {
    wares_.put("w-old", std::make_shared<const model::Ware>(ware("w-old")));
    QFile text(path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("notes.txt"), wareGroups)));
    EXPECT_TRUE(shown(texts::unknownFile()));

    writeZip(path("pictures.tbrm"), {{"wares/images/w-1-0.jpg", "picture"}});
    EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("pictures.tbrm"), wareGroups)));
    EXPECT_TRUE(recorded(texts::readZipTitle())) << "a ZIP file without a document is an error";

    const std::string good = ware("w-a").toMap().dump();
    writeZip(path("bad.tbrm"), {{"data-file.brm", QByteArray::fromStdString(R"({"wares":[)" + good +
                                                                           R"(,{"wareName":1}]})")}});
    EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("bad.tbrm"), wareGroups)));
    EXPECT_EQ(wareIds(), std::vector<std::string>{"w-old"});
    EXPECT_FALSE(shown(texts::restored()));
    EXPECT_FALSE(QFile::exists(AppPaths::documentsRoot() + "/data-file.brm")) << "nothing is unpacked beside the shop";
}

TEST_F(BackupToolsTest, ReadBackupRowsGivesTheRowsOrNone) {
    model::DatabaseDorv d;
    d.wares = std::vector{ware("w-1")};
    writeZip(path("shop.cbrm"), {{"data-file.brm", QByteArray::fromStdString(d.toJson())}});
    const auto read = waitFor(LoadBackupTools::readBackupRows(&context, path("shop.cbrm")));
    ASSERT_EQ(read->document.rows[0].size(), 1u);
    EXPECT_EQ(read->document.rows[0][0].id, "w-1");
    EXPECT_TRUE(wareIds().empty()) << "reading puts nothing";

    for (const char* file : {"shop.txt", "empty.tbrm"}) {
        SCOPED_TRACE(file);
        if (QString(file).endsWith("tbrm")) writeZip(path(file), {{"wares/images/a.jpg", "a"}});
        const auto empty = waitFor(LoadBackupTools::readBackupRows(&context, path(file)));
        for (const auto& rows : empty->document.rows) EXPECT_TRUE(rows.empty());
    }
    EXPECT_TRUE(recorded(texts::readBackupTitle()));
}

TEST_F(BackupToolsTest, SelectedItemsComeWithThePicturesOfTheirBackup) {
    model::DatabaseDorv d;
    d.wares = std::vector{ware("w-1", "C:\\old\\w-1-0.jpg")};
    writeZip(path("shop.tbrm"), {{"wares/images/w-1-0.jpg", "picture"},
                                 {"data-file.brm", QByteArray::fromStdString(d.toJson())}});
    const auto read = waitFor(LoadBackupTools::readBackupRows(&context, path("shop.tbrm")));
    services::ChosenRows chosen;
    for (std::size_t k = 0; k < services::kRestoreKinds; ++k) chosen[k].assign(read->document.rows[k].size(), true);
    EXPECT_TRUE(waitFor(LoadBackupTools::restoreSelectedItems(&context, stored(), path("shop.tbrm"), *read, chosen, wareGroups)));
    const QString picture = Address::waresImage() + "/w-1-0.jpg";
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(wares_.get("w-1")->imagePath, picture.toStdString());
    EXPECT_TRUE(shown(texts::restored()));
}

// Texts too long for a shop, keys given twice and encrypted documents are refused whole, saying why in the
// interface's language; a text of the largest size allowed comes back.
TEST_F(BackupToolsTest, RefusedDocumentsSayWhyAndPutNothing) {
    const auto documentWith = [](const model::Ware& w) {
        model::DatabaseDorv d;
        d.wares = std::vector{w};
        return QByteArray::fromStdString(d.toJson());
    };
    model::Ware huge = ware("w-huge");
    huge.description = std::string(std::size_t(2) << 20, 'x');
    writeZip(path("huge.tbrm"), {{"data-file.brm", documentWith(huge)}});
    EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("huge.tbrm"), wareGroups)));
    EXPECT_TRUE(wareIds().empty());
    const AppLocalizations& l10n = AppLocalizations::current();
    EXPECT_TRUE(shownExactly(l10n.restoreTextTooLong(l10n.ware() + u' ' + QChar(0x2068) + "w-huge" + QChar(0x2069))))
        << "naming the kind and id";
    EXPECT_TRUE(recorded(texts::readZipTitle()));
    // The next start-up builds the ware index as usual.
    EXPECT_NE(openShopData(dorv::Dorv(), [](const QString& title, const QString&) {
                  ADD_FAILURE() << title.toStdString();
              }),
              nullptr);

    model::Ware largest = ware("w-largest");
    largest.description = std::string(std::size_t(1) << 20, 'x');
    writeZip(path("largest.tbrm"), {{"data-file.brm", documentWith(largest)}});
    EXPECT_TRUE(waitFor(BackupTools::readZipFile(&context, stored(), path("largest.tbrm"), wareGroups)));
    EXPECT_EQ(wares_.get("w-largest")->description, largest.description);
    wares_.remove("w-largest");

    const std::string good = ware("w-a").toMap().dump();
    for (const std::string& twice : {R"({"wares":[)" + good + R"(],"wares":[]})",
                                     R"({"wares":[)" + good.substr(0, good.size() - 1) + R"(,"wareID":"w-b"}]})"}) {
        context.bars.clear();
        writeZip(path("twice.tbrm"), {{"data-file.brm", QByteArray::fromStdString(twice)}});
        EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("twice.tbrm"), wareGroups)));
        EXPECT_TRUE(wareIds().empty());
        EXPECT_TRUE(shownExactly(l10n.restoreDuplicateKey(QChar(0x2068) + (twice.find("w-b") == std::string::npos
                                                                              ? QStringLiteral("wares")
                                                                              : QStringLiteral("wareID")) +
                                                          QChar(0x2069))));
    }

    // A million bare maps as wares: the first is no ware, and says so by its place.
    QByteArray bare = R"({"wares":[)";
    for (int i = 0; i < 999999; ++i) bare += "{},";
    writeZip(path("bare.tbrm"), {{"data-file.brm", bare + "{}]}"}});
    context.bars.clear();
    EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("bare.tbrm"), wareGroups)));
    EXPECT_TRUE(wareIds().empty());
    ASSERT_EQ(l10n.language(), QLocale::Persian);
    EXPECT_TRUE(shownExactly(l10n.restoreMissingField(l10n.ware() + QString::fromUtf8(" #۱"))));

    // An encrypted document, read in full or for choosing.
    const QByteArray document = documentWith(ware("w-sealed"));
    {
        QuaZip zip(path("sealed.tbrm"));
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile out(&zip);
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(document.constData()), uInt(document.size()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, QuaZipNewInfo("data-file.brm"), "secret", quint32(crc)));
        out.write(document);
    }
    context.bars.clear();
    EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path("sealed.tbrm"), wareGroups)));
    EXPECT_TRUE(shownExactly(l10n.restoreEncrypted()));
    context.bars.clear();
    EXPECT_TRUE(waitFor(LoadBackupTools::readBackupRows(&context, path("sealed.tbrm")))->document.rows[0].empty());
    EXPECT_TRUE(shownExactly(l10n.restoreEncrypted()));
    EXPECT_TRUE(wareIds().empty());
}

// Whatever refuses a backup, the page tells why in its own language, in
// place of the title recorded with the failure; a folder or a pipe is
// refused before anything waits on it. The full restore and the read of a
// file's rows for the selective page say the same.
TEST_F(BackupToolsTest, EveryRefusalSaysWhyInThePagesLanguage) {
    writeZip(path("damaged.tbrm"), {{"data-file.brm", R"({"wares":[})"}});
    QFile plain(path("damaged.brm"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a document");
    plain.close();
    QFile text(path("text.tbrm"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a ZIP file");
    text.close();
    writeZip(path("pictures.tbrm"), {{"wares/images/w-1-0.jpg", "picture"}});
    const PipeFile zipPipe(path("pipe.tbrm"));
    const PipeFile plainPipe(path("pipe.brm"));
    ASSERT_TRUE(QDir().mkpath(path("folder.tbrm")));

    const auto isolated = [](const char* name) { return QChar(0x2068) + QString::fromLatin1(name) + QChar(0x2069); };
    using T = AppLocalizations;
    const struct {
        const char* file;
        std::function<QString(const T&)> told;
    } cases[] = {
        {"damaged.tbrm", [](const T& t) { return t.restoreRefusedBecause(t.causeDocumentDamaged()); }},
        {"damaged.brm", [](const T& t) { return t.restoreRefusedBecause(t.causeDocumentDamaged()); }},
        {"text.tbrm", [](const T& t) { return t.restoreRefusedBecause(t.causeNotZip()); }},
        {"pictures.tbrm", [](const T& t) { return t.restoreRefusedBecause(t.causeNoDocument()); }},
        {"pipe.tbrm", [&](const T& t) { return t.notAFileButAPipe(isolated("pipe.tbrm")); }},
        {"pipe.brm", [&](const T& t) { return t.notAFileButAPipe(isolated("pipe.brm")); }},
        {"folder.tbrm", [&](const T& t) { return t.notAFileButAFolder(isolated("folder.tbrm")); }},
    };
    const auto persianAgain = qScopeGuard([] { AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran)); });
    for (const QLocale::Language language : {QLocale::Persian, QLocale::English}) {
        AppLocalizations::setLocale(QLocale(language));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.file) + " in " + QLocale::languageToString(language).toStdString());
            const QString told = c.told(AppLocalizations::current());
            context.bars.clear();
            EXPECT_FALSE(waitFor(BackupTools::readZipFile(&context, stored(), path(c.file), wareGroups)));
            ASSERT_EQ(context.bars.size(), 1u);
            EXPECT_EQ(context.bars[0].first.toStdString(), told.toStdString());
            EXPECT_EQ(context.bars[0].second, SnackType::error);
            context.bars.clear();
            const auto rows = waitFor(LoadBackupTools::readBackupRows(&context, path(c.file)));
            EXPECT_EQ(rows->refusal.value_or(QString()).toStdString(), told.toStdString()) << "kept for the page to show";
            ASSERT_EQ(context.bars.size(), 1u);
            EXPECT_EQ(context.bars[0].first.toStdString(), told.toStdString());
        }
    }
    EXPECT_TRUE(recorded(texts::kRestoreBrmTitle)) << "the title stays in the error log";
    EXPECT_TRUE(wareIds().empty());
}

// A picture too large for a restore stays out of a full backup, which says so by name; the backup then
// restores every record without a warning, and a file no restore takes is neither written nor mentioned.
TEST_F(BackupToolsTest, APictureTooLargeIsLeftOutByName) {
    wares_.put("w-1", std::make_shared<const model::Ware>(ware("w-1", (Address::waresImage() + "/w-1-0.jpg").toStdString())));
    QFile small(Address::waresImage() + "/w-1-0.jpg");
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write("picture");
    small.close();
    QFile big(Address::waresImage() + "/big.jpg");  // sparse: nothing of it is read
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(60) << 20));
    big.close();
    QFile unlisted(Address::waresDirectory() + "/notes.txt");
    ASSERT_TRUE(unlisted.open(QIODevice::WriteOnly));
    unlisted.close();

    const auto written = waitFor(runner.createBackup(BackupTools(), &context, stored(), path("out")));
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(shown(texts::saved()));
    const QString leftOut = picturesLeftOutMessage({QStringLiteral("wares/images/big.jpg")});
    EXPECT_TRUE(shownExactly(leftOut)) << "the picture is named";
    EXPECT_TRUE(recorded(texts::kPicturesLeftOut));
    QuaZip zip(*written);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    const QStringList members = zip.getFileNameList();
    EXPECT_FALSE(members.contains("wares/images/big.jpg"));
    EXPECT_FALSE(members.contains("wares/notes.txt"));
    EXPECT_TRUE(members.contains("wares/images/w-1-0.jpg"));

    wares_.remove("w-1");
    context.bars.clear();
    EXPECT_TRUE(waitFor(BackupTools::readZipFile(&context, stored(), *written, wareGroups)));
    EXPECT_EQ(wareIds(), std::vector<std::string>{"w-1"});
    EXPECT_TRUE(shown(texts::restored()));
    EXPECT_FALSE(shown(texts::skippedMembers())) << "nothing in the shop's own backup is passed over";
}

// Started with a data folder named relative to where it was started, the
// application backs its pictures up under their own member names, and the
// page says how many went in, in either language.
TEST_F(BackupToolsTest, AFullBackupUnderARelativeDataFolderHoldsItsPicturesAndCountsThem) {
    const struct StartedIn {
        QString folder = QDir::currentPath();
        ~StartedIn() { QDir::setCurrent(folder); }
    } startedIn;
    ASSERT_TRUE(QDir::setCurrent(path("")));
    AppPaths::setDocumentsRoot(QStringLiteral("data/shop"));
    for (const QString& picture : {Address::waresImage() + "/w-1-0.jpg", Address::customersImage() + "/c-1-0.jpg"}) {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
    }

    const auto written = waitFor(runner.createBackup(BackupTools(), &context, stored(), path("out")));
    ASSERT_TRUE(written.has_value());
    QuaZip zip(*written);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    QStringList files = zip.getFileNameList().filter(QRegularExpression(QStringLiteral("[^/]$")));
    files.sort();
    EXPECT_EQ(files, (QStringList{"customers/images/c-1-0.jpg", "data-file.brm", "wares/images/w-1-0.jpg"}));
    EXPECT_TRUE(shownExactly(savedWithPicturesMessage(2)));

    for (const auto& [locale, message] : {std::pair{"en_US", "The backup file was saved! Pictures in it: 2"},
                                          std::pair{"fa_IR", "فایل پشتیبان با موفقیت ذخیره شد! تصاویر درون آن: ۲"}}) {
        AppLocalizations::setLocale(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(savedWithPicturesMessage(2), QString::fromUtf8(message)) << locale;
    }
    AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
}

TEST_F(BackupToolsTest, APageClosedWhileItsBackupRunsHearsNothingAndFailuresAreStillRecorded) {
    wares_.put("w-1", std::make_shared<const model::Ware>(ware("w-1")));
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        QString folder;
        std::optional<QString> written;
    } cases[] = {{path("out"), path("out/tarvo-database.tbrm")}, {path("blocker"), std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        FakeContext page(QStringLiteral("backup-screen"));
        int heard = 0;
        QFuture<std::optional<QString>> backup;
        {
            HeldJobs held;  // the backup waits its turn while its page is closed
            backup = runner.createBackup(BackupTools({.quickBackup = true}), &page, stored(), c.folder, std::nullopt,
                                         [&heard](int) { ++heard; });
            page.closePage();
        }
        EXPECT_EQ(waitFor(backup), c.written) << "the backup is still written";
        EXPECT_EQ(heard, 0);
        EXPECT_TRUE(page.bars.empty());
    }
    EXPECT_TRUE(recorded(texts::kCreateZipError)) << "the failure of a closed page's backup is recorded";

    FakeContext page(QStringLiteral("backup-screen"));
    wares_.remove("w-1");
    QFuture<bool> restore;
    {
        HeldJobs held;
        restore = BackupTools::readZipFile(&page, stored(), path("out/tarvo-database.tbrm"), wareGroups);
        page.closePage();
    }
    EXPECT_TRUE(waitFor(restore)) << "a restore asked for is done";
    EXPECT_EQ(wareIds(), std::vector<std::string>{"w-1"});
    EXPECT_TRUE(page.bars.empty());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    test_store::prepare();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
