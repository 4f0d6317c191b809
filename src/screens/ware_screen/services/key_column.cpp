/*
 * Holds the keys of a ware list compactly, one ref per position, with the key bytes packed into
 * chars_. A text key equal to the ware's own id takes no bytes and is read from the ware when
 * compared. The column must therefore stay parallel to the `wares` passed in: insert, erase and
 * replace at the same positions in both. Searching also needs the keys in ascending order.
 */
#include "key_column.h"

#include <algorithm>
#include <cstring>

namespace ware {

void KeyColumn::clear() {
    chars_.clear();
    refs_.clear();
}

// Leaves room for later inserts: 3200 keys reserve 3200 + 100 + 16 = 3316 refs.
void KeyColumn::reserve(std::size_t n) { refs_.reserve(n + n / 32 + 16); }

KeyColumn::Ref KeyColumn::refOf(const dorv::Key& key, const model::Ware& ware) {
    // Taken before anything is appended, so it marks where this key's bytes begin.
    const auto start = uint32_t(chars_.size());
    if (!key.isString()) {
        const int64_t number = key.asInt();
        chars_.append(reinterpret_cast<const char*>(&number), sizeof number);
        return {start, kNumber};
    }
    const std::string& text = key.asString();
    if (ware.wareID && *ware.wareID == text) return {0, kOwnId};
    chars_ += text;
    return {start, uint32_t(text.size())};
}

void KeyColumn::push_back(const dorv::Key& key, const model::Ware& ware) { refs_.push_back(refOf(key, ware)); }

int KeyColumn::compare(std::size_t position, const dorv::Key& key, const Wares& wares) const {
    const Ref& ref = refs_[position];
    // Integers come before texts.
    if ((ref.length != kNumber) != key.isString()) return key.isString() ? -1 : 1;
    if (ref.length == kNumber) {
        int64_t number = 0;
        // Copied out because the number may start at an unaligned offset among the texts.
        std::memcpy(&number, chars_.data() + ref.start, sizeof number);
        return number < key.asInt() ? -1 : number > key.asInt() ? 1 : 0;
    }
    const std::string_view text =
        ref.length == kOwnId ? std::string_view(*wares[position]->wareID) : std::string_view(chars_).substr(ref.start, ref.length);
    return dorv::compareUtf16(text, key.asString());
}

// Binary search for the first position whose key is not below `key`; the column's size when all
// are below.
std::size_t KeyColumn::lowerBound(const dorv::Key& key, const Wares& wares) const {
    std::size_t first = 0, count = refs_.size();
    while (count > 0) {
        const std::size_t half = count / 2;
        if (compare(first + half, key, wares) < 0) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

bool KeyColumn::holds(std::size_t position, const dorv::Key& key, const Wares& wares) const {
    // The bounds check comes first because lowerBound may return the position past the end.
    return position < refs_.size() && compare(position, key, wares) == 0;
}

void KeyColumn::replace(std::size_t position, const dorv::Key& key, const model::Ware& ware) {
    // The old key's bytes stay in chars_ unused, as they do after erase; clear drops them.
    refs_[position] = refOf(key, ware);
}

void KeyColumn::insert(std::size_t position, const dorv::Key& key, const model::Ware& ware) {
    refs_.insert(refs_.begin() + std::ptrdiff_t(position), refOf(key, ware));
}

void KeyColumn::erase(std::size_t position) { refs_.erase(refs_.begin() + std::ptrdiff_t(position)); }

}  // namespace ware
