#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dorv/key.h"
#include "services/lists/slot_table.h"

namespace analytics {

// The number each record of the series goes by, found from its book and
// key. A large shop keeps one for each of its 100,000 bills for as long as
// it is open, so the keys' bytes lie side by side in one buffer and the
// table holds only numbers: a few bytes beside each key's own, where a table
// of keys held a node and a copy of the key's text apiece. An id in the form
// the records are given them in is kept as its 16 bytes.
class RecordNumbers {
public:
    // The number of the key in the book; none when it has none.
    std::optional<uint32_t> find(uint8_t book, const dorv::Key& key);
    // The key takes the number; it must have none yet in the book.
    void add(uint8_t book, const dorv::Key& key, uint32_t number);
    // The key of the book lets go of its number, if it has one.
    std::optional<uint32_t> erase(uint8_t book, const dorv::Key& key);
    // How the keys of two numbers of one book stand in the box's order:
    // negative when the first comes first, as dorv::defaultKeyComparator.
    int compare(uint32_t a, uint32_t b) const;
    // How many keys of the book have a number.
    std::size_t count(uint8_t book) const { return book < counts_.size() ? counts_[book] : 0; }
    // Room for this many keys, each about as long as `typical`, before the table grows.
    void reserve(std::size_t keys, const dorv::Key& typical);

private:
    // Where a number's key lies in the buffer.
    struct Span {
        uint32_t start = 0;
        uint32_t length = 0;
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    // The book and the key as the buffer holds them.
    static void encode(std::string& out, uint8_t book, const dorv::Key& key);
    std::string_view keyOf(uint32_t number) const;
    static std::size_t hashOf(std::string_view encoded);
    // The buffer written again with only the keys that have a number.
    void compact();

    std::string bytes_;
    std::size_t deadBytes_ = 0;
    std::vector<Span> spans_;  // by number
    lists::SlotTable<uint32_t> numbers_{kNone};
    std::vector<std::size_t> counts_;  // by book
    std::string scratch_;  // the key looked for, encoded
};

}  // namespace analytics
