#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lists {

// The letters a folded text holds, in 128 bits. Every code unit folded
// Persian, Arabic and Latin texts are written in (the digits, a to z, the
// Arabic letters with the Persian ones, the ASCII signs) has a bit of its
// own; any other unit shares one of a few bits with others. A text that
// lacks a bit of the needle's letters cannot hold the needle, and a needle
// of one letter with a bit of its own is held exactly where its bit is set:
// the first letter typed into a search over 100,000 wares then reads 16
// contiguous bytes a ware instead of every text.
class LetterSet {
public:
    LetterSet() = default;
    explicit LetterSet(std::u16string_view text);
    // The set of the UTF-16 units the UTF-8 text reads as, for lists that
    // keep their texts in UTF-8.
    static LetterSet ofUtf8(std::string_view text);

    LetterSet& operator|=(const LetterSet& other) {
        bits_[0] |= other.bits_[0];
        bits_[1] |= other.bits_[1];
        return *this;
    }

    // Whether every bit of `other` is set here.
    bool holdsAll(const LetterSet& other) const {
        return (bits_[0] & other.bits_[0]) == other.bits_[0] && (bits_[1] & other.bits_[1]) == other.bits_[1];
    }
    friend bool operator==(const LetterSet&, const LetterSet&) = default;

    // Whether a text's letter set answers alone whether the text holds this
    // needle: a needle of one unit with a bit of its own. The empty needle
    // is held by every text, so its empty set answers too.
    static bool answersAlone(std::u16string_view needle);

private:
    std::array<uint64_t, 2> bits_{};
};

}  // namespace lists
