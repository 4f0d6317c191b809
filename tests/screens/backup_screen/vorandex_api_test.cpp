/*
 * Runs ware list exports and imports against boxes and files in temporary folders and checks the
 * stored wares, the pictures, the recorded errors and the messages shown. A Shop stands for one
 * machine: it sets the documents root, opens the boxes and builds the services on top, in that
 * order. Good lists travel from one shop to another, while bad ones are written as ZIP files
 * member by member and must leave the stored wares as they were. The documents root and the locale
 * are set through static calls, so the shop built last decides where picture paths point. Work
 * comes back as futures, awaited with the event loop running.
 */
#include "app/errors/error_handler.h"
#include "screens/backup_screen/services/vorandex_api.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/backup/backup_messages.h"
#include "app/backup/backup_texts.h"
#include "app/backup/backup_tools.h"
#include "app/l10n/app_localizations.h"
#include "model/backup_refusal.h"
#include "services/backup/backup_boxes.h"
#include "app/paths/address.h"
#include "app/provider/ware_provider.h"
#include "app/ui_context.h"
#include "services/box_names.h"
#include "services/shop_data.h"
#include "support/pipe_file.h"
#include "support/test_store.h"

using backup::VorandexApi;

namespace {

// Stands in for the page: messages are collected in bars in the order they arrive, without their
// type, and lifetime() hands out an object that lives as long as this context.
class Context : public app::UiContext {
public:
    std::optional<QString> pageRouteName() const override { return QStringLiteral("backup-screen"); }
    void queueSnackBar(const QString& text, app::SnackType) override { bars << text; }
    QObject* lifetime() override { return &page_; }
    QStringList bars;

private:
    QObject page_;
};

// Round trips are compared through toJson(), so the fields are given definite values, among them a
// fractional sale price that would reveal rounding to whole numbers.
model::Ware ware(const std::string& id, std::optional<std::string> image = {}) {
    model::Ware w;
    w.wareName = "چای " + id;
    w.unit = "piece";
    w.category = "نوشیدنی";
    w.cost = 10;
    w.sale = 12.5;
    w.quantity = 3;
    w.serial = "S" + id;
    w.saleIndex = 0;  // what reading a ware back gives for none
    w.date = model::DateTime{1710930909120000, false};
    w.modifiedDate = w.date;
    w.wareID = id;
    w.imagePath = std::move(image);
    return w;
}

// Waits up to 20 seconds while events are still handled, so that steps of the work which need this
// thread's event loop can run. Calling result() alone would block that loop.
template <class T>
T waitFor(const QFuture<T>& future) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 20000));
    return future.result();
}

// Member names are stored as given, "../" and leading slashes included, which the refused cases
// need. A failed ASSERT leaves only this function, not the calling test.
void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members) {
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& [name, bytes] : members) {
        // Destroyed at the end of each round, which closes the member before the next one is
        // opened in the same archive.
        QuaZipFile out(&zip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        out.write(bytes);
    }
}

// Names come in archive order, so a comparison also checks which member was written first.
QStringList members(const QString& path) {
    QuaZip zip(path);
    EXPECT_TRUE(zip.open(QuaZip::mdUnzip));
    return zip.getFileNameList();
}

// One machine: its own documents folder and its own open boxes.
class Shop {
public:
    explicit Shop(const QString& name) {
        // Comes first because the picture folder is looked up under this root. The setting is not
        // tied to this object: a later Shop moves it for everyone.
        app::AppPaths::setDocumentsRoot(boxes.path(name));
        namespace names = services::box_names;
        bugs = boxes.open<model::Bug>(names::kBugs);
        wares = boxes.open<model::Ware>(names::kWares);
        boxes.open<model::Bill>(names::kBills);
        customers = boxes.open<model::User>(names::kCustomers);
        boxes.open<model::Ledger>(names::kLedgers);
        boxes.open<model::NoteDorv>(names::kNotes);
        boxes.open<model::Payment>(names::kExpenses);
        // Built only after the boxes above are open. The error log takes its box from data, and
        // the api is given both data and groups, so neither can come earlier.
        data = std::make_unique<services::ShopData>(dorv::Dorv());
        errors.emplace(data->boxes().box(services::kBugBox));
        api = std::make_unique<VorandexApi>(*data, groups);
    }

