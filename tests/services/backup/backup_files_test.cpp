#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <quazip/quazip.h>
#include <quazip/quazipfileinfo.h>
#include <sys/fsuid.h>

#include "../../dorv/fault_file_system.h"
#include "backup_fixture.h"
#include "dorv/dorv_impl.h"
#include "model/record_error.h"
#include "services/backup/backup_error.h"
#include "services/backup/backup_restorer.h"
#include "services/backup/backup_zip_writer.h"
#include "services/files/whole_file.h"
#include "support/failing_disk.h"

using namespace backup_fixture;
using namespace services;
using model::DatabaseDorv;

namespace {

std::vector<PictureFolder> fullFolders(const Shop& shop) {
    return {{shop.path("tarvo/wares"), "wares"}, {shop.path("tarvo/customers"), "customers"}};
}

// Restores a file into the shop through a temporary folder of its own, as the application does.
PreparedRestore restore(Shop& shop, const QString& file, const ZipLimits& limits = {}) {
    QTemporaryDir unpacked;
    PreparedRestore prepared = prepareRestore(file, unpacked.path(), ExtractScope::everything, limits);
    applyRestore(prepared, shop.boxes(), shop.pictures());
    return prepared;
}

QString backupOf(Shop& shop, const QString& name, bool full) {
    const QString target = shop.path("out/" + name);
    writeBackupZip(target, shop.boxes().snapshot(), full ? fullFolders(shop) : std::vector<PictureFolder>{});
    return target;
}

// Checks file permissions as an ordinary user would meet them, also when the tests run as root; the
// shop's folders are opened to that user for the while.
class FilePermissionsOfNobody {
public:
    explicit FilePermissionsOfNobody(const Shop& shop) {
        for (const char* folder : {"", "tarvo", "tarvo/wares", "tarvo/wares/images", "tarvo/customers",
                                   "tarvo/customers/images", "out"})
            QFile::setPermissions(shop.path(folder), QFile::Permissions(0x7777));
        previous_ = setfsuid(kNobody);
    }
    ~FilePermissionsOfNobody() { setfsuid(previous_); }

private:
    static constexpr uid_t kNobody = 65534;
    int previous_;
};

}  // namespace

TEST(BackupWriter, MembersOfFullAndDataOnlyBackups) {
    Shop shop;
    shop.put(sampleDocument());
    shop.writeFile("tarvo/wares/images/w-1-0.jpg", "ware picture");
    shop.writeFile("tarvo/customers/images/u-1-0.jpg", "customer picture");
    QDir().mkpath(shop.path("tarvo/wares/images/empty"));
    QFile::link(shop.path("tarvo/wares/images/w-1-0.jpg"), shop.path("tarvo/wares/images/link.jpg"));
    shop.writeFile("tarvo/users/profiles/op.jpg", "operator");

    const QString full = backupOf(shop, "tarvo-full.tbrm", true);
    QStringList members = membersOf(full);
    ASSERT_FALSE(members.isEmpty());
    EXPECT_EQ(members.last(), "data-file.brm");
    members.removeLast();
    const QStringList wares = members.filter(QRegularExpression("^wares/"));
    EXPECT_EQ(members.mid(0, wares.size()), wares) << "wares first, then customers";
    QStringList sorted = members;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"customers/images/", "customers/images/u-1-0.jpg", "wares/images/",
                                   "wares/images/empty/", "wares/images/w-1-0.jpg"}))
        << "links are left out, and nothing outside the two folders goes in";
    EXPECT_EQ(memberBytes(full, "wares/images/w-1-0.jpg"), "ware picture");

    const QString dataOnly = backupOf(shop, "tarvo-database.tbrm", false);
    EXPECT_EQ(membersOf(dataOnly), QStringList{"data-file.brm"});
    const auto document = model::Json::parse(memberBytes(dataOnly, "data-file.brm").toStdString());
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ledgers", "bills", "customers", "wares", "notes", "expenses",
                                              "databaseId"}));
    EXPECT_EQ(document["databaseId"], "09000000000");
    EXPECT_EQ(document["bills"].size(), 2u);
    EXPECT_EQ(QDir(shop.path("out")).entryList(QDir::Files), (QStringList{"tarvo-database.tbrm", "tarvo-full.tbrm"}))
        << "no document or temporary file is left beside the backups";

    // A ware list handed in stands for the ware box, even when empty.
    writeBackupZip(shop.path("out/empty.tbrm"), shop.boxes().snapshot(std::vector<std::shared_ptr<const model::Ware>>{}), {});
    EXPECT_EQ(model::Json::parse(memberBytes(shop.path("out/empty.tbrm"), "data-file.brm").toStdString())["wares"],
              model::Json::array());
}

