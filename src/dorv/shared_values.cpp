#include "shared_values.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace dorv {

// Open addressing over one array of 16-byte slots: a look-up costs a hash
// and one or two cache lines. Each entry's kind, length and stored bytes are
// copied into large blocks, so the table makes no allocation per entry. The
// table lives through the whole load, beside every record it reads, so its
// size adds to the load's peak.
struct SharedValues::Table {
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

    std::vector<Slot> slots = std::vector<Slot>(1024);
    std::size_t count = 0;
    std::vector<const SharedKind*> kinds;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t used = kBlock;  // of the last block

    static uint32_t hashOf(const SharedKind& kind, std::string_view stored) {
        const std::size_t h =
            std::hash<std::string_view>{}(stored) ^ (reinterpret_cast<std::uintptr_t>(&kind) >> 4);
        return static_cast<uint32_t>(h ^ (h >> 32));
    }

    const char* record(uint32_t at) const { return blocks[at >> 16].get() + (at & 0xFFFF); }
    const SharedKind& kindOf(const Slot& s) const {
        return *kinds[static_cast<unsigned char>(record(s.at)[0])];
    }
    bool holds(const Slot& s, uint8_t kind, std::string_view stored) const {
        const char* r = record(s.at);
        uint32_t length = 0;
        std::memcpy(&length, r + 1, sizeof length);
        return static_cast<uint8_t>(r[0]) == kind && length == stored.size() &&
               std::memcmp(r + kHeader, stored.data(), stored.size()) == 0;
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

SharedValues::SharedValues() : table_(std::make_unique<Table>()) {}

SharedValues::~SharedValues() {
    for (const auto& s : table_->slots)
        if (s.at != Table::kFree) table_->kindOf(s).release(s.value);
}

const void* SharedValues::find(const SharedKind& kind, std::string_view bytes) const {
    Table& t = *table_;
    const auto number = t.numberOf(kind, false);
    if (!number) return nullptr;
    return t.slots[t.slotOf(Table::hashOf(kind, bytes), *number, bytes)].value;
}

void SharedValues::add(const SharedKind& kind, std::string_view bytes, const void* value) {
    Table& t = *table_;
    const auto number = t.numberOf(kind, true);
    if (!number) return;
    // At most half full, so that a look-up meets a free slot soon.
    if (2 * (t.count + 1) > t.slots.size()) t.grow();
    const uint32_t hash = Table::hashOf(kind, bytes);
    Table::Slot& s = t.slots[t.slotOf(hash, *number, bytes)];
    if (s.at != Table::kFree) return;
    const auto at = t.keep(*number, bytes);
    if (!at) return;
    kind.retain(value);
    s = {hash, *at, value};
    ++t.count;
}

}  // namespace dorv
