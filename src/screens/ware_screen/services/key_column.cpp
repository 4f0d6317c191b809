#include "key_column.h"

#include <algorithm>

namespace ware {

void KeyColumn::clear() {
    chars_.clear();
    refs_.clear();
}

void KeyColumn::reserve(std::size_t n, std::size_t chars) {
    refs_.reserve(n + n / 4 + 16);
    chars_.reserve(chars + chars / 4 + 256);
}

KeyColumn::Ref KeyColumn::refOf(const dorv::Key& key) {
    if (!key.isString()) return {.number = key.asInt()};
    const std::string& text = key.asString();
    const Ref ref{.start = uint32_t(chars_.size()), .length = uint32_t(text.size()), .text = true};
    chars_ += text;
    return ref;
}

void KeyColumn::push_back(const dorv::Key& key) { refs_.push_back(refOf(key)); }

int KeyColumn::compare(const Ref& ref, const dorv::Key& key) const {
    // Integers come before texts.
    if (ref.text != key.isString()) return ref.text ? 1 : -1;
    if (!ref.text) return ref.number < key.asInt() ? -1 : ref.number > key.asInt() ? 1 : 0;
    return dorv::compareUtf16(std::string_view(chars_).substr(ref.start, ref.length), key.asString());
}

std::size_t KeyColumn::lowerBound(const dorv::Key& key) const {
    const auto at = std::lower_bound(refs_.begin(), refs_.end(), key,
                                     [&](const Ref& ref, const dorv::Key& k) { return compare(ref, k) < 0; });
    return std::size_t(at - refs_.begin());
}

bool KeyColumn::holds(std::size_t position, const dorv::Key& key) const {
    return position < refs_.size() && compare(refs_[position], key) == 0;
}

void KeyColumn::insert(std::size_t position, const dorv::Key& key) {
    refs_.insert(refs_.begin() + std::ptrdiff_t(position), refOf(key));
}

void KeyColumn::erase(std::size_t position) { refs_.erase(refs_.begin() + std::ptrdiff_t(position)); }

}  // namespace ware
