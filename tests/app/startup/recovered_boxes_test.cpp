/*
 * Follows a start's repairs from the box files to the user's message and the error entries. The
 * first two tests leave real files damaged or half saved in a temporary folder, open them through
 * a store and read what recoveryOf gathers from it; the others fill a StartupRecovery by hand, so
 * wording and limits are tested without files. Boxes must be opened before recoveryOf is asked,
 * because opening them is what repairs them. A later store on the same folder has nothing left to
 * report.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "../recorder_fixture.h"
#include "app/startup/recovered_boxes.h"
#include "dorv/commit_journal.h"
#include "dorv/dorv_impl.h"

namespace {

void writeRandomBytes(const QString& path, int count) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes(count, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (auto& byte : bytes) byte = char(rng.bounded(256));
    file.write(bytes);
}

// Plays one start of the application: the store lives only for this call, so calling again on the
// same folder is the next start.
app::StartupRecovery openShop(const QTemporaryDir& dir, const std::vector<std::string>& boxes) {
    dorv::DorvImpl store;
    for (const auto& box : boxes) store.openBox<dorv::Value>(box, dir.path().toStdString());
    return app::recoveryOf(store);
}

}  // namespace

// A shop record full of random bytes: the user hears which data and where its bytes went, once.
TEST(RecoveredBoxes, ABoxOfRandomBytesIsReportedOnceWithWhereItsBytesWent) {
    QTemporaryDir dir;
    // The file is named after the box plus ".dorv", which is how opening "shop_db" comes upon
    // these bytes.
    writeRandomBytes(dir.filePath("shop_db.dorv"), 600);
    // No file exists for ware_db, so it opens as a new box and must not be reported: one entry is
    // expected, not two.
    const auto recovered = openShop(dir, {"shop_db", "ware_db"});
    ASSERT_EQ(recovered.boxes.size(), 1u);
    const auto& box = recovered.boxes[0];
    EXPECT_EQ(box.box, "shop_db");
    ASSERT_EQ(box.keptIn.size(), 1);
    ASSERT_TRUE(QFile::exists(box.keptIn[0])) << box.keptIn[0].toStdString();
    EXPECT_EQ(QFileInfo(box.keptIn[0]).size(), 600);
    EXPECT_EQ(box.bytes, 600);
    // Random bytes hold no known number of records, so only a lower bound is checked.
    EXPECT_GE(box.records, 1);
    EXPECT_FALSE(recovered.saveRolledBack);

    for (auto language : {QLocale::Persian, QLocale::English}) {
        const QString text = app::recoveredBoxesMessage(recovered, language);
        EXPECT_TRUE(text.contains(box.keptIn[0])) << text.toStdString();
        EXPECT_TRUE(text.contains(language == QLocale::English ? QString("the shop's details")
                                                               : QString::fromUtf8("اطلاعات و تنظیمات فروشگاه")))
            << text.toStdString();
    }

    // The next start finds the box whole and says nothing.
    EXPECT_TRUE(openShop(dir, {"shop_db"}).empty());
}

// A save across boxes that a kill cut short: the next start takes it back
// and says so, with how much of it each box had received.
TEST(RecoveredBoxes, AnUnfinishedSaveIsRolledBackAndTold) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::vector<dorv::CommitJournal::Entry> before;
    {
        // The inner scope ends this store before openShop opens the same files as the next start.
        dorv::DorvImpl store;
        for (const std::string name : {"ware_db", "bill_db"}) {
            auto box = store.openBox<dorv::Value>(name, folder);
            box.put(1, "before");
            // The offset is read after the put, so the record under key 1 lies before the point
            // the box is taken back to.
            before.push_back({name, box.impl().backend().writeOffset()});
        }
        // As a killed restore leaves them: the journal, and part of its records in the wares.
        dorv::CommitJournal::write(dorv::FileSystem::native(), folder, before);
        std::vector<std::pair<dorv::Key, dorv::Value>> restored;
        // Keys 2 to 1501 make 1,500 new records and leave key 1 alone. They go into the wares
        // only, so the bills have nothing to take back.
        for (int i = 2; i < 1502; ++i) restored.emplace_back(i, "restored");
        store.box<dorv::Value>("ware_db").impl().putAll(restored);
    }
    const auto recovered = openShop(dir, {"ware_db", "bill_db"});
    EXPECT_TRUE(recovered.saveRolledBack);
    // A rollback is no damage: it is told through saveRolledBack and rolledBack, and the list of
    // repaired boxes stays empty.
    EXPECT_TRUE(recovered.boxes.empty());
    ASSERT_EQ(recovered.rolledBack.size(), 2u);
    EXPECT_EQ(recovered.rolledBack[0].box, "ware_db");
    EXPECT_EQ(recovered.rolledBack[0].records, 1500);
    EXPECT_TRUE(QFile::exists(recovered.rolledBack[0].keptIn));
    // The bills were in the journal, so they are listed here with a count of 0; the message leaves
    // them out.
    EXPECT_EQ(recovered.rolledBack[1].records, 0);

    const QString persian = app::recoveredBoxesMessage(recovered, QLocale::Persian);
    EXPECT_TRUE(persian.contains(QString::fromUtf8("بازگردانی تمام نشد"))) << persian.toStdString();
    EXPECT_TRUE(persian.contains(QString::fromUtf8("• کالاها: ۱٬۵۰۰ رکورد برگردانده شد"))) << persian.toStdString();
    const QString english = app::recoveredBoxesMessage(recovered, QLocale::English);
    EXPECT_TRUE(english.contains("the restore did not finish")) << english.toStdString();
    EXPECT_TRUE(english.contains("• wares: 1,500 records taken back")) << english.toStdString();
    EXPECT_FALSE(english.contains("bills")) << "a box that received nothing is not named";
    EXPECT_EQ(app::recoveredBoxesTitle(recovered, QLocale::English), "An unfinished save was rolled back");

    // Taken back once: the boxes hold what they held before it.
    dorv::DorvImpl store;
    // One record is left, the "before" under key 1. The empty recovery shows that the rollback is
    // not repeated or told at the next start.
    EXPECT_EQ(store.openBox<dorv::Value>("ware_db", folder).length(), 1u);
    EXPECT_TRUE(app::recoveryOf(store).empty());
}

TEST(RecoveredBoxes, TheMessageCountsTheRecordsAndNamesTheCauseAndTheRecordsThatMayBeOlder) {
    app::StartupRecovery recovery;
    QStringList keys;
    // Keys 1000 to 1024. The first twenty end at 1019, so 1020 is the first left out and 25 - 20
    // gives "and 5 more".
    for (int i = 0; i < 25; ++i) keys << QString::number(1000 + i);
    // The values go by position: box, kept files, bytes, records, causes, then the keys of records
    // that may be older.
    recovery.boxes.push_back({"ware_db", {"/d/db/ware_db.dorv.40.bad"}, 300, 1234,
                              {"DorvError: Unsupported key type. Frame might be corrupted."}, keys});
    const QString english = app::recoveredBoxesMessage(recovery, QLocale::English);
    EXPECT_TRUE(english.contains("• wares: about 1,234 records set aside")) << english.toStdString();
    EXPECT_TRUE(english.contains("Unsupported key type")) << english.toStdString();
    EXPECT_TRUE(english.contains("1019")) << english.toStdString();
    // The search covers the whole text, so the path and the counts given above must not contain
    // 1020 either.
    EXPECT_FALSE(english.contains("1020")) << "only the first twenty keys are listed";
    EXPECT_TRUE(english.contains("and 5 more")) << english.toStdString();
    const QString persian = app::recoveredBoxesMessage(recovery, QLocale::Persian);
    EXPECT_TRUE(persian.contains(QString::fromUtf8("• کالاها: حدود ۱٬۲۳۴ رکورد کنار گذاشته شد"))) << persian.toStdString();
    EXPECT_TRUE(persian.contains(QString::fromUtf8("و ۵ مورد دیگر"))) << persian.toStdString();
    // The cause in the user's language: no word of the store's English on a Persian card.
    EXPECT_TRUE(persian.contains(QString::fromUtf8("رکوردی خوانده نشد: کلید آن از گونه‌ای ناشناخته است")))
        << persian.toStdString();
    EXPECT_FALSE(persian.contains("Unsupported")) << persian.toStdString();
    EXPECT_FALSE(persian.contains("DorvError")) << persian.toStdString();
}

TEST(RecoveredBoxes, APersianCardNamesEveryCauseInPersian) {
    // The last cause matches none of the store's messages, yet it must still get a line in
    // Persian.
    for (const char* cause : {"DorvError: Unsupported key type. Frame might be corrupted.",
                              "DorvError: Cannot read, unknown typeId: 77. Did you forget to register an adapter?",
                              "Not enough bytes available.", "Malformed UTF-8 data.",
                              "DorvError: Cannot read value: nesting is deeper than 64 levels.",
                              "DorvError: Date out of range: 1 ms since 1970.", "something the store never said"}) {
        app::StartupRecovery recovery;
        recovery.boxes.push_back({"bill_db", {"/d/db/bill_db.dorv.40.bad"}, 300, 1, {cause}, {}, {}});
        const QString persian = app::recoveredBoxesMessage(recovery, QLocale::Persian);
        // value(0) gives an empty string when no line matches, so the next check fails with the
        // text instead of reading past the list.
        const QString line = persian.split('\n').filter(QString::fromUtf8("رکوردی خوانده نشد")).value(0);
        EXPECT_FALSE(line.isEmpty()) << persian.toStdString();
        // Only ASCII letters are refused; digits such as the 77 of a typeId may stay in the
        // Persian line.
        for (const QChar c : line) EXPECT_FALSE(c.isLetter() && c.unicode() < 0x80) << cause << ": " << line.toStdString();
        // The English message, by contrast, carries the store's cause word for word.
        EXPECT_TRUE(app::recoveredBoxesMessage(recovery, QLocale::English).contains(QString::fromUtf8(cause)));
    }
}

// Records read right after damage that may have hidden their batch's mark
// are named, in both languages.
TEST(RecoveredBoxes, TheMessageNamesTheRecordsThatMayBelongToADamagedSave) {
    app::StartupRecovery recovery;
    // The list of older keys is left empty and only the last one is filled, so the warning must
    // come from that one. Neither 10 nor 11 occurs in the path, the size or the count, so finding
    // them means the keys were listed.
    recovery.boxes.push_back({"ware_db", {"/d/db/ware_db.dorv.40.bad"}, 4096, 13, {}, {}, {"10", "11"}});
    const QString english = app::recoveredBoxesMessage(recovery, QLocale::English);
    EXPECT_TRUE(english.contains("may have been saved together with what was set aside; check them: ") &&
                english.contains("10") && english.contains("11"))
        << english.toStdString();
    EXPECT_TRUE(english.contains("• wares: about 13 records set aside")) << english.toStdString();
    const QString persian = app::recoveredBoxesMessage(recovery, QLocale::Persian);
    EXPECT_TRUE(persian.contains(QString::fromUtf8("آن‌ها را بررسی کنید: ")) && persian.contains("10"))
        << persian.toStdString();
}

// Adds nothing to RecorderTest; it gives these tests a suite name of their own.
class RecoveredBoxEntry : public RecorderTest {};

TEST_F(RecoveredBoxEntry, EachRepairedBoxLeavesAnErrorEntry) {
    app::StartupRecovery recovery;
    recovery.boxes.push_back({"shop_db", {"/d/db/shop_db.dorv.16.bad"}, 584, 3, {}, {}});
    recovery.saveRolledBack = true;
    // Here the order is box, records taken back, then the file that keeps them.
    recovery.rolledBack.push_back({"ware_db", 12, "/d/db/ware_db.dorv.80.bad"});
    app::recordRecoveredBoxes(recovery);
    const auto all = entries();
    // One entry for the repaired box and one for the rollback make two, in that order. ASSERT
    // stops the test before a missing entry is indexed.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->title, "Dorv - recovered box");
    EXPECT_NE(all[0]->errorText->find("/d/db/shop_db.dorv.16.bad"), std::string::npos);
    EXPECT_NE(all[0]->errorText->find("584"), std::string::npos);
    EXPECT_EQ(all[1]->title, "Dorv - save rolled back");
    EXPECT_NE(all[1]->errorText->find("ware_db (12 records)"), std::string::npos);
}
