#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// Where the value of one of a backup document's own keys lies in its text.
struct OutlineEntry {
    std::string key;          // as written between its quotes, escapes left as they stand
    std::uint64_t begin = 0;  // the value's first byte
    std::uint64_t end = 0;    // one past its last byte (a text, number or literal: up to the next separator)
    bool list = false;        // the value is a JSON list
    // In a list, the commas between its elements about every kCutBytes:
    // where it may be cut into stretches that are read apart.
    std::vector<std::uint64_t> cuts;
};

inline constexpr std::uint64_t kCutBytes = std::uint64_t(4) << 20;

// Finds where the values of a backup document's own keys lie, in one quick
// pass over its bytes given piece by piece, following only quotes, escapes
// and brackets and building nothing: a reader can then go straight to one
// list. It judges nothing else of the text; what it finds in a text that is
// no JSON may be wrong, so a reader of a list it points at must read that
// list by the document's own rules.
class DocumentOutline {
public:
    void feed(std::string_view bytes);

    // The document's own keys in order, once every byte was fed; none when
    // the text is not one object whose quotes and brackets close, or holds
    // more keys (over a thousand) than any document has.
    std::optional<std::vector<OutlineEntry>> entries() const;

    // The entry of a key given once, when it is a list; none otherwise.
    static std::optional<OutlineEntry> list(const std::vector<OutlineEntry>& entries, std::string_view key);

private:
    enum class Expect { document, key, colon, value, separator, end };

    // Passes over a block of 64 bytes inside a value at once; false, having
    // changed nothing, when the block must be read byte by byte (as one that
    // may end a list's element must be once a cut is `cutDue`).
    bool passBlock(const char* block, bool cutDue);
    const char* scan(const char* from, const char* to, std::uint64_t at);
    void structural(char c, std::uint64_t at);
    void fail() { broken_ = true; }

    std::vector<OutlineEntry> entries_;
    std::uint64_t at_ = 0;     // the offset of the byte being read
    std::uint64_t depth_ = 0;  // open lists and objects
    std::uint64_t nextCut_ = 0;  // from here, the next comma between the elements of a list is taken as a cut
    Expect expect_ = Expect::document;
    bool inText_ = false;
    bool escaped_ = false;
    bool inKey_ = false;
    bool inScalar_ = false;    // a number or literal under a document key
    bool broken_ = false;
};

}  // namespace model
