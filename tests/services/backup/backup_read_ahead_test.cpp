#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "backup_fixture.h"
#include "model/backup_document_outline.h"
#include "model/backup_document_reader.h"
#include "model/backup_refusal.h"
#include "model/record_error.h"
#include "services/backup/backup_document_file.h"

using namespace backup_fixture;

namespace {

// A document in the order the writer keeps: the wares after the bills, before the expenses.
std::string document(const std::string& bills, const std::string& wares, const std::string& expenses,
                     const std::string& more = {}) {
    return R"({"ledgers":[],"bills":)" + bills + R"(,"customers":[],"wares":)" + wares + more + R"(,"notes":[],"expenses":)" +
           expenses + R"(,"databaseId":"09"})";
}

std::string cut(const std::string& text) { return text.substr(0, text.size() - 30); }

struct AheadCase {
    const char* name;
    std::string text;
    std::size_t waresHeard;         // 0: none went ahead
    std::string failure;            // empty: the document is read; else a part of the first failure's text
};

// The wares go ahead of the other lists, and the document is still read and
// checked whole: a failure anywhere fails it, and the one told is the first
// in the document, wherever the wares stand.
TEST(BackupReadAhead, WaresFirstThenTheWholeDocumentChecked) {
    const std::string bills = listOf({bill("b-1").toMap().dump()});
    const std::string wares = listOf({ware("w-1").toMap().dump(), ware("w-2").toMap().dump()});
    const std::string expenses = listOf({expense("e-1").toMap().dump()});
    const std::string twice = R"({"wareID":"w-3","wareID":"w-4"})";
    const std::vector<AheadCase> cases{
        {"whole", document(bills, wares, expenses), 2, {}},
        {"a bad record after the wares", document(bills, wares, "[1]"), 2, "expenses: expected a list of maps"},
        {"a bad ware after a bad bill", document("[1]", "[2]", expenses), 0, "bills: expected a list of maps"},
        {"a bad ware", document(bills, listOf({twice}), expenses), 0, "wareID"},
        {"wares twice", document(bills, wares, expenses, R"(,"wares":[])"), 0, "wares"},
        {"no wares", document(bills, "null", expenses), 0, {}},
        {"cut short after the wares", cut(document(bills, wares, expenses)), 0,
         "not JSON text"},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("data-file.brm"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text.data(), qint64(c.text.size()));
        file.close();

        std::vector<std::string> heard;
        const auto first = [&](std::vector<model::Ware> got) {
            for (const auto& w : got) heard.push_back(*w.wareID);
        };
        try {
            const model::DatabaseDorv read = services::readBackupDocumentFile(path, {}, {}, first);
            EXPECT_TRUE(c.failure.empty()) << "read, though it should fail";
            EXPECT_EQ(read.wares.has_value(), c.waresHeard == 0) << "the wares come once, ahead or in the document";
            EXPECT_EQ(read.bills->size(), 1u);
            EXPECT_EQ(read.expenses->size(), 1u);
        } catch (const model::RecordError& e) {
            EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
            EXPECT_FALSE(c.failure.empty()) << e.what();
        }
        EXPECT_EQ(heard.size(), c.waresHeard);
        if (!heard.empty()) {
            EXPECT_EQ(heard, (std::vector<std::string>{"w-1", "w-2"}));
        }
    }
}

// Long lists are read in stretches side by side: the wares ahead of the
// rest, or every list together, they come in the document's order, and the
// document is the one read whole.
TEST(BackupReadAhead, LongListsReadInStretchesKeepTheirOrder) {
    std::vector<std::string> wares, bills, ids;
    for (int i = 0; i < 30000; ++i) {
        ids.push_back("w-" + std::to_string(i));
        wares.push_back(ware(ids.back()).toMap().dump());
        if (i % 3 == 0) bills.push_back(bill("b-" + std::to_string(i)).toMap().dump());
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data-file.brm"));
    const std::string text = document(listOf(bills), listOf(wares), "[]");
    ASSERT_GT(text.size(), 2 * model::kCutBytes);
    writeText(path, text);
    std::vector<std::string> heard;
    std::vector<model::Ware> ahead;
    const model::DatabaseDorv rest = services::readBackupDocumentFile(path, {}, {}, [&](std::vector<model::Ware> got) {
        for (const auto& w : got) heard.push_back(*w.wareID);
        ahead = std::move(got);
    });
    EXPECT_EQ(heard, ids);
    EXPECT_EQ(rest.bills->size(), bills.size());
    // What the records hold alike is one value across the stretches, as a load of their box holds it.
    const model::Bill& firstBill = rest.bills->front();
    const model::Bill& lastBill = rest.bills->back();
    EXPECT_TRUE(firstBill.customer.holder().sameAs(lastBill.customer.holder()));
    EXPECT_TRUE((*firstBill.purchases)[0].unit.holder().sameAs((*lastBill.purchases)[0].unit.holder()));
    EXPECT_TRUE(ahead.front().unit.holder().sameAs(ahead.back().unit.holder()));
    EXPECT_TRUE(ahead.front().category.holder().sameAs(ahead.back().category.holder()));
    EXPECT_EQ(services::readBackupDocumentFile(path).toMap(), model::readBackupDocument(text).toMap());
}

// A list cut where a stretch holds no element is no list ("[{...},]"): read
// apart, each stretch would pass; the document's own read refuses it.
TEST(BackupReadAhead, AStretchWithoutAnElementFailsTheDocument) {
    // Blanks run past the place a cut may fall, so the one cut is at the stray comma.
    const std::string wares = ware("w-1").toMap().dump() + "," + ware("w-2").toMap().dump();
    const std::string blanks(model::kCutBytes + 256, ' ');
    const std::vector<std::string> broken{"[" + wares + blanks + ",]", "[" + blanks + "," + wares + "]"};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data-file.brm"));
    for (const auto& list : broken) {
        const std::string text = document("[]", list, "[]");
        model::DocumentOutline outline;
        outline.feed(text);
        ASSERT_EQ(model::DocumentOutline::list(*outline.entries(), "wares")->cuts.size(), 1u);
        writeText(path, text);
        EXPECT_THROW(services::readBackupDocumentFile(path), model::RecordError);
    }
}

}  // namespace
