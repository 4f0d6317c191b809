#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "diagnostic_log.h"
#include "dorv/commit.h"
#include "dorv/batch_mark.h"
#include "dorv/frame_helper.h"
#include "dorv/commit_journal.h"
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
    int failures = 0;
    for (const char* operation : {"open", "writeAll", "flushToDisk", "syncDir", "removeFile", "truncate", "close"}) {
        for (int nth = 1; nth <= 5; ++nth) {
            for (const std::optional<std::size_t> torn : {std::optional<std::size_t>{}, std::optional<std::size_t>{30}}) {
                if (torn && std::string(operation) != "writeAll") continue;
                SCOPED_TRACE(std::string(operation) + " #" + std::to_string(nth) + (torn ? " torn" : ""));
                reopenRoot();
                writeBytes(boxFile("wares"), clean.first);
                writeBytes(boxFile("bills"), clean.second);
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

TEST_F(CommitTest, AClosedBoxRefusesTheCommitBeforeAnythingIsWritten) {
    auto wares = openItems("wares");
    auto bills = openItems("bills");
    const auto writes = billWithStock(wares, bills);
    bills.impl().close();
    EXPECT_THROW(commitAcross(writes), DorvError);
    EXPECT_EQ(namesOf(wares), before_.first);
    EXPECT_FALSE(journalLeft());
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
// of a commit. Each moment's files open to the whole commit or to none of it;
// so do the same files with each box's unsynced tail cut or zeroed anywhere.
void CommitTest::checkEveryKill() {
    DiagnosticLog quiet;
    struct Moment {
        std::map<std::string, std::vector<uint8_t>> files;
        bool journal;
    };
    const std::vector<std::string> names{"wares.dorv", "bills.dorv", "commit.dorvj"};
    std::vector<Moment> moments;
    const auto snapshot = [&] {
        Moment m{{}, journalLeft()};
        for (const auto& name : names)
            if (std::filesystem::exists(dir_ + "/" + name)) m.files[name] = fileBytes(dir_ + "/" + name);
        moments.push_back(std::move(m));
    };
    auto wares = openItems("wares");
    auto bills = openItems("bills");
    const std::map<std::string, std::size_t> synced{{"wares.dorv", fileBytes(boxFile("wares")).size()},
                                                    {"bills.dorv", fileBytes(boxFile("bills")).size()}};
    fs_.observe([&](const std::string&, const std::string&) { snapshot(); });
    commitAcross(billWithStock(wares, bills));
    fs_.observe(nullptr);
    snapshot();
    ASSERT_GT(moments.size(), 8u);

    std::mt19937_64 rng(std::random_device{}());
    std::vector<Moment> trials;
    for (const auto& moment : moments) {
        trials.push_back(moment);
        if (!moment.journal) continue;
        // Before the journal goes nothing of the commit was synced: any tail may be lost.
        for (int variant = 0; variant < 6; ++variant) {
            Moment cut = moment;
            for (const auto& [name, length] : synced) {
                auto& bytes = cut.files[name];
                const std::size_t at = length + rng() % (bytes.size() - length + 1);
                if (variant % 2) std::fill(bytes.begin() + static_cast<long>(at), bytes.end(), 0);
                else bytes.resize(at);
            }
            trials.push_back(std::move(cut));
        }
    }
    bool sawReport = false;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        SCOPED_TRACE("trial " + std::to_string(i));
        reopenRoot();
        for (const auto& name : names) std::filesystem::remove(dir_ + "/" + name);
        for (const auto& [name, bytes] : trials[i].files) writeBytes(dir_ + "/" + name, bytes);
        const auto opened = reopened();
        EXPECT_TRUE(opened == before_ || opened == after());
        EXPECT_FALSE(journalLeft());
        for (const auto& commit : root_->rolledBackCommits()) {
            EXPECT_EQ(opened, before_) << "a commit reported as taken back";
            for (const auto& box : commit.boxes)
                if (box.records > 0) {
                    sawReport = true;
                    EXPECT_TRUE(std::filesystem::exists(box.keptIn));
                }
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.path().string().find(".bad") != std::string::npos) std::filesystem::remove(entry.path());
    }
    EXPECT_TRUE(sawReport);

    // Killed just before the journal went: both boxes held their whole share.
    const auto last = std::find_if(moments.rbegin(), moments.rend(), [](const Moment& m) { return m.journal; });
    reopenRoot();
    for (const auto& [name, bytes] : last->files) writeBytes(dir_ + "/" + name, bytes);
    EXPECT_EQ(reopened(), before_);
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
