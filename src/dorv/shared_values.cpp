#include "shared_values.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace dorv {

namespace {

// Open addressing over one array of 16-byte slots: a look-up costs one or
// two cache lines. Each entry's kind, length and stored bytes are copied
// into large blocks, so the table makes no allocation per entry. The table
// lives through the whole load, beside every record it reads, so its size
// adds to the load's peak.
struct SharedValueTable {
    struct Slot {
        uint32_t hash = 0;
        uint32_t at = kFree;  // where the entry's record starts in the blocks
        const void* value = nullptr;
    };
    // An entry's record: its kind's number, its length, then its bytes.
    static constexpr std::size_t kHeader = 1 + sizeof(uint32_t);
    static constexpr uint32_t kFree = 0xFFFFFFFF;
    // Positions are a block's number and an offset in it, 16 bits each.
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    static constexpr std::size_t kMaxBlocks = (std::size_t{1} << 16) - 1;

    // Small to begin with: most boxes are small, and a load keeps one table a shard.
    std::vector<Slot> slots = std::vector<Slot>(64);
    std::size_t count = 0;
    std::vector<const SharedKind*> kinds;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t used = kBlock;  // of the last block

    const char* record(uint32_t at) const { return blocks[at >> 16].get() + (at & 0xFFFF); }
    const SharedKind& kindOf(const Slot& s) const {
        return *kinds[static_cast<unsigned char>(record(s.at)[0])];
    }
    std::string_view storedOf(const Slot& s) const {
        const char* r = record(s.at);
        uint32_t length = 0;
        std::memcpy(&length, r + 1, sizeof length);
        return {r + kHeader, length};
    }
    bool holds(const Slot& s, uint8_t kind, std::string_view stored) const {
        return static_cast<uint8_t>(record(s.at)[0]) == kind && storedOf(s) == stored;
    }

    // The number of a kind, or none when the table knows too many kinds to
    // tell them apart in a byte.
    std::optional<uint8_t> numberOf(const SharedKind& kind, bool add) {
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == &kind) return static_cast<uint8_t>(i);
        if (!add || kinds.size() > 0xFF) return std::nullopt;
        kinds.push_back(&kind);
        return static_cast<uint8_t>(kinds.size() - 1);
    }

    // Copies an entry's record into the blocks; its position, or none when
    // the blocks are full (the entry is then simply not shared).
    std::optional<uint32_t> keep(uint8_t kind, std::string_view stored) {
        const std::size_t size = kHeader + stored.size();
        if (size > kBlock - used) {
            if (blocks.size() >= kMaxBlocks || stored.size() > UINT32_MAX) return std::nullopt;
            // A record larger than a block gets a block of its own.
            blocks.push_back(std::make_unique_for_overwrite<char[]>(std::max(kBlock, size)));
            used = 0;
        }
        char* r = blocks.back().get() + used;
        const auto length = static_cast<uint32_t>(stored.size());
        r[0] = static_cast<char>(kind);
        std::memcpy(r + 1, &length, sizeof length);
        std::memcpy(r + kHeader, stored.data(), stored.size());
        const auto at = static_cast<uint32_t>(((blocks.size() - 1) << 16) | used);
        // Only the start of a block is ever handed out for a record that fills more than one.
        used = std::min(kBlock, used + size);
        return at;
    }

    // The slot holding the entry, or the free slot where it would go.
    std::size_t slotOf(uint32_t hash, uint8_t kind, std::string_view stored) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (s.at == kFree || (s.hash == hash && holds(s, kind, stored))) return i;
        }
    }

    void grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        const std::size_t mask = slots.size() - 1;
        for (const Slot& s : old) {
            if (s.at == kFree) continue;
            std::size_t i = s.hash & mask;
            while (slots[i].at != kFree) i = (i + 1) & mask;
            slots[i] = s;
        }
    }
};

}  // namespace

// The table is cut into shards by the top bits of the hash, each behind a
// lock of its own, so that threads decoding a file side by side seldom wait
// for one another.
struct alignas(64) SharedValues::Shard {
    mutable std::mutex mutex;
    SharedValueTable table;
};

