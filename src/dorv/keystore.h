#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "change_notifier.h"
#include "frame.h"
#include "indexable_skip_list.h"
#include "key_table.h"

namespace dorv {

class BoxImpl;
class DorvListImpl;
class Keystore;

// A frame as the keystore holds it. A record stored in it is bound to it and
// reads its key and box from here, so the store holds the key once.
struct LiveFrame : Frame {
    Keystore* keystore = nullptr;
};

// The frames of a box in key order, each holding its own key.
using FrameIndex = IndexableSkipList<LiveFrame, KeyInsideValue<LiveFrame, &LiveFrame::key>>;
// The same frames by key alone, for lookups.
using FramesByKey = KeyTable<LiveFrame>;

// What undoes one write in memory when its append fails. Writes are
// synchronous, so there is never more than one of them, and it never
// outlives the batch it undoes: it points at that batch's keys instead of
// copying each.
struct KeyTransaction {
    std::vector<const Key*> added;  // keys the write puts, in frame order
    std::vector<Frame> deleted;     // frames the write displaced from memory, one a key
};

// A box's whole state in memory: its frames by key, the count of stale
// frames in its file and the counter behind `add`.
//
// The frames live in the skip list, which keeps them in key order and by
// position; beside it a hash of the same frames answers lookups by key.
// Skip-list nodes never move and replace their frames in place, so the
// hash, and every record bound to a frame, points at the frames in the nodes.
// Only a batch that replaced most of the frames gives all of them new nodes
// at once, and binds every record again.
class Keystore {
public:
    Keystore(BoxImpl* box, ChangeNotifier& notifier) : box_(box), notifier_(notifier) {}
    ~Keystore();
    // Records point at the frames in it.
    Keystore(const Keystore&) = delete;
    Keystore& operator=(const Keystore&) = delete;

    BoxImpl* box() const { return box_; }

    std::size_t length() const { return index_.length(); }
    const Frame* frame(const Key& key) const { return find(key); }
    const Frame& frameAt(int64_t index) const { return index_.getNodeAt(index); }
    const Key& keyAt(int64_t index) const { return index_.getNodeAt(index).key; }
    bool containsKey(const Key& key) const { return find(key) != nullptr; }
    auto frames() const { return index_.values(); }
    auto frames() { return index_.values(); }

    // Applies one frame; gives the frame it displaced.
    std::optional<Frame> insert(Frame frame, bool notify = true);

    // Loading a box file into an empty keystore: its frames in file order,
    // then the end of the file. The result is exactly what inserting them one
    // by one without events gives; lookups by key already work in between,
    // everything in key order only afterwards.
    void loadFrame(Frame&& frame);
    void finishLoading();
    // Checks, without changing anything, that the frames can be applied.
    void checkBindings(std::span<const Frame> frames) const;
    // Applies a batch; gives what undoes it, or nothing when nothing changed.
    std::optional<KeyTransaction> beginTransaction(std::span<const Frame> frames);
    // Undoes a write whose append failed, announcing every undo that shows.
    void cancelTransaction(KeyTransaction transaction);

    int64_t deletedEntries() const { return deletedEntries_; }
    // A compaction left out `count` of the stale frames counted so far.
    void forgetStaleEntries(int64_t count) { deletedEntries_ = std::max<int64_t>(0, deletedEntries_ - count); }
    int64_t nextAutoIncrement() { return ++autoIncrement_; }
    std::size_t clear();

private:
    friend class DorvObject;

    void checkBinding(const Frame& frame) const;
    // What applying a live frame does before it takes its place.
    void admit(const Frame& frame);
    // What displacing a frame does once the incoming one has taken its place.
    void retire(const Frame& displaced, const DorvObject* incoming);
    // The record of a frame now in its place learns where it lives.
    static void bindRecord(const LiveFrame& frame);
    // A record leaves the box: the record lists holding it learn it left.
    void dispose(const DorvObject* object);
    LiveFrame* find(const Key& key) const;
    // Puts the frame in the place of its key; gives the frame it replaced.
    std::optional<Frame> place(const Frame& frame);
    std::optional<Frame> removeKey(const Key& key);
    // Gives every frame a new node, the records staying as they are. Once a
    // batch has replaced most of the records, the old nodes are all that is
    // left alive of the memory the replaced records were loaded into, each
    // holding a page the allocator could otherwise give back. Done a turn
    // later, once the batch's events have let go of the records it replaced:
    // made at the batch, the new nodes would fill the gaps between those
    // records and be left alone in their pages when the records go.
    void renewNodesSoon();
    void renewNodes() noexcept;
    static constexpr std::size_t kRenewedFrom = 512;
    // Whether a batch deletes enough keys to take them out in one sweep.
    bool isLargeDeletion(std::span<const Frame> frames) const;
    // Applies a batch of deletions in one sweep of the frames; the same
    // result, events and undo as applying them one by one.
    std::optional<KeyTransaction> removeInBulk(std::span<const Frame> frames);

    // The record lists that hold a bound record, for its own bookkeeping.
    void linkList(const DorvObject* object, DorvListImpl* list);
    void unlinkList(const DorvObject* object, DorvListImpl* list);
    bool isInList(const DorvObject* object, const DorvListImpl* list) const;

    BoxImpl* box_;
    ChangeNotifier& notifier_;
    bool renewalDue_ = false;
    // Lets a posted renewal see that the keystore is gone.
    std::shared_ptr<Keystore*> self_ = std::make_shared<Keystore*>(this);
    FrameIndex index_;
    FramesByKey byKey_;
    // While loading: every key's node since its first frame, in file order;
    // a node whose key was deleted again holds the deletion frame.
    std::vector<FrameIndex::Detached> loading_;
    // Per record, how often each record list holds it. Hardly any record is
    // in a list, so this is kept here rather than on every record.
    std::unordered_map<const DorvObject*, std::map<DorvListImpl*, int>> lists_;
    int64_t deletedEntries_ = 0;
    int64_t autoIncrement_ = -1;
};

}  // namespace dorv
