#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "backup_fixture.h"
#include "model/backup_document_outline.h"
#include "services/backup/backup_document_file.h"
#include "services/backup/backup_document_rows.h"
#include "services/backup/backup_error.h"

using namespace backup_fixture;
using services::RestoreKind;

namespace {

// A ware whose long name makes a few thousand of them fill several
// stretches; names of different lengths let the outline find its cuts.
model::Ware longWare(const std::string& id, std::size_t extra = 0) {
    auto w = ware(id);
    w.wareName = *w.wareName + std::string(2500 + extra % 64, '.');
    return w;
}

// A document whose wares are long enough to be read in several
// stretches, every kind present; the ware "w-twin" is given twice, far
// apart, under two names. `ledgers` stands in the text as it is given (a
// list, "null"), and the older `credits` beside it when given.
std::string largeDocument(std::size_t wares, const std::string& ledgers = {}, const std::string& credits = {}) {
    std::vector<std::string> wareTexts, billTexts;
    for (std::size_t i = 0; i < wares; ++i) {
        wareTexts.push_back(longWare("w-" + std::to_string(i), i * 7).toMap().dump());
        if (i % 3 == 0) billTexts.push_back(bill("b-" + std::to_string(i)).toMap().dump());
    }
    auto twin = longWare("w-twin");
    wareTexts.insert(wareTexts.begin() + 1, twin.toMap().dump());
    twin.wareName = "the second twin";
    wareTexts.push_back(twin.toMap().dump());
    std::string text = R"({"ledgers":)" + (ledgers.empty() ? listOf({ledger("l-1").toMap().dump()}) : ledgers);
    if (!credits.empty()) text += R"(,"credits":)" + credits;
    return text + R"(,"bills":)" + listOf(billTexts) + R"(,"customers":)" +
           listOf({customer("c-1").toMap().dump(), customer("c-2").toMap().dump()}) + R"(,"wares":)" + listOf(wareTexts) +
           R"(,"notes":)" + listOf({note("n-1").toMap().dump()}) + R"(,"expenses":)" +
           listOf({expense("e-1").toMap().dump()}) + R"(,"databaseId":"09"})";
}

// About two rows in three chosen, in no pattern that a stretch's length could repeat.
services::ChosenRows scattered(const services::DocumentRows& rows) {
    services::ChosenRows chosen;
    for (std::size_t k = 0; k < services::kRestoreKinds; ++k) {
        const std::size_t n = rows.layout[k].records();
        for (std::size_t i = 0; i < n; ++i) chosen[k].push_back((i * 2654435761u >> 9) % 3 != 1);
    }
    return chosen;
}

// The rows read without the records are those of the document read whole,
// kind by kind, the wares ahead or not, whichever list the book accounts
// come from.
TEST(BackupDocumentRows, RowsWithoutTheRecordsAreThoseOfTheWholeDocument) {
    const std::string credits = listOf({ledger("l-old").toMap().dump()});
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"long lists in stretches", largeDocument(4000)},
        {"the older credits beside ledgers", largeDocument(10, {}, credits)},
        {"the older credits alone", largeDocument(10, "null", credits)},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data-file.brm"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(path, c.text);
        const model::DatabaseDorv whole = services::readBackupDocumentFile(path);
        for (const bool ahead : {false, true}) {
            std::vector<services::RecordRow> waresAhead;
            const auto first = [&](std::vector<services::RecordRow> wares) { waresAhead = std::move(wares); };
            auto read = ahead ? services::readDocumentRows(path, first) : services::readDocumentRows(path);
            EXPECT_EQ(read.waresAhead, ahead);
            if (ahead) read.rows[0] = std::move(waresAhead);
            for (std::size_t k = 0; k < services::kRestoreKinds; ++k) {
                EXPECT_EQ(read.rows[k], services::rowsOf(whole, RestoreKind(k))) << "kind " << k;
                EXPECT_EQ(read.layout[k].records(), read.rows[k].size());
            }
        }
    }
    writeText(path, largeDocument(4000));
    const auto layout = services::readDocumentRows(path).layout;
    EXPECT_GT(layout[std::size_t(RestoreKind::wares)].stretches.size(), 1u) << "the wares were read in stretches";
}

// Read again on confirm, the records chosen by their place are exactly those
// of the whole document, in its order: of two wares of one id, the one
// chosen; and a book account of the older list beside "ledgers" is none.
TEST(BackupDocumentRows, TheChosenRecordsAreThoseOfTheChosenRows) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data-file.brm"));
    for (const std::string& text : {largeDocument(4000), largeDocument(10, {}, listOf({ledger("l-old").toMap().dump()}))}) {
        writeText(path, text);
        const auto rows = services::readDocumentRows(path);
        auto chosen = scattered(rows);
        const std::size_t lastWare = chosen[0].size() - 1;
        ASSERT_EQ(rows.rows[0][1].id, "w-twin");
        ASSERT_EQ(rows.rows[0][lastWare].id, "w-twin");
        chosen[0][1] = false;
        chosen[0][lastWare] = true;
        const model::DatabaseDorv kept = services::readChosenRecords(path, rows.layout, chosen);
        EXPECT_EQ(kept.toMap(), services::keepChosen(services::readBackupDocumentFile(path), chosen).toMap());
        const auto twins = std::count_if(kept.wares->begin(), kept.wares->end(), [](const auto& w) { return *w.wareID == "w-twin"; });
        EXPECT_EQ(twins, 1);
        EXPECT_EQ(*kept.wares->back().wareName, "the second twin");
    }
}

// A file changed after its rows were read is refused, not read for other
// records: by its stamp, and by its layout where the stamp was kept.
TEST(BackupDocumentRows, AFileChangedSinceItsRowsIsRefused) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data-file.brm"));
    const std::string text = largeDocument(4000);
    writeText(path, text);
    const auto stamp = services::fileStamp(path);
    const auto rows = services::readDocumentRows(path);
    EXPECT_NO_THROW(services::checkUnchanged(path, stamp));

    // One ware fewer, padded to the same size, and dated as before.
    const auto modified = QFileInfo(path).lastModified();
    const std::string ware = "," + longWare("w-5", 35).toMap().dump();
    std::string fewer = text;
    fewer.erase(fewer.find(ware), ware.size());
    fewer.insert(fewer.size() - 1, std::string(ware.size(), ' '));
    writeText(path, fewer);
    EXPECT_THROW(services::checkUnchanged(path, stamp), services::BackupFileChanged);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(services::fileStamp(path), stamp);
    EXPECT_THROW(services::readChosenRecords(path, rows.layout, scattered(rows)), services::BackupFileChanged);
}

}  // namespace