// Whatever the writer puts in, a restore takes without a word: pictures too large for it are left out and
// named, files a restore would pass over are not written at all.
TEST(BackupWriter, TakesOnlyWhatARestoreTakes) {
    Shop shop;
    shop.put(sampleDocument());
    shop.writeFile("tarvo/wares/images/w-1-0.jpg", QByteArray(1000, 'w'));
    shop.writeFile("tarvo/wares/images/big.jpg", QByteArray(1001, 'b'));
    shop.writeFile("tarvo/customers/images/u-1-0.jpg", "customer picture");
    for (const char* unlisted : {"tarvo/wares/notes.txt", "tarvo/wares/images/thumbs/w-1-0.jpg",
                                 "tarvo/customers/old/u-1-0.jpg", "tarvo/wares/images/a:b.jpg",
                                 "tarvo/wares/images/con.jpg"})
        shop.writeFile(unlisted, "not a picture of a backup");
    ZipLimits limits;
    limits.pictureBytes = 1000;

    const QString target = shop.path("out/tarvo-full.tbrm");
    const WrittenBackup written = writeBackupZip(target, shop.boxes().snapshot(), fullFolders(shop), {}, limits);
    EXPECT_EQ(written.leftOutPictures, std::vector<QString>{"wares/images/big.jpg"});
    QStringList files = membersOf(target).filter(QRegularExpression("[^/]$"));
    files.sort();
    EXPECT_EQ(files, (QStringList{"customers/images/u-1-0.jpg", "data-file.brm", "wares/images/w-1-0.jpg"}));

    Shop restored;
    const PreparedRestore prepared = restore(restored, target, limits);
    EXPECT_TRUE(prepared.files.skipped.empty()) << "nothing for a restore to warn of";
    EXPECT_EQ(restored.contents(), shop.contents()) << "every record comes back";
    EXPECT_EQ(filesUnder(restored.pictures().wares).size(), 1u);
}

// The document is made in memory, not copied from a file: it still unpacks as a file its owner can read.
TEST(BackupWriter, TheDocumentUnpacksReadable) {
    Shop shop;
    const QString file = backupOf(shop, "tarvo-database.tbrm", false);
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty()) {
        QuaZip zip(file);
        ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
        ASSERT_TRUE(zip.setCurrentFile("data-file.brm"));
        QuaZipFileInfo64 info;
        ASSERT_TRUE(zip.getCurrentFileInfo(&info));
        EXPECT_TRUE(info.getPermissions().testFlag(QFileDevice::ReadOwner));
        return;
    }
    QTemporaryDir out;
    QProcess run;
    run.start(unzip, {"-q", file, "-d", out.path()});
    ASSERT_TRUE(run.waitForFinished());
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QFileInfo document(out.filePath("data-file.brm"));
    EXPECT_TRUE(document.permissions().testFlag(QFileDevice::ReadOwner));
    EXPECT_TRUE(document.permissions().testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(document.permissions().testFlag(QFileDevice::ExeOwner));
    EXPECT_TRUE(document.isFile());
}

TEST(BackupWriter, EmptyBoxesStillGiveADocument) {
    Shop shop;
    const QString file = backupOf(shop, "x.tbrm", false);
    EXPECT_EQ(memberBytes(file, "data-file.brm"),
              R"({"ledgers":[],"bills":[],"customers":[],"wares":[],"notes":[],"expenses":[],"databaseId":"09000000000"})");
}

// A failed backup is reported and leaves the last good backup of that name as it was, with nothing beside it.
TEST(BackupWriter, AFailureKeepsThePreviousBackup) {
    Shop shop;
    shop.put(sampleDocument());
    const QString target = backupOf(shop, "tarvo-full.tbrm", true);
    const auto good = filesUnder(shop.path("out"));

    // A picture the backup cannot read.
    shop.writeFile("tarvo/wares/images/locked.jpg", "locked");
    QFile::setPermissions(shop.path("tarvo/wares/images/locked.jpg"), {});
    {
        const FilePermissionsOfNobody nobody(shop);
        EXPECT_THROW(writeBackupZip(target, shop.boxes().snapshot(), fullFolders(shop)), BackupError);
    }
    EXPECT_EQ(filesUnder(shop.path("out")), good);
    QFile::remove(shop.path("tarvo/wares/images/locked.jpg"));

    // A record with no JSON form fails the backup half-way through the document.
    model::Ware broken = ware("w-broken");
    broken.wareName = "\xff";
    const std::vector<std::shared_ptr<const model::Ware>> handed{std::make_shared<const model::Ware>(ware("w-1")),
                                                                  std::make_shared<const model::Ware>(broken)};
    EXPECT_THROW(writeBackupZip(target, shop.boxes().snapshot(handed), {}), model::RecordError);
    EXPECT_EQ(filesUnder(shop.path("out")), good);
}