namespace {

constexpr int kSharedValueShardBits = 4;

}  // namespace

SharedValues::SharedValues() : shards_(std::make_unique<Shard[]>(std::size_t{1} << kSharedValueShardBits)) {}

SharedValues::~SharedValues() {
    for (std::size_t i = 0; i < (std::size_t{1} << kSharedValueShardBits); ++i) {
        const SharedValueTable& t = shards_[i].table;
        for (const auto& s : t.slots)
            if (s.at != SharedValueTable::kFree) t.kindOf(s).release(s.value, 1);
    }
}

uint64_t SharedValues::hashOf(const SharedKind& kind, std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes) ^ (reinterpret_cast<std::uintptr_t>(&kind) >> 4);
}

SharedValues::Kept SharedValues::find(const SharedKind& kind, std::string_view bytes, uint64_t hash) const {
    Shard& shard = shards_[hash >> (64 - kSharedValueShardBits)];
    const std::lock_guard lock(shard.mutex);
    SharedValueTable& t = shard.table;
    const auto number = t.numberOf(kind, false);
    if (!number) return {};
    const auto& s = t.slots[t.slotOf(static_cast<uint32_t>(hash), *number, bytes)];
    if (s.at == SharedValueTable::kFree) return {};
    return {s.value, t.storedOf(s)};
}

SharedValues::Kept SharedValues::add(const SharedKind& kind, std::string_view bytes, uint64_t hash,
                                     const void* value) {
    Shard& shard = shards_[hash >> (64 - kSharedValueShardBits)];
    const std::lock_guard lock(shard.mutex);
    SharedValueTable& t = shard.table;
    const auto number = t.numberOf(kind, true);
    if (!number) return {};
    // At most half full, so that a look-up meets a free slot soon.
    if (2 * (t.count + 1) > t.slots.size()) t.grow();
    const auto shortHash = static_cast<uint32_t>(hash);
    SharedValueTable::Slot& s = t.slots[t.slotOf(shortHash, *number, bytes)];
    if (s.at == SharedValueTable::kFree) {
        const auto at = t.keep(*number, bytes);
        if (!at) return {};
        kind.retain(value, 1);
        s = {shortHash, *at, value};
        ++t.count;
    }
    return {s.value, t.storedOf(s)};
}

const void* SharedValues::find(const SharedKind& kind, std::string_view bytes) const {
    return find(kind, bytes, hashOf(kind, bytes)).value;
}

const void* SharedValues::add(const SharedKind& kind, std::string_view bytes, const void* value) {
    const Kept kept = add(kind, bytes, hashOf(kind, bytes), value);
    return kept.value ? kept.value : value;
}

SharedValueCache::~SharedValueCache() {
    for (Entry& entry : entries_) giveBack(entry);
}

void SharedValueCache::giveBack(Entry& entry) {
    if (entry.banked) entry.kind->release(entry.value, entry.banked);
    entry.banked = 0;
}

const void* SharedValueCache::share(const SharedKind& kind, std::string_view bytes,
                                    const std::function<const void*()>& decode) {
    const uint64_t hash = SharedValues::hashOf(kind, bytes);
    Entry& entry = entries_[(hash >> 32) % kEntries];
    if (entry.value && entry.hash == hash && entry.kind == &kind && entry.stored == bytes) {
        if (entry.banked == 0) {
            kind.retain(entry.value, kBatch);
            entry.banked = kBatch;
        }
        --entry.banked;
        return entry.value;
    }
    SharedValues::Kept kept = table_.find(kind, bytes, hash);
    if (kept.value) {
        kind.retain(kept.value, 1);
    } else {
        const void* value = decode();
        kept = table_.add(kind, bytes, hash, value);
        // A table too full to keep it: the value is this record's alone.
        if (!kept.value) return value;
        if (kept.value != value) {
            kind.retain(kept.value, 1);
            kind.release(value, 1);
        }
    }
    giveBack(entry);
    entry = {hash, &kind, kept.stored, kept.value};
    return kept.value;
}

}  // namespace dorv
