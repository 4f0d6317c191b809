#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "key.h"

namespace dorv {

// A set of objects held elsewhere, found by the key each one carries as
// `key`. The objects must stay where they are while they are in it.
//
// Open addressing with linear probing and no tombstones: a slot is one
// pointer, and beside it one byte of the key's hash, so that a lookup seldom
// visits an object it is not looking for. Nine bytes a slot, at most seven
// slots in eight full: a hash set of nodes would allocate a node apiece.
template <class T>
class KeyTable {
public:
    std::size_t size() const { return size_; }

    T* find(const Key& key) const {
        if (size_ == 0) return nullptr;
        const uint64_t h = mix(key.hash());
        const uint8_t tag = tagOf(h);
        for (std::size_t i = h & mask(); tags_[i] != kEmpty; i = (i + 1) & mask())
            if (tags_[i] == tag && entries_[i]->key == key) return entries_[i];
        return nullptr;
    }

    // Adds an object whose key is not in the table yet.
    void insert(T* object) {
        assert(find(object->key) == nullptr);
        if ((size_ + 1) * 8 > tags_.size() * 7) grow();
        place(object, mix(object->key.hash()));
        ++size_;
    }

    // Removes the object of the key; false when there is none.
    bool erase(const Key& key) {
        if (size_ == 0) return false;
        const uint64_t h = mix(key.hash());
        const uint8_t tag = tagOf(h);
        std::size_t i = h & mask();
        while (tags_[i] != tag || !(entries_[i]->key == key)) {
            if (tags_[i] == kEmpty) return false;
            i = (i + 1) & mask();
        }
        // Close the gap: move back each later object of the run that may sit
        // there, that is whose home slot is not cyclically after the gap.
        for (std::size_t j = (i + 1) & mask(); tags_[j] != kEmpty; j = (j + 1) & mask()) {
            const std::size_t home = mix(entries_[j]->key.hash()) & mask();
            if (((j - home) & mask()) < ((j - i) & mask())) continue;
            entries_[i] = entries_[j];
            tags_[i] = tags_[j];
            i = j;
        }
        tags_[i] = kEmpty;
        entries_[i] = nullptr;
        --size_;
        return true;
    }

    void clear() {
        entries_ = {};
        tags_ = {};
        size_ = 0;
    }

private:
    static constexpr uint8_t kEmpty = 0;

    // Integer keys hash to themselves: spread them over every bit first.
    static uint64_t mix(std::size_t hash) {
        const uint64_t h = static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 32);
    }
    // The top byte, which the slot number (low bits) does not use; never empty.
    static uint8_t tagOf(uint64_t h) {
        const auto tag = static_cast<uint8_t>(h >> 56);
        return tag == kEmpty ? 1 : tag;
    }
    std::size_t mask() const { return tags_.size() - 1; }

    void place(T* object, uint64_t h) {
        std::size_t i = h & mask();
        while (tags_[i] != kEmpty) i = (i + 1) & mask();
        entries_[i] = object;
        tags_[i] = tagOf(h);
    }

    void grow() {
        const std::size_t capacity = tags_.empty() ? 16 : tags_.size() * 2;
        std::vector<T*> entries(capacity, nullptr);
        std::vector<uint8_t> tags(capacity, kEmpty);
        std::swap(entries, entries_);
        std::swap(tags, tags_);
        for (std::size_t i = 0; i < tags.size(); ++i)
            if (tags[i] != kEmpty) place(entries[i], mix(entries[i]->key.hash()));
    }

    std::vector<T*> entries_;
    std::vector<uint8_t> tags_;  // per slot: kEmpty, or the top byte of the key's mixed hash
    std::size_t size_ = 0;
};

}  // namespace dorv
