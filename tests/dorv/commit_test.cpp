#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "diagnostic_log.h"
#include "disk_model.h"
#include "journal_damage.h"
#include "dorv/commit.h"
#include "dorv/batch_mark.h"
#include "dorv/frame_helper.h"
#include "dorv/commit_journal.h"
#include "dorv/crc32.h"
#include "dorv/dorv_error.h"
#include "dorv/dorv_impl.h"
#include "dorv/piece_encoding.h"
#include "dorv/share_mark.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

// A box's records by key, as names; what both memory and a reopened file must show.
using Names = std::map<std::string, std::string>;

Names namesOf(const Box<Item>& box) {
    Names names;
    for (const Key& key : box.keys()) names[key.toString()] = box.get(key)->name;
    return names;
}

class CommitTest : public StoreTest {
protected:
    void SetUp() override { fill(); }

    void fill() {
        auto wares = openItems("wares");
        auto bills = openItems("bills");
        for (int i = 0; i < 5; ++i) wares.put(i, item("ware " + std::to_string(i)));
        bills.put(100, item("bill 100"));
        turn();
        before_ = {namesOf(wares), namesOf(bills)};
    }

    // A bill with the stock it moves: a ware changed, a ware added, a ware
    // deleted, and the bill itself.
    std::vector<BoxWrites> billWithStock(const Box<Item>& wares, const Box<Item>& bills) {
        std::vector<BoxWrites> writes(2);
        writes[0].box = &wares.impl();
        writes[0].puts = {{0, Value(item("ware 0 moved"))}, {9, Value(item("ware 9 new"))}};
        writes[0].deletes = {1};
        writes[1].box = &bills.impl();
        writes[1].puts = {{101, Value(item("bill 101"))}};
        for (int i = 0; i < bulk_; ++i) writes[1].puts.emplace_back(kBulkKey + i, Value(item(bulkName(i))));
        return writes;
    }

    std::pair<Names, Names> after() const {
        auto [wares, bills] = before_;
        wares["0"] = "ware 0 moved";
        wares["9"] = "ware 9 new";
        wares.erase("1");
        bills["101"] = "bill 101";
        for (int i = 0; i < bulk_; ++i) bills[std::to_string(kBulkKey + i)] = bulkName(i);
        return {wares, bills};
    }

    std::pair<Names, Names> reopened() {
        reopenRoot();
        return {namesOf(openItems("wares")), namesOf(openItems("bills"))};
    }

    bool journalLeft() const { return std::filesystem::exists(CommitJournal::pathIn(dir_)); }

    // The boxes as they open from the folder's files as given, after a restart.
    std::pair<Names, Names> reopenedFrom(const Image& files) {
        reopenRoot();
        placeImage(files, dir_);
        return reopened();
    }

    void checkEveryFailingStep();
    void checkEveryKill();

    std::pair<Names, Names> before_;
    // Further bills the commit puts: enough make the bills' share several pieces.
    int bulk_ = 0;

private:
    static constexpr int kBulkKey = 1000;
    static std::string bulkName(int i) { return "bill " + std::to_string(kBulkKey + i) + std::string(100, '.'); }
};

// A mirror of a box kept only from its events: the undo must be announced.
struct Mirror {
    Names names;
    void watch(Box<Item>& box) {
        names = namesOf(box);
        box.impl().watch([this](const BoxEvent& e) {
            if (e.deleted)
                names.erase(e.key.toString());
            else
                names[e.key.toString()] = static_cast<const Item&>(*e.value.as<ObjectPtr>()).name;
        });
    }
};

}  // namespace

TEST_F(CommitTest, CommitLandsInEveryBoxAndSurvivesAReopen) {
    auto wares = openItems("wares");
    auto bills = openItems("bills");
    commitAcross(billWithStock(wares, bills));
    EXPECT_EQ(std::make_pair(namesOf(wares), namesOf(bills)), after());
    EXPECT_FALSE(journalLeft());
    EXPECT_EQ(reopened(), after());
    EXPECT_TRUE(root_->rolledBackCommits().empty());
}

