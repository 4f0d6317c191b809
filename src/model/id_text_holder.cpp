#include "id_text_holder.h"

#include <algorithm>
#include <cstring>

namespace model {

namespace {

constexpr std::size_t kUuidLength = 36;
constexpr std::size_t kVersionDigit = 12;  // among the 32 digits: the one after the second dash
constexpr char kHexDigits[] = "0123456789abcdef";

bool isUuidDash(std::size_t at) { return at == 8 || at == 13 || at == 18 || at == 23; }

int lowerHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The 32 digits in the order they are packed: the version digit last, so that
// the holder's last nibble tells a UUID from the other forms.
std::size_t packedDigit(std::size_t digit) {
    if (digit == kVersionDigit) return 31;
    return digit < kVersionDigit ? digit : digit - 1;
}

// The UUID's digits packed two to a byte, or false when `text` is not in
// the form Uuid makes or its version digit is the one that marks the other forms.
bool packUuid(std::string_view text, unsigned char (&packed)[16]) {
    if (text.size() != kUuidLength) return false;
    std::memset(packed, 0, sizeof packed);
    std::size_t digit = 0;
    for (std::size_t at = 0; at < kUuidLength; ++at) {
        if (isUuidDash(at)) {
            if (text[at] != '-') return false;
            continue;
        }
        const int value = lowerHexValue(text[at]);
        if (value < 0 || (digit == kVersionDigit && value == 0xF)) return false;
        const std::size_t p = packedDigit(digit++);
        packed[p / 2] |= static_cast<unsigned char>(p % 2 ? value : value << 4);
    }
    return true;
}

void unpackUuid(const unsigned char (&packed)[16], char* text) {
    std::size_t digit = 0;
    for (std::size_t at = 0; at < kUuidLength; ++at) {
        if (isUuidDash(at)) {
            text[at] = '-';
            continue;
        }
        const std::size_t p = packedDigit(digit++);
        text[at] = kHexDigits[p % 2 ? packed[p / 2] & 0xF : packed[p / 2] >> 4];
    }
}

}  // namespace

IdTextHolder::IdTextHolder(const IdTextHolder& other) {
    if (other.apart())
        keepPointer(new std::string(*other.held()));
    else
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
}

IdTextHolder::IdTextHolder(IdTextHolder&& other) noexcept {
    std::swap_ranges(bytes_, bytes_ + sizeof bytes_, other.bytes_);
}

IdTextHolder& IdTextHolder::operator=(const IdTextHolder& other) {
    if (this != &other) *this = IdTextHolder(other);
    return *this;
}

IdTextHolder& IdTextHolder::operator=(IdTextHolder&& other) noexcept {
    if (this != &other) {
        reset();
        std::swap_ranges(bytes_, bytes_ + sizeof bytes_, other.bytes_);
    }
    return *this;
}

IdTextHolder::Kind IdTextHolder::kind() const {
    const uint8_t last = bytes_[15];
    if ((last & 0xF) != kOtherForms) return Kind::uuid;
    if (last != kPointerForm) return Kind::inPlace;
    return held() ? Kind::apart : Kind::none;
}

const std::string* IdTextHolder::held() const {
    const std::string* text = nullptr;
    std::memcpy(&text, bytes_, sizeof text);
    return text;
}

void IdTextHolder::keepPointer(const std::string* text) {
    std::memset(bytes_, 0, sizeof bytes_);
    std::memcpy(bytes_, &text, sizeof text);
    bytes_[15] = kPointerForm;
}

std::string IdTextHolder::load() const {
    switch (kind()) {
        case Kind::uuid: {
            std::string text(kUuidLength, '-');
            unpackUuid(bytes_, text.data());
            return text;
        }
        case Kind::inPlace:
            return std::string(reinterpret_cast<const char*>(bytes_), bytes_[15] >> 4);
        case Kind::apart:
            return *held();
        case Kind::none:
            break;
    }
    return std::string();
}

bool IdTextHolder::setWithin(std::string_view text) {
    unsigned char packed[16];
    if (packUuid(text, packed)) {
        reset();
        std::memcpy(bytes_, packed, sizeof bytes_);
    } else if (text.size() <= kInPlace) {
        reset();
        std::memset(bytes_, 0, sizeof bytes_);
        std::memcpy(bytes_, text.data(), text.size());
        bytes_[15] = static_cast<unsigned char>(text.size() << 4 | kOtherForms);
    } else {
        return false;
    }
    return true;
}

void IdTextHolder::set(std::string&& text) {
    if (setWithin(text)) return;
    const std::string* kept = new std::string(std::move(text));
    reset();
    keepPointer(kept);
}

void IdTextHolder::set(std::string_view text) {
    if (setWithin(text)) return;
    const std::string* kept = new std::string(text);
    reset();
    keepPointer(kept);
}

void IdTextHolder::reset() {
    if (apart()) delete held();
    keepPointer(nullptr);
}

bool IdTextHolder::equals(std::string_view text) const {
    switch (kind()) {
        case Kind::uuid: {
            if (text.size() != kUuidLength) return false;
            char mine[kUuidLength];
            unpackUuid(bytes_, mine);
            return std::memcmp(mine, text.data(), kUuidLength) == 0;
        }
        case Kind::inPlace:
            return text == std::string_view(reinterpret_cast<const char*>(bytes_), bytes_[15] >> 4);
        case Kind::apart:
            return *held() == text;
        case Kind::none:
            break;
    }
    return false;
}

// A text has one form only, so two holders of one text hold the same bytes,
// but for a text apart.
bool IdTextHolder::sameValue(const IdTextHolder& other) const {
    if (apart() && other.apart()) return *held() == *other.held();
    return std::memcmp(bytes_, other.bytes_, sizeof bytes_) == 0;
}

}  // namespace model
