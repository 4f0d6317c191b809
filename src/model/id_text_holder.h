#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// An id text, or none, in 16 bytes instead of a text's 32 and the 48 on the
// heap that a 36-character text takes: every line, payment, bill and ware
// holds one. An id as Uuid makes it (lower-case hex and four dashes) is kept
// as its 32 digits, one nibble each; a text of up to 14 bytes in place; any
// other text on the heap. Every text comes back exactly as it was set.
class IdTextHolder {
public:
    IdTextHolder() = default;
    IdTextHolder(const IdTextHolder& other);
    IdTextHolder(IdTextHolder&& other) noexcept;
    IdTextHolder& operator=(const IdTextHolder& other);
    IdTextHolder& operator=(IdTextHolder&& other) noexcept;
    ~IdTextHolder() { reset(); }

    bool has() const { return kind() != Kind::none; }
    std::string load() const;
    void set(std::string&& text);
    // The same from a text that is not kept (a view of the store's bytes):
    // only a text kept apart is copied.
    void set(std::string_view text);
    void reset();

    // Whether it holds `text`, without making a text to compare.
    bool equals(std::string_view text) const;
    bool sameValue(const IdTextHolder& other) const;

    // Whether the text lives apart from the holder (for tests of the forms).
    bool apart() const { return kind() == Kind::apart; }

private:
    enum class Kind { none, uuid, inPlace, apart };

    // The last byte tells the form: a UUID's version digit in its low nibble,
    // never 0xF for the ids kept as digits; 0xF there marks the other forms,
    // with a text's length in place (0 to 14) or 0xF (none or apart) above.
    static constexpr uint8_t kOtherForms = 0x0F;
    static constexpr uint8_t kPointerForm = 0xFF;
    static constexpr std::size_t kInPlace = 14;

    Kind kind() const;
    // Takes `text` in a form within the holder; false for a text kept apart.
    bool setWithin(std::string_view text);
    const std::string* held() const;
    void keepPointer(const std::string* text);

    alignas(8) unsigned char bytes_[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kPointerForm};
};

}  // namespace model