// A full disk, a failed flush or any other failing file step, wherever it
// falls in the commit: every box holds none of it, in memory (the undo
// announced) and on disk, and the next commit works.
void CommitTest::checkEveryFailingStep() {
    DiagnosticLog quiet;
    const auto image = [&] { return std::make_pair(fileBytes(boxFile("wares")), fileBytes(boxFile("bills"))); };
    const auto clean = image();
    std::mt19937_64 rng(std::random_device{}());
    int failures = 0;
    for (const char* operation : {"open", "writeAll", "flushToDisk", "syncDir", "removeFile", "truncate", "close"}) {
        for (int nth = 1; nth <= 5; ++nth) {
            for (const std::optional<std::size_t> torn : {std::optional<std::size_t>{}, std::optional<std::size_t>{30}}) {
                if (torn && std::string(operation) != "writeAll") continue;
                SCOPED_TRACE(std::string(operation) + " #" + std::to_string(nth) + (torn ? " torn" : ""));
                reopenRoot();
                writeBytes(boxFile("wares"), clean.first);
                writeBytes(boxFile("bills"), clean.second);
                DiskModel disk(dir_, DiskModel::Bytes::kept);
                fs_.track(&disk);
                auto wares = openItems("wares");
                auto bills = openItems("bills");
                Mirror wareEvents, billEvents;
                wareEvents.watch(wares);
                billEvents.watch(bills);
                fs_.failOn(operation, nth, torn);
                bool failed = false;
                try {
                    commitAcross(billWithStock(wares, bills));
                } catch (const FileError&) {
                    failed = true;
                }
                fs_.clearFaults();
                // A power cut as soon as the commit failed or returned keeps what the caller was told.
                std::vector<Image> cuts;
                for (int i = 0; i < 3; ++i)
                    if (auto cut = disk.powerCut(rng)) cuts.push_back(std::move(*cut));
                fs_.track(nullptr);
                turn();
                const auto expected = failed ? before_ : after();
                failures += failed;
                EXPECT_EQ(std::make_pair(namesOf(wares), namesOf(bills)), expected);
                EXPECT_EQ(std::make_pair(wareEvents.names, billEvents.names), expected);
                if (failed) {
                    EXPECT_EQ(image(), clean);
                    EXPECT_EQ(wares.get(0)->box(), &wares.impl()) << "the record put back is in its box again";
                }
                EXPECT_FALSE(journalLeft());
                EXPECT_EQ(reopened(), expected);
                for (const auto& cut : cuts) EXPECT_EQ(reopenedFrom(cut), expected) << "after a power cut";
            }
        }
    }
    EXPECT_GT(failures, 10);
}

TEST_F(CommitTest, AFailureAtAnyFileStepLeavesEveryBoxAsItWas) { checkEveryFailingStep(); }

// A share of many records is written in pieces: a failure between them, or
// in any of them, takes back the pieces written before it.
TEST_F(CommitTest, AShareOfManyPiecesFailingAtAnyStepLeavesEveryBoxAsItWas) {
    bulk_ = 1100;
    checkEveryFailingStep();
}

// Records of hundreds of kilobytes go fewer to a piece than small ones:
// each piece is a whole batch behind its mark, led by the share's piece
// frame, and together they hold each frame once, in order, the last piece
// ending with the share's end frame.
TEST_F(CommitTest, LargeRecordsAreEncodedInSmallerPiecesEachAWholeBatch) {
    auto bills = openItems("bills");
    std::vector<Frame> frames;
    for (int i = 0; i < 40; ++i)
        frames.push_back(Frame::of(5000 + i, Value(item("bill " + std::to_string(i) + std::string(200000, 'x')))));
    const PieceFrames framing{ShareMark::piece(7), ShareMark::end(7)};
    std::vector<Frame> held;
    int count = 0;
    encodeInPieces(bills.impl().root(), frames, framing, [&](std::span<const uint8_t> piece) {
        std::vector<Frame> read;
        EXPECT_EQ(FrameHelper::framesFromBytes(piece, [&](Frame&& f) { read.push_back(std::move(f)); },
                                               bills.impl().root()),
                  -1);
        ASSERT_GE(read.size(), 3u);
        EXPECT_EQ(BatchMark::lengthOf(read[0]), piece.size() - static_cast<std::size_t>(read[0].length));
        EXPECT_EQ(read[1].key, framing.lead.key);
        held.insert(held.end(), std::make_move_iterator(read.begin() + 2), std::make_move_iterator(read.end()));
        ++count;
    });
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.back().key, framing.last.key);
    held.pop_back();
    ASSERT_EQ(held.size(), frames.size());
    const auto nameOf = [](const Frame& f) { return static_cast<const Item&>(*f.value.as<ObjectPtr>()).name; };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(held[i].key, frames[i].key);
        EXPECT_EQ(held[i].length, frames[i].length);
        EXPECT_EQ(nameOf(held[i]), nameOf(frames[i]));
    }
    EXPECT_GE(count, 3);
}

