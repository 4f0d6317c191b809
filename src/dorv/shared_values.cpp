#include "shared_values.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace dorv {

// Open addressing over one array of slots, the stored bytes of the entries
// copied into large blocks: a look-up costs a hash and one or two cache
// lines, and the table makes no allocation per entry.
struct SharedValues::Table {
    struct Slot {
        uint32_t hash = 0;
        uint32_t length = 0;
        const SharedKind* kind = nullptr;  // none: the slot is free
        const void* value = nullptr;
        const char* bytes = nullptr;
    };
    static constexpr std::size_t kBlock = 64 * 1024;

    std::vector<Slot> slots = std::vector<Slot>(1024);
    std::size_t count = 0;
    std::vector<std::unique_ptr<char[]>> blocks;
    char* next = nullptr;  // the free room of the last block
    std::size_t left = 0;

    static uint32_t hashOf(const SharedKind& kind, std::string_view stored) {
        const std::size_t h =
            std::hash<std::string_view>{}(stored) ^ (reinterpret_cast<std::uintptr_t>(&kind) >> 4);
        return static_cast<uint32_t>(h ^ (h >> 32));
    }

    // A copy of `stored` that lasts as long as the table.
    const char* keep(std::string_view stored) {
        if (stored.size() > left) {
            left = std::max(kBlock, stored.size());
            blocks.push_back(std::make_unique_for_overwrite<char[]>(left));
            next = blocks.back().get();
        }
        char* at = next;
        std::memcpy(at, stored.data(), stored.size());
        next += stored.size();
        left -= stored.size();
        return at;
    }

    // The slot holding the entry, or the free slot where it would go.
    std::size_t slotOf(uint32_t hash, const SharedKind& kind, std::string_view stored) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (!s.kind) return i;
            if (s.hash == hash && s.kind == &kind && s.length == stored.size() &&
                std::memcmp(s.bytes, stored.data(), stored.size()) == 0)
                return i;
        }
    }

    void grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        const std::size_t mask = slots.size() - 1;
        for (const Slot& s : old) {
            if (!s.kind) continue;
            std::size_t i = s.hash & mask;
            while (slots[i].kind) i = (i + 1) & mask;
            slots[i] = s;
        }
    }
};

SharedValues::SharedValues() : table_(std::make_unique<Table>()) {}

SharedValues::~SharedValues() {
    for (const auto& s : table_->slots)
        if (s.kind) s.kind->release(s.value);
}

const void* SharedValues::find(const SharedKind& kind, std::string_view bytes) const {
    const Table& t = *table_;
    return t.slots[t.slotOf(Table::hashOf(kind, bytes), kind, bytes)].value;
}

void SharedValues::add(const SharedKind& kind, std::string_view bytes, const void* value) {
    Table& t = *table_;
    // At most half full, so that a look-up meets a free slot soon.
    if (2 * (t.count + 1) > t.slots.size()) t.grow();
    const uint32_t hash = Table::hashOf(kind, bytes);
    Table::Slot& s = t.slots[t.slotOf(hash, kind, bytes)];
    if (s.kind) return;
    kind.retain(value);
    s = {hash, static_cast<uint32_t>(bytes.size()), &kind, value, t.keep(bytes)};
    ++t.count;
}

}  // namespace dorv
