#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "change_notifier.h"
#include "frame.h"
#include "indexable_skip_list.h"

namespace dorv {

class BoxImpl;

// One write whose file append has not ended yet.
struct KeyTransaction {
    std::vector<Key> added;                        // keys the write puts, in frame order
    std::unordered_map<Key, Frame> deleted;        // frames the write displaced from memory
};

// A box's whole state in memory: its frames by key, the writes in flight,
// the count of stale frames in its file and the counter behind `add`.
class Keystore {
public:
    Keystore(BoxImpl* box, ChangeNotifier& notifier) : box_(box), notifier_(notifier) {}

    std::size_t length() const { return index_.length(); }
    const Frame* frame(const Key& key) const { return index_.find(key); }
    Frame* mutableFrame(const Key& key) { return index_.find(key); }
    const Frame& frameAt(int64_t index) const { return index_.getNodeAt(index).second; }
    const Key& keyAt(int64_t index) const { return index_.getNodeAt(index).first; }
    bool containsKey(const Key& key) const { return index_.find(key) != nullptr; }
    auto frames() const { return index_.values(); }
    auto frames() { return index_.values(); }

    // Applies one frame; gives the frame it displaced.
    std::optional<Frame> insert(Frame frame, bool notify = true);
    // Checks, without changing anything, that the frames can be applied.
    void checkBindings(const std::vector<Frame>& frames) const;
    // Applies a batch and queues its transaction; false when nothing changed.
    bool beginTransaction(const std::vector<Frame>& frames);
    void commitTransaction();
    // Undoes the oldest write in memory, announcing every undo that shows.
    void cancelTransaction();

    int64_t deletedEntries() const { return deletedEntries_; }
    void resetDeletedEntries() { deletedEntries_ = 0; }
    int64_t nextAutoIncrement() { return ++autoIncrement_; }
    std::size_t clear();
    std::size_t pendingTransactions() const { return transactions_.size(); }

private:
    void checkBinding(const Frame& frame) const;

    BoxImpl* box_;
    ChangeNotifier& notifier_;
    IndexableSkipList<Frame> index_;
    std::deque<KeyTransaction> transactions_;
    int64_t deletedEntries_ = 0;
    int64_t autoIncrement_ = -1;
};

}  // namespace dorv
