/*
 * Runs a table of malformed, oversized or misdirected backup archives through the restore and
 * checks what is left behind. rows() pairs the members of an archive with the outcome expected of
 * them. The test writes each archive into a fresh shop, prepares and applies the restore, then
 * compares the boxes, the database files and the folders with snapshots. Those snapshots have to
 * be taken after the old ware is put and before prepareRestore, or they would not show what the
 * restore changed. Many hostile names carry a common marker, so a stray file can be found by its
 * path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "backup_fixture.h"

using namespace backup_fixture;
using namespace services;
using Member = ZipMaker::Member;

namespace {

// Goes into member names and into contents, but markedPaths looks at paths alone, so a marker in
// the bytes is not found by it.
const QByteArray kMarker = "hostile-7f3a";

std::string documentWith(std::vector<model::Ware> wares) {
    model::DatabaseDorv d;
    d.wares = std::move(wares);
    return d.toJson();
}

QByteArray goodDocument() { return QByteArray::fromStdString(documentWith({ware("w-new")})); }

// Reserving the full length first spares regrowing: "{}," taken 999,999 times is 2,999,997 bytes.
QByteArray repeated(const QByteArray& piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Any file or folder, anywhere the test can look, whose name carries the marker.
QStringList markedPaths(const QStringList& folders) {
    QStringList found;
    for (const QString& folder : folders) {
        // Hidden and System widen the walk to dot files and special files, which a plain listing
        // leaves out.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QString::fromLatin1(kMarker))) found << path;
        }
    }
    return found;
}

// With refused, prepareRestore or applyRestore throws and the boxes stay as they were. With
// skipped, the restore goes through, the odd member is left out and reported, and the document
// beside it is still restored.
enum class Outcome { refused, skipped };

// Rows that give no limits run under the defaults of ZipLimits; cutOff makes the test shorten the
// archive after writing it.
struct Row {
    const char* name;
    std::vector<Member> members;
    Outcome outcome;
    ZipLimits limits = {};
    bool cutOff = false;
};

std::vector<Row> rows() {
    const QByteArray doc = goodDocument();
    // Puts the odd member ahead of a valid document, so a row that expects skipped also proves
    // that the restore went on past it and took w-new.
    const auto named = [&](QByteArray name, QByteArray bytes = "x" + kMarker) {
        return std::vector<Member>{{std::move(name), std::move(bytes)}, {"data-file.brm", doc}};
    };
    // A picture over its limit costs that picture alone: 2,000 letters and the 12-byte marker make
    // 2,012 bytes against 1,000. A document over its limit refuses the whole backup.
    ZipLimits smallPictures;
    smallPictures.pictureBytes = 1000;
    ZipLimits smallDocument;
    smallDocument.documentBytes = 100;
    // The brackets balance, so this is well-formed JSON; the reader has to refuse it by throwing,
    // not by running out of stack.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    const std::string good = ware("w-a").toMap().dump();
    // A ZIP keeps the target of a symbolic link as the contents of the member, so these bytes are
    // a path leading three folders up.
    Member link{"wares/images/link.jpg", "../../../" + kMarker};
    link.symbolicLink = true;
    Member encrypted{"wares/images/sealed.jpg", "secret picture"};
    encrypted.encrypted = true;
    // Unpacks to 4,194,304 bytes but declares 10. Though it is a picture, it is expected to refuse
    // the whole backup, unlike the oversized picture, which is skipped.
    Member bomb{"wares/images/bomb.jpg", QByteArray(4 << 20, '\0')};
    bomb.declaredSize = 10;
    Member encryptedDocument{"data-file.brm", doc};
    encryptedDocument.encrypted = true;

    // The NUL row states its length, 15, because a QByteArray built from a bare literal ends at
    // the first NUL. The same document name twice is refused, while ".\data-file.brm" does not
    // count as a second document and is merely skipped.
    return {
        {"../x", named("../" + kMarker), Outcome::skipped},
        {"..\\x", named("..\\" + kMarker), Outcome::skipped},
        {"/abs", named("/tmp/" + kMarker), Outcome::skipped},
        {"C:\\x", named("C:\\" + kMarker), Outcome::skipped},
        {"C:x", named("C:" + kMarker), Outcome::skipped},
        {"UNC", named("\\\\server\\share\\" + kMarker), Outcome::skipped},
        {"wares/../../db/x", named("wares/../../db/" + kMarker), Outcome::skipped},
        {"tarvo/db/bill_db.dorv", named("tarvo/db/bill_db.dorv", "not a box " + kMarker), Outcome::skipped},
        {"symbolic link", {link, {"data-file.brm", doc}}, Outcome::skipped},
        {"NUL in a name", named(QByteArray("wares/images/a\0", 15) + kMarker), Outcome::skipped},
        {"\":\" in a name", named("wares/images/a:" + kMarker), Outcome::skipped},
        {"encrypted member", {encrypted, {"data-file.brm", doc}}, Outcome::skipped},
        {"oversized picture", named("wares/images/big.jpg", QByteArray(2000, 'b') + kMarker), Outcome::skipped,
         smallPictures},
        {"encrypted document", {encryptedDocument}, Outcome::refused},
        {"oversized document", named("wares/images/a.jpg"), Outcome::refused, smallDocument},
        {"bomb that declares itself small", {bomb, {"data-file.brm", doc}}, Outcome::refused},
        {"bad JSON", {{"data-file.brm", "{\"wares\":[}"}}, Outcome::refused},
        {"truncated JSON", {{"data-file.brm", doc.left(doc.size() / 2)}}, Outcome::refused},
        {"100,000 nested arrays", {{"data-file.brm", QByteArray::fromStdString(R"({"wares":)" + nested + "}")}},
         Outcome::refused},
        {"one bad record among good ones",
         {{"data-file.brm", QByteArray::fromStdString(R"({"wares":[)" + good + R"(,{"wareName":7},)" + good + "]}")}},
         Outcome::refused},
        // 3 MB that would fill the store with a million nameless wares.
        {"1,000,000 bare maps as wares", {{"data-file.brm", "{\"wares\":[" + repeated("{},", 999999) + "{}]}"}},
         Outcome::refused},
        {"a ware without a name", {{"data-file.brm", QByteArray::fromStdString(R"({"wares":[)" + good + R"(,{"unit":"kg"}]})")}},
         Outcome::refused},
        {"two documents", {{"data-file.brm", doc}, {"data-file.brm", doc}}, Outcome::refused},
        {"two documents, one with a Windows name", {{"data-file.brm", doc}, {".\\data-file.brm", doc}},
         Outcome::skipped},
        {"cut-off ZIP", {{"wares/images/a.jpg", QByteArray(50000, 'p')}, {"data-file.brm", doc}}, Outcome::refused,
         {}, true},
    };
}

}  // namespace

// No hostile backup writes anything outside the temporary folder, and none changes a box beyond the
// records of its own valid document.
TEST(HostileBackup, WritesNothingOutsideItsFolderAndChangesNoBoxWhenRefused) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        backup_fixture::Shop shop;
        shop.boxes().wares.put("w-old", std::make_shared<const model::Ware>(ware("w-old")));
        const QString file = shop.path("in/backup.tbrm");
        QDir().mkpath(shop.path("in"));
        ZipMaker::write(file, row.members);
        // Keeping six tenths of the file drops its end, where a ZIP has its central directory.
        if (row.cutOff) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(f.size() * 6 / 10));
        }
        const auto boxesBefore = shop.contents();
        const auto dbBefore = filesUnder(shop.path("tarvo/db"));
        const QStringList besideBefore = QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QTemporaryDir unpacked;
        bool refused = false;
        // Declared outside the try so that the list of skipped members can be read after it.
        std::optional<PreparedRestore> prepared;
        try {
            // Both steps share the try: a refusal may come from either, and even one from
            // applyRestore must leave the boxes unchanged.
            prepared = prepareRestore(file, unpacked.path(), ExtractScope::everything, row.limits);
            applyRestore(*prepared, shop.boxes(), shop.pictures());
        } catch (const std::exception& e) {
            refused = true;
            EXPECT_FALSE(std::string(e.what()).empty());
        }
        EXPECT_EQ(markedPaths({shop.path()}), QStringList{}) << "nothing of the hostile member in the shop";
        // Compared with the earlier listing, not with an empty one, so marked leftovers of another
        // run do not fail the row.
        EXPECT_EQ(QDir::temp().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).filter(QString::fromLatin1(kMarker)),
                  besideBefore.filter(QString::fromLatin1(kMarker)))
            << "nor beside the temporary folder";

        if (row.outcome == Outcome::refused) {
            EXPECT_TRUE(refused);
            EXPECT_EQ(shop.contents(), boxesBefore);
            EXPECT_EQ(filesUnder(shop.path("tarvo/db")), dbBefore);
        } else {
            ASSERT_FALSE(refused);
            auto expected = boxesBefore;
            // The ware goes through fromMap and toMap as a record read from a document does, so
            // like is compared with like. w-old stays in the expected contents because the restore
            // adds to the box.
            expected["wares"]["w-new"] = model::Ware::fromMap(ware("w-new").toMap()).toMap().dump();
            EXPECT_EQ(shop.contents(), expected) << "the valid document alone is restored";
            EXPECT_FALSE(prepared->files.skipped.empty()) << "the skipped member is reported";
            // Catches members whose names carry no marker, such as sealed.jpg and big.jpg, which
            // the search by path would miss.
            EXPECT_EQ(filesUnder(shop.pictures().wares), (std::map<QString, QByteArray>{}));
        }
    }
}
