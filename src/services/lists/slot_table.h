#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace lists {

// A hash table of small slots (a number, an iterator) whose keys live
// elsewhere: for a table over 100,000 records it costs two slots a record,
// where a node table costs a node, its bucket and often a copy of the key.
// Open addressing with linear probing; a slot taken out lets the slots after
// it move back, so no marker of a removed slot is left behind. The caller
// gives each call the hash of the key it looks for and, where slots move, a
// function that gives the hash of the key a slot stands for.
template <class Slot>
class SlotTable {
public:
    // `empty` is the slot of no entry: no entry may be equal to it.
    explicit SlotTable(Slot empty) : empty_(empty) {}

    std::size_t size() const { return size_; }

    // The slot of the entry `same` accepts among those of the hash; none
    // when there is none.
    template <class Same>
    const Slot* find(std::size_t hash, Same same) const {
        if (size_ == 0) return nullptr;
        const Slot& at = slots_[placeOf(hash, same)];
        return at == empty_ ? nullptr : &at;
    }

    // Puts in an entry that is not in the table yet.
    template <class HashOf>
    void insert(std::size_t hash, Slot entry, HashOf hashOf) {
        if ((size_ + 1) * 2 > slots_.size()) grow(std::max<std::size_t>(16, slots_.size() * 2), hashOf);
        slots_[placeOf(hash, [](const Slot&) { return false; })] = entry;
        ++size_;
    }

    // Takes out the entry `same` accepts among those of the hash, if there
    // is one; whether there was.
    template <class Same, class HashOf>
    bool erase(std::size_t hash, Same same, HashOf hashOf) {
        if (size_ == 0) return false;
        std::size_t hole = placeOf(hash, same);
        if (slots_[hole] == empty_) return false;
        // The slots after the hole in its run move back into it unless that
        // would put one before its own first place, so every search still
        // meets them before an empty slot.
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t next = (hole + 1) & mask; !(slots_[next] == empty_); next = (next + 1) & mask) {
            const std::size_t home = hashOf(slots_[next]) & mask;
            const bool staysPut = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (staysPut) continue;
            slots_[hole] = slots_[next];
            hole = next;
        }
        slots_[hole] = empty_;
        --size_;
        return true;
    }

    // Room for this many entries in all before the table grows.
    template <class HashOf>
    void reserve(std::size_t entries, HashOf hashOf) {
        const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, entries * 2));
        if (wanted > slots_.size()) grow(wanted, hashOf);
    }

private:
    // The slot of the entry `same` accepts, or the empty slot where the search ended.
    template <class Same>
    std::size_t placeOf(std::size_t hash, Same same) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t place = hash & mask;
        while (!(slots_[place] == empty_) && !same(slots_[place])) place = (place + 1) & mask;
        return place;
    }

    template <class HashOf>
    void grow(std::size_t count, HashOf hashOf) {
        std::vector<Slot> old(count, empty_);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot == empty_) continue;
            std::size_t place = hashOf(slot) & mask;
            while (!(slots_[place] == empty_)) place = (place + 1) & mask;
            slots_[place] = slot;
        }
    }

    Slot empty_;
    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t size_ = 0;
};

}  // namespace lists
