#include "commit.h"

#include <algorithm>
#include <unordered_set>

#include "box.h"
#include "commit_journal.h"
#include "commit_shares.h"
#include "diagnostics.h"
#include "dorv_error.h"
#include "dorv_impl.h"

namespace dorv {

namespace {

// One box's frames in the commit, and what takes them back.
struct Share {
    BoxImpl* box = nullptr;
    std::vector<Frame> frames;
    int64_t lengthBefore = 0;
    std::optional<KeyTransaction> undo;
    // Its append was tried: a failed one may have left a torn batch behind.
    bool tried = false;
};

// The frames move out of the writes: the commit holds the records once.
// A delete of a key the box lacks writes nothing; the shares of one box
// named twice become one, in the order given.
std::vector<Share> sharesOf(std::vector<BoxWrites>& writes) {
    std::vector<Share> shares;
    for (auto& w : writes) {
        if (!w.box) throw DorvError("A commit names no box.");
        auto it = std::find_if(shares.begin(), shares.end(), [&](const Share& s) { return s.box == w.box; });
        Share& share = it != shares.end() ? *it : shares.emplace_back(Share{w.box, {}, 0, std::nullopt, false});
        // Grown once: a restore's share is a whole box, and doubling it would hold it twice for a moment.
        share.frames.reserve(share.frames.size() + w.puts.size() + w.deletes.size());
        std::unordered_set<Key> put;
        if (!w.deletes.empty())
            for (const auto& frame : share.frames) put.insert(frame.key);
        for (auto& [key, value] : w.puts) {
            if (!w.deletes.empty()) put.insert(key);
            share.frames.push_back(Frame::of(std::move(key), std::move(value)));
        }
        for (auto& key : w.deletes)
            if (put.count(key) || w.box->containsKey(key)) share.frames.push_back(Frame::deletion(std::move(key)));
        // A restore's writes are the whole shop: their emptied shells go now.
        w.puts = {};
        w.deletes = {};
    }
    std::erase_if(shares, [](const Share& s) { return s.frames.empty(); });
    return shares;
}

// Takes back every share appended so far, last first, each cut durable
// before the journal goes. Memory is always put back; a box that cannot be
// cut back leaves the journal to cut it at the next write or the next start.
void takeBack(DorvImpl& root, std::vector<Share>& shares, const std::string& dir) {
    bool cut = true;
    for (auto it = shares.rbegin(); it != shares.rend(); ++it) {
        if (!it->tried) continue;
        try {
            it->box->takeBack(std::move(it->undo), it->lengthBefore);
        } catch (const std::exception& e) {
            cut = false;
            debugPrint("Could not take a commit back from \"" + it->box->name() + "\": " + e.what());
        }
    }
    try {
        if (!cut) throw DorvError("a box could not be cut back");
        CommitJournal::remove(root.fileSystem(), dir);
    } catch (const std::exception& e) {
        debugPrint(std::string("The commit journal stays until the boxes are cut back: ") + e.what());
        root.leaveUnfinishedCommit(dir);
    }
}

}  // namespace

void commitAcross(std::vector<BoxWrites> writes) {
    std::vector<Share> shares = sharesOf(writes);
    if (shares.empty()) return;
    for (const auto& share : shares) share.box->checkFrames(share.frames);
    DorvImpl& root = shares.front().box->root();
    // One box needs no journal: its batch is whole or absent by itself.
    if (shares.size() == 1) {
        shares.front().box->appendFrames(shares.front().frames);
        shares.front().box->performCompactionIfNeeded();
        return;
    }
    const std::string& dir = shares.front().box->backend().paths().dir;
    for (const auto& share : shares)
        if (share.box->backend().paths().dir != dir)
            throw DorvError("A commit across boxes needs every box in one folder.");

    root.settleUnfinishedCommit();
    std::vector<CommitJournal::Entry> entries;
    std::vector<std::pair<std::string, int64_t>> lengths;
    for (auto& share : shares) {
        share.lengthBefore = share.box->backend().writeOffset();
        entries.push_back({share.box->name(), share.lengthBefore});
        lengths.emplace_back(share.box->name(), share.lengthBefore);
    }
    const uint64_t commit = ShareMark::newCommit();
    const std::vector<uint8_t> head = CommitShares::encode(root, CommitShares::headFor(root, commit, lengths));
    CommitJournal::write(root.fileSystem(), dir, entries);
    try {
        for (auto& share : shares) {
            share.tried = true;
            share.box->backend().writeFrames(head);
        }
        // Every head is on the disk before any share is written: a box
        // that lacks its share then shows it, journal or not.
        for (auto& share : shares) share.box->backend().flushToDisk();
        for (auto& share : shares) share.undo = share.box->appendShare(share.frames, commit);
        // The journal may only go once every box holds its share on the disk.
        for (auto& share : shares) share.box->backend().flushToDisk();
        CommitJournal::remove(root.fileSystem(), dir);
    } catch (...) {
        takeBack(root, shares, dir);
        throw;
    }
    for (auto& share : shares) share.box->performCompactionIfNeeded();
}

}  // namespace dorv