    // Ids follow the order of the box's keys, not of the puts: "w-kept" is put first in the round
    // trip and still comes last.
    std::vector<std::string> wareIds() const {
        std::vector<std::string> ids;
        for (const auto& key : wares.keys()) ids.push_back(key.toString());
        return ids;
    }
    // Looks for a bug with exactly this title in the bug box.
    bool recorded(const QString& title) const {
        const auto all = bugs.values();
        return std::any_of(all.begin(), all.end(), [&](const auto& bug) { return bug->title == title.toStdString(); });
    }
    QFuture<bool> import(const QString& path) { return api->readZipFile(&context, path); }

    // Members are destroyed from last to first: the error log, the context and the api go before
    // the groups and data they were built with, and the boxes with their folder go at the end.
    // Moving a declaration changes that order.
    test_store::TempBoxes boxes;
    dorv::Box<model::Bug> bugs;
    dorv::Box<model::Ware> wares;
    dorv::Box<model::User> customers;
    std::unique_ptr<services::ShopData> data;
    app::WareProvider groups;
    std::unique_ptr<VorandexApi> api;
    Context context;
    std::optional<app::ErrorLog> errors;  // goes first
};

TEST(VorandexApi, TheExportIsNamedAfterItsStartAndWithoutAFolderWritesNothing) {
    // The hour after midnight is written as 24: 00:07:09 on 5 March 2024 becomes 20240305-240709.
    EXPECT_EQ(VorandexApi::exportPath(QStringLiteral("/out"), QDateTime(QDate(2024, 3, 5), QTime(0, 7, 9))),
              QStringLiteral("/out/vorandex-export/vorandex20240305-240709.vxbrm"));
    Shop shop(QStringLiteral("docs"));
    EXPECT_EQ(waitFor(shop.api->createBackup(&shop.context, std::nullopt)), std::nullopt);
    EXPECT_TRUE(shop.context.bars.contains(app::backup_texts::noFolder()));
}

TEST(VorandexApi, WaresAndTheirPicturesTravelToASecondStore) {
    const QTemporaryDir between;  // the file outlives the first store's folder
    QString exported;
    model::Ware pictured, plain = ware("w-2");
    {
        Shop first(QStringLiteral("first"));
        // The file lies in the first shop's picture folder, and its full path is stored in the
        // ware, so the import has a foreign path to replace.
        QFile picture(QDir(app::Address::waresImage()).filePath(QStringLiteral("w-1-0.jpg")));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("jpeg");
        picture.close();
        pictured = ware("w-1", picture.fileName().toStdString());
        first.wares.put("w-1", std::make_shared<const model::Ware>(pictured));
        first.wares.put("w-2", std::make_shared<const model::Ware>(plain));
        QTest::qWait(0);  // the ware index hears of the puts
        const auto path = waitFor(first.api->createBackup(&first.context, first.boxes.path("out")));
        ASSERT_TRUE(path.has_value());
        EXPECT_TRUE(first.context.bars.contains(VorandexApi::saved()));
        // Pictures go in before the data file. The plain ware adds no member.
        EXPECT_EQ(members(*path), (QStringList{"images/w-1-0.jpg", "data-file.brm"}));
        exported = between.filePath(QStringLiteral("vorandex-round-trip.vxbrm"));
        ASSERT_TRUE(QFile::copy(*path, exported));
        // The second shop opens boxes under the same names, so the first shop's are closed
        // beforehand.
        first.boxes.closeAll();
    }
    // Building this shop moves the documents root, so Address::waresImage() below means the second
    // shop's folder.
    Shop second(QStringLiteral("second"));
    second.wares.put("w-kept", std::make_shared<const model::Ware>(ware("w-kept")));
    std::vector<int> heard;
    std::size_t storedAtEnd = 0;
    const auto listener = [&](int permille) {
        heard.push_back(permille);
        // Counts the wares at the very moment the end is reported: two imported and one kept make
        // 3. A smaller number would mean that 1000 was announced before the wares were stored.
        if (permille == 1000) storedAtEnd = second.wareIds().size();
    };
    EXPECT_TRUE(waitFor(second.api->readZipFile(&second.context, exported, listener)));
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 1000) << "the import's progress ends once the wares are in";
    EXPECT_EQ(storedAtEnd, 3u);
    EXPECT_EQ(second.wareIds(), (std::vector<std::string>{"w-1", "w-2", "w-kept"}));
    const QString landed = QDir(app::Address::waresImage()).filePath(QStringLiteral("w-1-0.jpg"));
    EXPECT_TRUE(QFile::exists(landed));
    // The picture path is the one field that may differ: it must point to the copy in the second
    // shop's folder.
    model::Ware expected = pictured;
    expected.imagePath = landed.toStdString();
    EXPECT_EQ(second.wares.get("w-1")->toJson(), expected.toJson()) << "field by field, the picture rebased";
    EXPECT_EQ(second.wares.get("w-2")->toJson(), plain.toJson());
    EXPECT_TRUE(second.context.bars.contains(VorandexApi::loaded()));
    EXPECT_EQ(second.groups.categories(), QStringList{"نوشیدنی"});
}

