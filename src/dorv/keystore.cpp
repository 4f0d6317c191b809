#include "keystore.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

#include "dorv_error.h"
#include "dorv_list.h"

namespace dorv {

namespace {

const DorvObject* objectOf(const Value& v) {
    const auto* o = v.getIf<ObjectPtr>();
    return o ? o->get() : nullptr;
}

std::string quoted(const Key& key) { return "\"" + key.toString() + "\""; }

using Detached = FrameIndex::Detached;

// Frames of a batch by key, in one table without copying a key or
// allocating a node apiece.
using FrameSet = KeyTable<const Frame>;

// A node being loaded, with the front of its key: sorting then compares the
// keys themselves, which lie all over memory, only where those fronts tie.
struct RankedEntry {
    KeyPrefix prefix;
    Detached entry;

    static RankedEntry of(Detached entry) {
        const KeyPrefix prefix = KeyPrefix::of(entry.entry().key);
        return {prefix, std::move(entry)};
    }

    friend bool operator<(const RankedEntry& a, const RankedEntry& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        return defaultKeyComparator(a.entry.entry().key, b.entry.entry().key) < 0;
    }
};

}  // namespace

Keystore::~Keystore() {
    // Records that outlive the store must not point into it.
    const auto unbind = [](const LiveFrame& frame) {
        const DorvObject* object = objectOf(frame.value);
        if (object && object->binding_ == &frame) object->binding_ = nullptr;
    };
    for (const LiveFrame& frame : index_.values()) unbind(frame);
    for (const auto& entry : loading_) unbind(entry.entry());
}

void Keystore::checkBinding(const Frame& frame) const {
    if (frame.deleted) return;
    const DorvObject* object = objectOf(frame.value);
    if (!object || !object->binding_ || !object->box()) return;
    const LiveFrame& home = *object->binding_;
    if (home.keystore != this)
        throw DorvError("The same instance of an DorvObject cannot be stored in two different boxes.");
    if (!(home.key == frame.key))
        throw DorvError("The same instance of an DorvObject cannot be stored with two different keys (" +
                        quoted(home.key) + " and " + quoted(frame.key) + ").");
}

void Keystore::checkBindings(std::span<const Frame> frames) const {
    for (const auto& f : frames) checkBinding(f);
}

void Keystore::admit(const Frame& frame) {
    if (frame.key.isInt() && frame.key.asInt() > autoIncrement_) autoIncrement_ = frame.key.asInt();
    checkBinding(frame);
}

void Keystore::retire(const Frame& displaced, const DorvObject* incoming) {
    ++deletedEntries_;
    const DorvObject* old = objectOf(displaced.value);
    if (old && old != incoming) dispose(old);
}

void Keystore::bindRecord(const LiveFrame& frame) {
    if (const DorvObject* object = objectOf(frame.value)) object->binding_ = &frame;
}

void Keystore::dispose(const DorvObject* object) {
    // The record's frame may be gone already: nothing here reads it.
    object->binding_ = nullptr;
    if (lists_.empty()) return;
    const auto it = lists_.find(object);
    if (it == lists_.end()) return;
    const auto lists = std::move(it->second);
    lists_.erase(it);
    for (const auto& [list, count] : lists) list->invalidate();
}

void Keystore::linkList(const DorvObject* object, DorvListImpl* list) { ++lists_[object][list]; }

void Keystore::unlinkList(const DorvObject* object, DorvListImpl* list) {
    const auto it = lists_.find(object);
    if (it == lists_.end()) return;
    const auto at = it->second.find(list);
    if (at != it->second.end() && --at->second <= 0) it->second.erase(at);
    if (it->second.empty()) lists_.erase(it);
}

bool Keystore::isInList(const DorvObject* object, const DorvListImpl* list) const {
    const auto it = lists_.find(object);
    return it != lists_.end() && it->second.count(const_cast<DorvListImpl*>(list)) > 0;
}

LiveFrame* Keystore::find(const Key& key) const { return byKey_.find(key); }

std::optional<Frame> Keystore::place(const Frame& frame) {
    std::optional<Frame> displaced;
    LiveFrame* live = find(frame.key);
    if (live) {
        // The node keeps its own key, equal to the frame's: a copy made now,
        // among what the write makes, would free the old one and leave its
        // place empty between the nodes that stay.
        displaced.emplace(Frame{frame.key, std::exchange(live->value, frame.value), live->deleted, live->lazy,
                                live->length});
        live->deleted = frame.deleted;
        live->lazy = frame.lazy;
        live->length = frame.length;
    } else {
        live = &*index_.tryEmplace(frame.key, LiveFrame{frame, this}).first;
        try {
            byKey_.insert(live);
        } catch (...) {
            index_.remove(frame.key);
            throw;
        }
    }
    bindRecord(*live);
    return displaced;
}

std::optional<Frame> Keystore::removeKey(const Key& key) {
    if (!byKey_.erase(key)) return std::nullopt;
    return index_.remove(key);
}

std::optional<Frame> Keystore::insert(Frame frame, bool notify) {
    std::optional<Frame> displaced;
    if (frame.deleted) {
        displaced = removeKey(frame.key);
    } else {
        admit(frame);
        displaced = place(frame);
    }
    if (displaced) retire(*displaced, objectOf(frame.value));
    if (notify && (!frame.deleted || displaced))
        notifier_.notify(frame.key, frame.deleted ? Value{} : frame.value, frame.deleted);
    return displaced;
}

void Keystore::loadFrame(Frame&& frame) {
    // One hash lookup per frame; the skip list is built once at the end.
    LiveFrame* live = byKey_.find(frame.key);
    if (frame.deleted) {
        if (!live) return;
        byKey_.erase(frame.key);
        const Frame removed = std::exchange(static_cast<Frame&>(*live), std::move(frame));
        retire(removed, nullptr);
        return;
    }
    admit(frame);
    if (live) {
        const DorvObject* incoming = objectOf(frame.value);
        const Frame displaced = std::exchange(static_cast<Frame&>(*live), std::move(frame));
        bindRecord(*live);
        retire(displaced, incoming);
        return;
    }
    LiveFrame added{std::move(frame), this};
    loading_.push_back(index_.makeDetached(added.key, std::move(added)));
    live = &loading_.back().entry();
    bindRecord(*live);
    byKey_.insert(live);
}

void Keystore::finishLoading() {
    assert(length() == 0);
    auto loaded = std::move(loading_);
    std::vector<RankedEntry> ranked;
    ranked.reserve(loaded.size());
    for (auto& entry : loaded)
        if (!entry.entry().deleted) ranked.push_back(RankedEntry::of(std::move(entry)));
    // Keys a box numbers itself arrive in order: no sort for them.
    if (!std::is_sorted(ranked.begin(), ranked.end())) std::sort(ranked.begin(), ranked.end());
    // The sorted nodes take the places of the loaded ones, deletions let go.
    loaded.clear();
    for (auto& r : ranked) loaded.push_back(std::move(r.entry));
    index_.buildFromSorted(std::move(loaded));
}

std::optional<KeyTransaction> Keystore::beginTransaction(std::span<const Frame> frames) {
    if (isLargeDeletion(frames)) return removeInBulk(frames);
    KeyTransaction tx;
    tx.added.reserve(frames.size());
    // A key the batch writes again restores what stood before the batch, so
    // only the frame its first write displaced is kept. A single put needs
    // no table; a large batch looks each key up once instead of scanning.
    const bool single = frames.size() == 1;
    FrameSet touched;
    for (const auto& frame : frames) {
        const bool first = single || !touched.find(frame.key);
        if (first && !single) touched.insert(&frame);
        if (!frame.deleted) tx.added.push_back(&frame.key);
        auto displaced = insert(frame);
        if (displaced && first) tx.deleted.push_back(std::move(*displaced));
    }
    if (tx.added.empty() && tx.deleted.empty()) return std::nullopt;
    if (tx.deleted.size() >= kRenewedFrom && tx.deleted.size() * 2 >= length()) renewNodesSoon();
    return tx;
}

void Keystore::renewNodesSoon() {
    if (renewalDue_) return;
    renewalDue_ = true;
    notifier_.executor().post([keystore = std::weak_ptr<Keystore*>(self_)] {
        const auto alive = keystore.lock();
        if (!alive || !(*alive)->renewalDue_) return;
        (*alive)->renewalDue_ = false;
        (*alive)->renewNodes();
    });
}

void Keystore::renewNodes() noexcept {
    std::vector<Detached> fresh;
    FramesByKey byKey;
    try {
        fresh.reserve(length());
        for (LiveFrame& live : index_.values()) {
            // The key copied, not moved: its bytes lie among the old nodes too.
            auto node =
                index_.makeDetached(live.key, LiveFrame{Frame{live.key, Value(), live.deleted, live.lazy, live.length}, this});
            // Only once nothing more can fail for this node does its record leave the old one.
            node.entry().value = std::move(live.value);
            fresh.push_back(std::move(node));
            byKey.insert(&fresh.back().entry());
        }
    } catch (...) {
        // Out of memory: the old nodes stay, each given back its record.
        auto made = fresh.begin();
        for (LiveFrame& live : index_.values()) {
            if (made == fresh.end()) break;
            live.value = std::move(made->entry().value);
            ++made;
        }
        return;
    }
    index_.clear();
    index_.buildFromSorted(std::move(fresh));
    byKey_ = std::move(byKey);
    for (const LiveFrame& live : index_.values()) bindRecord(live);
}

bool Keystore::isLargeDeletion(std::span<const Frame> frames) const {
    // Below an eighth of the keys, removing each one costs less than the sweep.
    if (frames.size() * 8 < length()) return false;
    return std::all_of(frames.begin(), frames.end(), [](const Frame& f) { return f.deleted; });
}

std::optional<KeyTransaction> Keystore::removeInBulk(std::span<const Frame> frames) {
    // A live frame is never marked deleted, so the mark picks the frames to
    // sweep; a key deleted twice in the batch is marked once.
    std::vector<const Key*> marked;
    marked.reserve(frames.size());
    for (const auto& frame : frames) {
        LiveFrame* live = find(frame.key);
        if (!live || live->deleted) continue;
        live->deleted = true;
        marked.push_back(&frame.key);
    }
    if (marked.empty()) return std::nullopt;
    KeyTransaction tx;
    std::vector<Frame>& removed = tx.deleted;
    removed.reserve(marked.size());
    index_.removeWhere([](const LiveFrame& live) { return live.deleted; },
                       [&removed](LiveFrame&& live) noexcept { removed.push_back(std::move(live)); });
    byKey_.clear();
    for (LiveFrame& live : index_.values()) byKey_.insert(&live);
    for (Frame& frame : removed) {
        frame.deleted = false;
        retire(frame, nullptr);
    }
    for (const Key* key : marked) notifier_.notify(*key, Value{}, true);
    return tx;
}

void Keystore::cancelTransaction(KeyTransaction tx) {
    FrameSet putBack;
    for (const Frame& frame : tx.deleted) {
        const DorvObject* restored = objectOf(frame.value);
        // The record whose write failed must not go on believing it is in the box.
        if (auto undone = place(frame)) {
            const DorvObject* failed = objectOf(undone->value);
            if (failed && failed != restored) dispose(failed);
        }
        notifier_.notify(frame.key, frame.value, false);
        putBack.insert(&frame);
    }
    for (const Key* key : tx.added) {
        if (putBack.find(*key)) continue;
        if (auto removed = removeKey(*key)) {
            if (const DorvObject* object = objectOf(removed->value)) dispose(object);
            notifier_.notify(*key, Value{}, true);
        }
    }
}

std::size_t Keystore::clear() {
    std::vector<Frame> frames;
    frames.reserve(index_.length());
    byKey_.clear();
    for (auto& frame : index_.values()) frames.push_back(std::move(frame));
    index_.clear();
    for (const auto& frame : frames) {
        if (const DorvObject* object = objectOf(frame.value)) dispose(object);
        notifier_.notify(frame.key, Value{}, true);
    }
    deletedEntries_ = 0;
    autoIncrement_ = -1;
    return frames.size();
}

}  // namespace dorv
