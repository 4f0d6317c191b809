#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace dorv {

// How the values of one kind are counted while several holders share them:
// the reader's table keeps a reference of its own to each value it holds.
// Each call counts `count` references at once.
struct SharedKind {
    void (*retain)(const void* value, std::size_t count);
    void (*release)(const void* value, std::size_t count);
};

// The values met so far in one load that its records may share, by their
// kind and their stored bytes. Lives only as long as the load: afterwards
// the records alone hold them. Several threads may use it at once.
class SharedValues {
public:
    SharedValues();
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;
    ~SharedValues();

    // The value of `kind` stored as `bytes`, or nullptr. Borrowed: the
    // caller retains it to keep it.
    const void* find(const SharedKind& kind, std::string_view bytes) const;
    // Keeps `value` as the one of `kind` stored as `bytes`, with a reference
    // of its own; a value already kept for them stays. Gives the value kept
    // (borrowed, as from `find`).
    const void* add(const SharedKind& kind, std::string_view bytes, const void* value);

private:
    friend class SharedValueCache;

    // A value kept and the table's own copy of its bytes, which stays where
    // it is as long as the table lives.
    struct Kept {
        const void* value = nullptr;
        std::string_view stored;
    };
    static uint64_t hashOf(const SharedKind& kind, std::string_view bytes);
    Kept find(const SharedKind& kind, std::string_view bytes, uint64_t hash) const;
    Kept add(const SharedKind& kind, std::string_view bytes, uint64_t hash, const void* value);

    struct Shard;
    std::unique_ptr<Shard[]> shards_;
};

// One thread's way into a SharedValues table: the values it met lately are
// found again without a lock or a walk through the large table. A load meets
// a few values (a unit, an operator, a kind of payment) over and over, and
// the table's slots and copies are scattered over many cache lines.
//
// The references it hands out for a value met again are taken from the value
// a batch at a time and the rest given back when the entry is reused or the
// cache goes: a common value (a unit, a kind of payment) is met on every
// thread, and counting it once per record made its count's cache line travel
// between the threads. The count is only ever above the references held.
class SharedValueCache {
public:
    explicit SharedValueCache(SharedValues& table) : table_(table) {}
    SharedValueCache(const SharedValueCache&) = delete;
    SharedValueCache& operator=(const SharedValueCache&) = delete;
    ~SharedValueCache();

    // The value of `kind` stored as `bytes`, with a reference of the
    // caller's own: one met before, or else the one `decode` makes (its
    // reference passing to the caller), which is then kept for the next.
    // When another thread kept a value for the same bytes first, that one is
    // given and the decoded one let go, so that every record shares it.
    const void* share(const SharedKind& kind, std::string_view bytes, const std::function<const void*()>& decode);

private:
    static constexpr std::size_t kEntries = 256;
    static constexpr std::size_t kBatch = 1024;
    struct Entry {
        uint64_t hash = 0;
        const SharedKind* kind = nullptr;
        std::string_view stored;  // the table's copy
        const void* value = nullptr;
        std::size_t banked = 0;  // references taken from the value and not yet handed out
    };
    static void giveBack(Entry& entry);

    SharedValues& table_;
    std::array<Entry, kEntries> entries_{};
};

}  // namespace dorv