// The file that was not written, nested in a backup's failure.
static std::optional<std::error_code> unsavedFileInside(const std::exception& error) {
    if (const auto* file = dynamic_cast<const FileNotSaved*>(&error)) return file->code();
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return unsavedFileInside(cause);
    }
    return std::nullopt;
}

// On a disk that takes no more, a backup is not taken for written whether it
// fails in the ZIP's writing or in its last flush: the backup before keeps
// its bytes, and the failure keeps its cause. A restore's pictures leave
// the pictures there as they were.
TEST(BackupWriter, OnAFullDiskTheBackupBeforeAndThePicturesStay) {
    Shop shop;
    shop.put(sampleDocument());
    QByteArray picture(20000, Qt::Uninitialized);  // stored as it is: it does not deflate
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    shop.writeFile("tarvo/wares/images/w-1-0.jpg", picture);
    const QString target = backupOf(shop, "tarvo-full.tbrm", true);
    const auto good = filesUnder(shop.path("out"));
    for (const rlim_t room : {rlim_t(0), rlim_t(6000)}) {
        SCOPED_TRACE(room);
        const FailingDisk disk(room);
        try {
            writeBackupZip(target, shop.boxes().snapshot(), fullFolders(shop));
            ADD_FAILURE() << "taken for written";
        } catch (const BackupError& e) {
            EXPECT_EQ(unsavedFileInside(e), std::make_error_code(std::errc::file_too_large)) << e.what();
        }
    }
    EXPECT_EQ(filesUnder(shop.path("out")), good);

    shop.writeFile("tarvo/wares/images/w-1-0.jpg", "the picture now");
    QTemporaryDir unpacked;
    const PreparedRestore prepared = prepareRestore(target, unpacked.path(), ExtractScope::everything);
    {
        const FailingDisk disk;
        try {
            bringInPictures(prepared.files, shop.pictures().wares, shop.pictures().customers);
            ADD_FAILURE() << "taken for written";
        } catch (const BackupError& e) {
            EXPECT_EQ(unsavedFileInside(e), std::make_error_code(std::errc::file_too_large)) << e.what();
        }
    }
    EXPECT_EQ(filesUnder(shop.pictures().wares), (std::map<QString, QByteArray>{{"w-1-0.jpg", "the picture now"}}));
}

// What a backup holds comes back as it was: flags, dates, payments, costs and lines priced at cost.
TEST(BackupRestore, RoundTripKeepsEveryRecordAndIsIdempotent) {
    Shop source;
    source.put(sampleDocument());
    const QString file = backupOf(source, "tarvo-database.tbrm", false);

    Shop target;
    target.boxes().wares.put("w-kept", std::make_shared<const model::Ware>(ware("w-kept")));
    restore(target, file);
    auto expected = source.contents();
    expected["wares"]["w-kept"] = ware("w-kept").toMap().dump();
    EXPECT_EQ(target.contents(), expected);
    const auto bill = target.boxes().bills.get("b-1");
    EXPECT_TRUE(*bill->purchases->at(0).isCost);
    EXPECT_EQ(bill->purchases->at(0).cost, 95.5);
    EXPECT_EQ(bill->payments->size(), 2u);
    EXPECT_TRUE(*bill->isChecked && *bill->isDone);

    restore(target, file);
    EXPECT_EQ(target.contents(), expected) << "a second restore changes nothing";
}