// A box whose file ends with its share of a finished commit looks at the
// other box when it opens: rewritten since, by a compaction or a clear, that
// box no longer holds the commit's head, and the share stays.
TEST_F(CommitTest, AFinishedCommitStaysWholeWhenTheOtherBoxIsRewrittenAfterIt) {
    const std::function<void(Box<Item>&)> rewrites[] = {
        [](Box<Item>& bills) {
            for (int i = 0; i < 80; ++i) bills.put(5000 + i, item("passing"));
            for (int i = 0; i < 80; ++i) bills.remove(5000 + i);
            bills.compact();
        },
        [](Box<Item>& bills) {
            bills.impl().clear();
            bills.put(100, item("bill 100"));
            bills.put(101, item("bill 101"));
        },
    };
    for (const auto& rewrite : rewrites) {
        reopenRoot();
        std::filesystem::remove(boxFile("wares"));
        std::filesystem::remove(boxFile("bills"));
        fill();
        auto wares = openItems("wares");
        auto bills = openItems("bills");
        commitAcross(billWithStock(wares, bills));
        rewrite(bills);
        turn();
        EXPECT_EQ(reopened(), after());
        EXPECT_TRUE(root_->rolledBackCommits().empty());
    }
}

TEST_F(CommitTest, AClosedBoxRefusesTheCommitBeforeAnythingIsWritten) {
    auto wares = openItems("wares");
    auto bills = openItems("bills");
    const auto writes = billWithStock(wares, bills);
    bills.impl().close();
    EXPECT_THROW(commitAcross(writes), DorvError);
    EXPECT_EQ(namesOf(wares), before_.first);
    EXPECT_FALSE(journalLeft());
}