// What a refused import tells of its cause, in the language of the moment.
QString refusedBecause(app::TextEntry cause) {
    const app::AppLocalizations& texts = app::AppLocalizations::current();
    return texts.restoreRefusedBecause((texts.*cause)());
}

struct RefusedCase {
    std::string name;
    QString file;
    std::vector<std::pair<QString, QByteArray>> members;
    QString recordedTitle;  // empty: nothing recorded
    // A function rather than a ready text, because the cases are built before main() runs; the
    // message is made only when the test compares it.
    std::function<QString()> shown;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class RefusedImport : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedImport, PutsNothingAndBringsNoPictureIn) {
    const RefusedCase& c = GetParam();
    Shop shop(QStringLiteral("docs"));
    shop.wares.put("w-kept", std::make_shared<const model::Ware>(ware("w-kept")));
    const QString path = shop.boxes.path(c.file);
    writeZip(path, c.members);
    EXPECT_FALSE(waitFor(shop.import(path)));
    EXPECT_EQ(shop.wareIds(), std::vector<std::string>{"w-kept"});
    // Some lists hold a good picture ahead of the bad part, so an import that unpacked while still
    // checking would leave it here.
    EXPECT_TRUE(QDir(app::Address::waresImage()).isEmpty());
    // The documents root is the "docs" folder, so this path lies one level above it, outside the
    // shop.
    EXPECT_FALSE(QFile::exists(shop.boxes.path(QStringLiteral("evil.jpg"))));
    if (!c.recordedTitle.isEmpty()) {
        EXPECT_TRUE(shop.recorded(c.recordedTitle));
    }
    // Compares the whole list, so a second message would fail as well.
    EXPECT_EQ(shop.context.bars, QStringList{c.shown()}) << "the cause alone, never the title";
}

// A pipe would hold the import until something wrote to it.
TEST(VorandexApi, AListThatIsNoFileIsRefusedAtOnceSayingWhatItIs) {
    // Both languages are tried, as the message is built from the current texts. Persian comes last
    // and stays set afterwards.
    for (const QLocale::Language language : {QLocale::English, QLocale::Persian}) {
        app::AppLocalizations::setLocale(QLocale(language));
        Shop shop(QStringLiteral("docs"));
        const PipeFile pipe(shop.boxes.path(QStringLiteral("list.vxbrm")));
        EXPECT_FALSE(waitFor(shop.import(pipe.path())));
        const app::AppLocalizations& texts = app::AppLocalizations::current();
        // The file name is wrapped in the Unicode marks U+2068 and U+2069, which isolate its
        // direction so that Latin letters do not disturb the order of a Persian sentence.
        EXPECT_EQ(shop.context.bars, QStringList{texts.notAFileButAPipe(QChar(0x2068) + QStringLiteral("list.vxbrm") +
                                                                        QChar(0x2069))});
        EXPECT_TRUE(shop.recorded(VorandexApi::kReadZipError));
    }
}