TEST(BackupRestore, OlderAndPartialDocuments) {
    const std::string older = ledger("l-old").toMap().dump();
    const std::string expenseJson = expense("e-new").toMap().dump();
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        std::vector<std::string> ledgers, expenses;
    };
    const std::vector<Case> cases{
        {"accounts under credits", "old.brm", R"({"credits":[)" + older + "]}", {"l-old"}, {"e-kept"}},
        {"no expenses key", "x.json", R"({"bills":[]})", {}, {"e-kept"}},
        {"expenses null", "x.json", R"({"expenses":null})", {}, {"e-kept"}},
        {"expenses", "x.brm", R"({"expenses":[)" + expenseJson + "]}", {}, {"e-kept", "e-new"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        shop.boxes().expenses.put("e-kept", std::make_shared<const model::Payment>(expense("e-kept")));
        shop.writeFile(c.file, QByteArray::fromStdString(c.text));
        restore(shop, shop.path(c.file));
        std::vector<std::string> ledgers, expenses;
        for (const auto& k : shop.boxes().ledgers.keys()) ledgers.push_back(k.toString());
        for (const auto& k : shop.boxes().expenses.keys()) expenses.push_back(k.toString());
        EXPECT_EQ(ledgers, c.ledgers);
        EXPECT_EQ(expenses, c.expenses);
    }
}

// A backup made on Windows names its pictures with backslashes; they land in the picture folders and the
// stored paths follow them there. Paths whose pictures are nowhere are dropped.
TEST(BackupRestore, PicturesComeInAndPathsAreRebased) {
    DatabaseDorv d;
    d.wares = std::vector{
        ware("w-1", "C:\\Users\\me\\Documents\\tarvo\\wares\\images\\w-1-0.jpg",
             std::vector<std::string>{"C:\\x\\gone-a.jpg", "C:\\x\\gone-b.jpg", "C:\\x\\w-1-1.jpg", ""}),
        ware("w-2", "", std::vector<std::string>{}),
        ware("w-3", "/old/folder/gone.jpg")};
    d.customers = std::vector{customer("u-1", "C:\\y\\u-1-0.jpg"), customer("u-2", "D:/z/missing.jpg"),
                              customer("u-3")};
    Shop shop;
    shop.writeFile("doc.json", QByteArray::fromStdString(d.toJson()));
    ZipMaker::write(shop.path("win.cbrm"),
                    {{"wares\\images\\", ""},
                     {"wares\\images\\w-1-0.jpg", "main"},
                     {"wares\\images\\w-1-1.jpg", "second"},
                     {"customers\\images\\u-1-0.jpg", "face"},
                     {"data-file.brm", QByteArray::fromStdString(d.toJson())}});
    restore(shop, shop.path("win.cbrm"));

    const QString wares = shop.pictures().wares, customers = shop.pictures().customers;
    EXPECT_EQ(filesUnder(wares), (std::map<QString, QByteArray>{{"w-1-0.jpg", "main"}, {"w-1-1.jpg", "second"}}));
    const auto w1 = shop.boxes().wares.get("w-1");
    EXPECT_EQ(w1->imagePath, (wares + "/w-1-0.jpg").toStdString());
    EXPECT_EQ(w1->images, std::vector<std::string>{(wares + "/w-1-1.jpg").toStdString()})
        << "two missing pictures in a row both go, and an empty entry too";
    EXPECT_EQ(shop.boxes().wares.get("w-3")->imagePath, std::nullopt);
    EXPECT_EQ(shop.boxes().customers.get("u-1")->image, (customers + "/u-1-0.jpg").toStdString());
    EXPECT_EQ(shop.boxes().customers.get("u-2")->image, std::nullopt);

    // Rebasing again finds nothing to change: the records stay the very ones stored.
    const auto w2 = shop.boxes().wares.get("w-2");
    const auto before = shop.boxes().wares.get("w-1");
    rebasePicturePaths(shop.boxes(), wares, customers);
    EXPECT_EQ(shop.boxes().wares.get("w-1"), before);
    EXPECT_EQ(shop.boxes().wares.get("w-2"), w2) << "an empty path is no picture, and stays as it is";
}

// The folders walked once for a restore are walked again when a picture came or went since: a
// stored path is never dropped for a picture added after the walk, nor kept for one taken away.
TEST(BackupRestore, PicturesWalkedBeforeAreWalkedAgainWhenTheirFolderChanged) {
    Shop shop;
    const QString wares = shop.pictures().wares, customers = shop.pictures().customers;
    shop.writeFile("tarvo/wares/images/old.jpg", "old");
    // Last changed long before the walk, as a shop's folder is.
    std::filesystem::last_write_time(wares.toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    PicturesInFolders pictures(wares, customers);
    shop.writeFile("tarvo/wares/images/new.jpg", "new");
    ASSERT_TRUE(QFile::remove(wares + "/old.jpg"));
    shop.boxes().wares.put("w-new", std::make_shared<const model::Ware>(ware("w-new", "C:\\x\\new.jpg")));
    shop.boxes().wares.put("w-old", std::make_shared<const model::Ware>(ware("w-old", "C:\\x\\old.jpg")));
    rebasePicturePaths(shop.boxes(), pictures);
    EXPECT_EQ(shop.boxes().wares.get("w-new")->imagePath, (wares + "/new.jpg").toStdString());
    EXPECT_EQ(shop.boxes().wares.get("w-old")->imagePath, std::nullopt);
}

// A picture written within the tick of the folder's time the walk saw leaves that time as it was: its
// path is kept all the same, never dropped for a walk that could not meet it.
TEST(BackupRestore, APictureTheWalkCouldNotMeetKeepsItsPath) {
    Shop shop;
    const QString wares = shop.pictures().wares, customers = shop.pictures().customers;
    shop.writeFile("tarvo/wares/images/other.jpg", "other");
    const auto walkedAt = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(wares.toStdString(), walkedAt);
    PicturesInFolders pictures(wares, customers);
    shop.writeFile("tarvo/wares/images/late.jpg", "late");
    std::filesystem::last_write_time(wares.toStdString(), walkedAt);
    shop.boxes().wares.put("w-late", std::make_shared<const model::Ware>(ware("w-late", "C:\\x\\late.jpg")));
    rebasePicturePaths(shop.boxes(), pictures);
    EXPECT_EQ(shop.boxes().wares.get("w-late")->imagePath, (wares + "/late.jpg").toStdString());
}

TEST(BackupRestore, AZipWithoutDocumentRestoresNoRecords) {
    Shop shop;
    ZipMaker::write(shop.path("pictures.tbrm"), {{"wares/images/w-1-0.jpg", "main"}});
    QTemporaryDir unpacked;
    const auto prepared = prepareRestore(shop.path("pictures.tbrm"), unpacked.path(), ExtractScope::everything);
    EXPECT_FALSE(prepared.document.has_value());
    EXPECT_EQ(prepared.files.warePictures.size(), 1u);
}

// One box refusing its records takes back the boxes already written: a restore is all or nothing, whether the
// refusing box is written first or last (the largest batch goes last and keeps nothing to undo itself).
TEST(BackupRestore, ABoxThatRefusesTakesTheWholeRestoreBack) {
    for (const int moreExpenses : {0, 20}) {
        SCOPED_TRACE(moreExpenses);
        Shop shop;
        shop.put(sampleDocument());
        const auto before = shop.contents();
        DatabaseDorv d = sampleDocument();
        (*d.bills)[0].billNumber = 7;
        (*d.wares)[0].quantity = 99;
        d.wares->push_back(ware("w-new"));
        for (int i = 0; i < moreExpenses; ++i) d.expenses->push_back(expense("e-" + std::to_string(i)));
        model::Payment tooBig = expense("e-big");
        tooBig.amount = model::Number(int64_t{1} << 60);  // more than the store keeps exactly
        d.expenses->push_back(tooBig);
        EXPECT_THROW(putDocument(d, shop.boxes()), BackupError);
        EXPECT_EQ(shop.contents(), before);
    }
}

// Whether a full disk is the cause kept inside a failure.
static bool fullDiskInside(const std::exception& error) {
    if (const auto* file = dynamic_cast<const dorv::FileError*>(&error);
        file && file->code() == std::errc::no_space_on_device)
        return true;
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return fullDiskInside(cause);
    }
    return false;
}

// The disk fills during a restore, with room for none of it up to room for
// all but its last bytes: the restore fails whole, every box holds what it
// held, in memory and in its file, and the failure keeps the full disk as
// its cause. With room enough it goes through.
TEST(BackupRestore, ARestoreThatRunsOutOfRoomLeavesEveryBoxAsItWas) {
    dorv::test::FaultFileSystem disk(dorv::FileSystem::native());
    dorv::Dorv().init(nullptr, &disk);
    const auto native = qScopeGuard([] { dorv::Dorv().init(nullptr, &dorv::FileSystem::native()); });
    Shop shop;
    shop.put(sampleDocument());
    const auto before = shop.contents();
    DatabaseDorv d = sampleDocument();
    (*d.bills)[0].billNumber = 7;
    (*d.wares)[0].quantity = 99;
    d.customers->push_back(customer("c-new"));
    for (int i = 0; i < 40; ++i) d.expenses->push_back(expense("e-" + std::to_string(i)));

    int room = 0;
    for (;; room += 700) {
        SCOPED_TRACE(room);
        ASSERT_LT(room, 1 << 20);
        disk.limitRoom(room);
        try {
            putDocument(d, shop.boxes());
            break;
        } catch (const BackupError& e) {
            EXPECT_TRUE(fullDiskInside(e)) << e.what();
        }
        EXPECT_EQ(shop.contents(), before);
        disk.unlimitRoom();
        shop.reopen();
        EXPECT_EQ(shop.contents(), before);
    }
    EXPECT_GT(room, 700);  // some boxes had room before the last ran out
    disk.unlimitRoom();
    shop.reopen();
    EXPECT_EQ(shop.contents().at("expenses").size(), 40u);  // "e-1" was there before
    EXPECT_EQ(shop.contents().at("customers").size(), 2u);
}
