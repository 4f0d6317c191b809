#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "binary_writer_impl.h"
#include "change_notifier.h"
#include "keystore.h"
#include "storage_backend.h"

namespace dorv {

class DorvImpl;
struct ShareHead;

// An open box: every entry in memory, persisted in one append-only file.
// Every operation is synchronous: when a write returns, its frame is in the
// operating system; when it throws, memory is back as it was (the undo
// announced as events) and the file holds nothing of it.
class BoxImpl : public std::enable_shared_from_this<BoxImpl> {
public:
    BoxImpl(DorvImpl& root, std::string name, std::type_index recordType, std::string recordTypeName,
            std::shared_ptr<StorageBackend> backend);
    ~BoxImpl();
    BoxImpl(const BoxImpl&) = delete;
    BoxImpl& operator=(const BoxImpl&) = delete;

    void initialize();

    const std::string& name() const { return name_; }
    DorvImpl& root() const { return root_; }
    bool isOpen() const { return open_; }
    std::type_index recordType() const { return recordType_; }
    const std::string& recordTypeName() const { return recordTypeName_; }

    // Reads.
    std::size_t length() const;
    bool isNotEmpty() const { return length() > 0; }
    bool containsKey(const Key& key) const;
    Value get(const Key& key) const;              // null when absent
    Value getAt(int64_t index) const;             // std::out_of_range outside the entries
    Key keyAt(int64_t index) const;
    std::vector<Value> values() const;            // a snapshot, in key order
    // Every value in key order, in place; `visit` must not write to the box.
    void forEach(const std::function<void(const Value&)>& visit) const;
    std::vector<Key> keys() const;
    // Changes with every write to the entries; no two states of any boxes
    // of the process share one, so a reader may keep what it read until it
    // changes, even across a box closed and opened again.
    uint64_t revision() const { return revision_; }

    // Writes.
    void put(const Key& key, Value value);
    void putAll(const std::vector<std::pair<Key, Value>>& entries);
    void putAt(int64_t index, Value value);
    int64_t add(Value value);                     // gives the next integer key
    void remove(const Key& key);
    void deleteAll(const std::vector<Key>& keys);
    std::size_t clear();
    void close();
    // Rewrites the file without stale frames, whenever anything is stale,
    // and returns when the new file is in place (finishing first a
    // compaction that runs in the background).
    void compact();

    ChangeNotifier& notifier() { return notifier_; }
    ChangeNotifier::SubscriptionId watch(ChangeNotifier::Listener listener, std::function<void()> onDone = {});
    ChangeNotifier::SubscriptionId watchBatches(ChangeNotifier::BatchListener listener);

    // For the store itself and its tests.
    Keystore& keystore() { return keystore_; }
    // One share of a write: checks the frames, applies them in memory and
    // appends them as one batch; gives what undoes them in memory. When it
    // throws, memory and file are as they were.
    std::optional<KeyTransaction> appendFrames(std::span<Frame> frames);
    // One box's share of the commit `commit` across boxes, written under
    // the commit's journal: encoded and appended in pieces (encodeInPieces)
    // framed as the commit's (see ShareMark), then applied in memory; gives
    // what undoes it in memory. When it throws, memory is as it was and the
    // file may hold pieces of it, which the caller cuts back.
    std::optional<KeyTransaction> appendShare(std::span<Frame> frames, uint64_t commit);
    // Takes a write back: memory as it was (the undo announced), the file
    // cut back to `fileLength`. Memory is back even when the cut throws.
    void takeBack(std::optional<KeyTransaction> undo, int64_t fileLength);
    // Refuses, before anything changes, frames the box cannot take.
    void checkFrames(std::span<const Frame> frames) const;
    // The housekeeping after a write: starts a compaction when enough of the
    // file is stale.
    void performCompactionIfNeeded();
    StorageBackend& backend() { return *backend_; }
    using CompactionStrategy = std::function<bool(int64_t entries, int64_t deletedEntries)>;
    static bool defaultCompactionStrategy(int64_t entries, int64_t deletedEntries);

private:
    // At open: takes back this box's share of the commit whose head it
    // holds last when that commit did not finish (see CommitShares).
    void takeBackUnfinishedShare(const ShareHead& head);
    void checkOpen() const;
    void writeFrames(std::span<Frame> frames);
    // The short step on this thread that puts the compacted file in place.
    void switchCompaction();

    DorvImpl& root_;
    std::string name_;
    std::type_index recordType_;
    std::string recordTypeName_;
    CompactionStrategy compactionStrategy_ = &BoxImpl::defaultCompactionStrategy;
    std::shared_ptr<StorageBackend> backend_;
    ChangeNotifier notifier_;
    Keystore keystore_;
    // Encodes every write; cleared before each.
    BinaryWriterImpl writer_;
    // Stale frames counted when the compaction under way took its snapshot:
    // the new file holds none of them.
    int64_t staleAtCompactionStart_ = 0;
    bool open_ = true;
    uint64_t revision_;
};

}  // namespace dorv