// A ware list document of the given elements.
QByteArray listOf(const std::vector<nlohmann::json>& elements) { return QByteArray::fromStdString(nlohmann::json(elements).dump()); }
// A ware's toJson() is text, so the list is an array of strings that each hold a ware's JSON, not
// an array of objects. The bare 7 in one case below breaks that form.
const QByteArray kOneWare = listOf({ware("w-new").toJson()});

// The text file case holds a valid archive, so its name alone gets it refused, and nothing is
// recorded. In the cases with a foreign member the data file itself is good, which leaves the
// member's path as the cause.
INSTANTIATE_TEST_SUITE_P(
    Vorandex, RefusedImport,
    testing::Values(
        RefusedCase{"a text file", "list.txt", {{"data-file.brm", kOneWare}}, {}, [] { return app::backup_texts::unknownFile(); }},
        RefusedCase{"a number among the wares",
                    "list.vxbrm",
                    {{"images/a.jpg", "jpeg"}, {"data-file.brm", listOf({ware("w-new").toJson(), 7})}},
                    VorandexApi::kRestoreJsonError,
                    [] { return refusedBecause(&app::AppLocalizations::causeDocumentDamaged); }},
        RefusedCase{"not a ware list", "list.zip", {{"data-file.brm", "{\"wares\":[]}"}}, VorandexApi::kRestoreJsonError,
                    [] { return refusedBecause(&app::AppLocalizations::causeDocumentDamaged); }},
        RefusedCase{"a member climbing out", "list.vxbrm",
                    {{"images/a.jpg", "jpeg"}, {"images/../../evil.jpg", "x"}, {"data-file.brm", kOneWare}},
                    VorandexApi::kReadZipError, [] { return refusedBecause(&app::AppLocalizations::causeForeignMembers); }},
        RefusedCase{"an absolute member", "list.vxbrm", {{"/tmp/evil.jpg", "x"}, {"data-file.brm", kOneWare}},
                    VorandexApi::kReadZipError, [] { return refusedBecause(&app::AppLocalizations::causeForeignMembers); }},
        RefusedCase{"a backup's picture folder", "list.zip",
                    {{"wares/images/a.jpg", "jpeg"}, {"data-file.brm", kOneWare}}, VorandexApi::kReadZipError,
                    [] { return refusedBecause(&app::AppLocalizations::causeForeignMembers); }},
        RefusedCase{"no ZIP file at all", "list.vxbrm", {}, VorandexApi::kReadZipError,
                    [] { return refusedBecause(&app::AppLocalizations::causeNotZip); }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "a text file" becomes
        // "a_text_file". Two names differing only in punctuation would collide.
        std::string name;
        for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A ware list whose one element is the stored ware's JSON with `raw` spliced
// in, without the key `dropped`.
QByteArray hostileList(const std::string& raw, const char* dropped = "") {
    auto map = nlohmann::ordered_json::parse(ware("w-kept").toJson());
    // A known value, so that a spliced "sale":7 contradicts the 5 already there.
    map["sale"] = 5;
    map.erase(dropped);
    std::string text = map.dump();
    // The text goes in just before the closing brace, giving {..."sale":5,...,"sale":7}. It is
    // spliced as text because a JSON object in memory cannot hold one key twice. A case that
    // replaces a field must name it in dropped, or it would test a duplicate key instead.
    text.insert(text.size() - 1, "," + raw);
    return listOf({text});
}

using Reason = model::BackupRefusal::Reason;

struct HostileCase {
    std::string name;
    QByteArray document;
    std::optional<Reason> refusal;  // none: a damaged document
    std::string id, key;            // what the refusal names
    // What the user is told.
    QString shown() const {
        if (!refusal) return refusedBecause(&app::AppLocalizations::causeDocumentDamaged);
        // Builds the same refusal the import is expected to raise and lets the app word it, so the
        // test follows changes of wording but still checks the reason, id and key.
        return *app::backupRefusalMessage(std::make_exception_ptr(model::BackupRefusal(*refusal, "wares", id, key)),
                                          app::BackupStep::restoring);
    }
    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

class HostileWareList : public testing::TestWithParam<HostileCase> {};

// Each would have crashed the import, changed the stored ware with a success
// message, or left a shop of which no backup could be made.
TEST_P(HostileWareList, IsRefusedWholeAndTheShopCanStillBeBackedUp) {
    const HostileCase& c = GetParam();
    Shop shop(QStringLiteral("docs"));
    const model::Ware kept = ware("w-kept");
    shop.wares.put("w-kept", std::make_shared<const model::Ware>(kept));
    const QString path = shop.boxes.path(QStringLiteral("list.vxbrm"));
    writeZip(path, {{"data-file.brm", c.document}});
    EXPECT_FALSE(waitFor(shop.import(path)));
    EXPECT_EQ(shop.wareIds(), std::vector<std::string>{"w-kept"});
    // The bad ware carries the id of the stored one, so an accepted list would overwrite it; an
    // unchanged id list alone would not reveal that.
    EXPECT_EQ(shop.wares.get("w-kept")->toJson(), kept.toJson());
    EXPECT_TRUE(shop.recorded(VorandexApi::kRestoreJsonError));
    EXPECT_TRUE(shop.context.bars.contains(c.shown())) << shop.context.bars.join(u'|').toStdString();
    EXPECT_FALSE(shop.context.bars.contains(VorandexApi::loaded()));
    // A quick backup of the same boxes must still succeed after the refusal, which shows that
    // nothing was left behind that blocks one.
    const auto backup = waitFor(app::BackupRunner().createBackup(app::BackupTools({.quickBackup = true}), &shop.context,
                                                                 services::BackupBoxes::of(shop.data->boxes()),
                                                                 shop.boxes.path(QStringLiteral("backups"))));
    EXPECT_TRUE(backup.has_value());
}

// The deep history and the long description drop the original key first, so that depth and length
// are what gets tested. The description is 2 shifted left by 20, or 2,097,152 characters. For the
// two duplicate keys the refusal names only the key, while the missing name and the long text also
// name the ware.
INSTANTIATE_TEST_SUITE_P(
    Vorandex, HostileWareList,
    testing::Values(
        HostileCase{"a sale history 30,000 lists deep",
                    hostileList("\"saleHistory\":" + std::string(30000, '[') + std::string(30000, ']'), "saleHistory"),
                    std::nullopt, "", ""},
        HostileCase{"the sale twice", hostileList("\"sale\":7"), Reason::duplicateKey, "", "sale"},
        HostileCase{"a ware without a name", hostileList("\"extra\":1", "wareName"), Reason::missingField, "w-kept",
                    "wareName"},
        HostileCase{"the id twice", hostileList("\"wareID\":\"w-2\""), Reason::duplicateKey, "", "wareID"},
        HostileCase{"a 2 MiB description",
                    hostileList("\"description\":\"" + std::string(std::size_t(2) << 20, 'x') + "\"", "description"),
                    Reason::textTooLong, "w-kept", "description"}),
    [](const auto& info) {
        std::string name;
        for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace

// A main of its own, because waiting with an event loop needs the application object to exist
// before a test runs. It lives until the tests have finished.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Prepares the store once for the whole run, before a Shop opens its boxes.
    test_store::prepare();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