// A journal is a file that a disk, a copy or anyone could have written: one
// that is not whole, or that names anything but boxes of its folder, each
// once, cuts nothing, and the store says it refused it.
TEST_F(CommitTest, AJournalNotWholeOrNamingAnythingButItsBoxesCutsNothingAndIsReported) {
    DiagnosticLog quiet;
    const std::string db = dir_ + "/db";
    const std::string victim = dir_ + "/victim.dorv";
    const std::vector<uint8_t> victimBytes(100, 'v');
    const auto signedJournal = [](const std::string& lines) {
        const std::string body = "dorv-commit 1\n" + lines;
        const uint32_t crc = Crc32::compute(reinterpret_cast<const uint8_t*>(body.data()), 0, body.size());
        return body + "end " + std::to_string(crc) + "\n";
    };
    std::string whole = signedJournal("0 wares\n");
    std::string digitChanged = whole;
    digitChanged[14] = '5';
    const struct {
        const char* what;
        std::string journal;
        const char* reason;
    } cases[] = {
        {"a box one folder up", signedJournal("0 ../victim\n"), "not a box of its folder"},
        {"a path below", signedJournal("0 sub/wares\n"), "not a box of its folder"},
        {"the folder above", signedJournal("0 ..\n"), "not a box of its folder"},
        {"a name the store never folds so", signedJournal("0 Wares\n"), "not a box of its folder"},
        {"an empty name", signedJournal("0 \n"), "not a box of its folder"},
        {"a control character", signedJournal("0 wa\x01res\n"), "not a box of its folder"},
        {"one box twice", signedJournal("0 wares\n0 wares\n"), "twice"},
        {"a digit changed", digitChanged, "not whole"},
        {"cut short", whole.substr(0, whole.size() - 3), "not whole"},
        {"zeroed", std::string(whole.size(), '\0'), "not whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reopenRoot();
        std::filesystem::remove_all(db);
        root_->openBox<Item>("wares", db).put(0, item("ware 0"));
        reopenRoot();
        const auto wares = fileBytes(db + "/wares.dorv");
        writeBytes(victim, victimBytes);
        writeBytes(CommitJournal::pathIn(db), {c.journal.begin(), c.journal.end()});
        EXPECT_EQ(namesOf(root_->openBox<Item>("wares", db)), (Names{{"0", "ware 0"}}));
        EXPECT_EQ(fileBytes(db + "/wares.dorv"), wares);
        EXPECT_EQ(fileBytes(victim), victimBytes);
        EXPECT_FALSE(std::filesystem::exists(CommitJournal::pathIn(db)));
        EXPECT_TRUE(root_->rolledBackCommits().empty());
        ASSERT_EQ(root_->refusedJournals().size(), 1u);
        EXPECT_EQ(root_->refusedJournals().front().path, CommitJournal::pathIn(db));
        EXPECT_NE(root_->refusedJournals().front().reason.find(c.reason), std::string::npos)
            << root_->refusedJournals().front().reason;
    }
}

// A journal that could not be removed after a failed commit stays until the
// next write settles it; it must then never cut that write off at a restart.
TEST_F(CommitTest, AJournalLeftBehindIsSettledBeforeTheNextWrite) {
    DiagnosticLog quiet;
    auto wares = openItems("wares");
    auto bills = openItems("bills");
    fs_.failOn("writeAll", 3);   // the second box's share: the journal and the first box come before
    fs_.failOn("removeFile", 1);  // and the journal cannot go
    EXPECT_THROW(commitAcross(billWithStock(wares, bills)), FileError);
    EXPECT_TRUE(journalLeft());
    EXPECT_EQ(std::make_pair(namesOf(wares), namesOf(bills)), before_);

    wares.put(7, item("written after"));
    EXPECT_FALSE(journalLeft());
    auto expected = before_;
    expected.first["7"] = "written after";
    EXPECT_EQ(reopened(), expected);
}

// The process may die, or the power fail, between any two file operations
// of a commit. Each moment's files open to the whole commit or to none of
// it; so do the files a power cut may leave then, as the syncs made so far
// tell (see DiskModel), without a word of a journal lost or refused; and so
// do they with the journal damaged as a disk or a copy can damage it.
void CommitTest::checkEveryKill() {
    DiagnosticLog quiet;
    enum class Fault { kill, powerCut, damagedJournal };
    struct Trial {
        Image files;
        Fault fault;
    };
    std::vector<Trial> trials;
    std::vector<Image> moments;
    const uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    reopenRoot();
    DiskModel disk(dir_, DiskModel::Bytes::kept);
    fs_.track(&disk);
    auto wares = openItems("wares");
    auto bills = openItems("bills");
    const auto moment = [&] {
        moments.push_back(imageOf(dir_));
        trials.push_back({moments.back(), Fault::kill});
        for (int i = 0; i < 4; ++i)
            if (auto cut = disk.powerCut(rng)) trials.push_back({std::move(*cut), Fault::powerCut});
        if (!moments.back().count("commit.dorvj")) return;
        for (const auto damage : kJournalDamages) {
            Image damaged = moments.back();
            damageJournal(damaged, damage, rng);
            trials.push_back({std::move(damaged), Fault::damagedJournal});
        }
    };
    fs_.observe([&](const std::string&, const std::string&) { moment(); });
    commitAcross(billWithStock(wares, bills));
    fs_.observe(nullptr);
    fs_.track(nullptr);
    moment();
    ASSERT_GT(moments.size(), 8u);

    bool sawReport = false;
    int refused = 0, foundByShares = 0;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        SCOPED_TRACE("trial " + std::to_string(i));
        const auto opened = reopenedFrom(trials[i].files);
        EXPECT_TRUE(opened == before_ || opened == after());
        EXPECT_FALSE(journalLeft());
        refused += static_cast<int>(root_->refusedJournals().size());
        for (const auto& commit : root_->rolledBackCommits()) {
            EXPECT_EQ(opened, before_) << "a commit reported as taken back";
            foundByShares += commit.withoutJournal;
            for (const auto& box : commit.boxes)
                if (box.records > 0) {
                    sawReport = true;
                    EXPECT_TRUE(std::filesystem::exists(box.keptIn));
                }
        }
        if (trials[i].fault != Fault::damagedJournal) {
            // A kill or a power cut alone never costs the journal.
            EXPECT_TRUE(root_->refusedJournals().empty());
            for (const auto& commit : root_->rolledBackCommits()) EXPECT_FALSE(commit.withoutJournal);
        }
    }
    EXPECT_TRUE(sawReport);
    EXPECT_GT(refused, 0);
    EXPECT_GT(foundByShares, 0);

    // Killed just before the journal went: both boxes held their whole share.
    reopenRoot();
    const auto last = std::find_if(moments.rbegin(), moments.rend(), [](const Image& m) { return m.count("commit.dorvj"); });
    EXPECT_EQ(reopenedFrom(*last), before_);
    ASSERT_EQ(root_->rolledBackCommits().size(), 1u);
    std::map<std::string, int64_t> records;
    for (const auto& box : root_->rolledBackCommits().front().boxes) records[box.box] = box.records;
    EXPECT_EQ(records, (std::map<std::string, int64_t>{{"bills", 1 + bulk_}, {"wares", 3}}));
}

TEST_F(CommitTest, KillOrPowerLossAtAnyStepOfACommitLeavesAllOrNothing) { checkEveryKill(); }

// Killed between the pieces of a share, or with any of them torn, the
// commit is still whole or absent.
TEST_F(CommitTest, KillOrPowerLossBetweenThePiecesOfAShareLeavesAllOrNothing) {
    bulk_ = 1100;
    checkEveryKill();
}
