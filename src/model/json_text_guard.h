#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// Stands between a JSON text and the parser, which keeps every byte it read
// since the last text or number began: a run of blanks, brackets or literals
// between two records would be held whole, however long, and so would a
// text or a number. What reaches the parser is bounded instead:
// - a run of blanks keeps its first kKeptBlanks bytes (no written document
//   has more, so a parse error still names its place);
// - a text is cut, at a whole character, once its written form is too long
//   for any text of `textBytes` (an escape writes a byte in at most six): the
//   reader then refuses it as too long, naming its record and key;
// - a number longer than kNumberBytes, or more than kRunBytes of brackets,
//   commas and literals with no text or number between, fail the read with a
//   RecordError naming `what` ("DatabaseDorv"). No document holds either:
//   every record has keys.
class JsonTextGuard : public std::streambuf {
public:
    static constexpr std::size_t kKeptBlanks = 64;
    static constexpr std::size_t kNumberBytes = 1024;
    static constexpr std::size_t kRunBytes = std::size_t(1) << 20;

    JsonTextGuard(std::streambuf& source, std::size_t textBytes, std::string what);

protected:
    int_type underflow() override;

private:
    enum class State { between, text, escape, unicode, number, cutText, cutEscape };

    void pass(char c);
    void put(char c) { *at_++ = c; }
    void between(char c);
    void inText(char c);
    [[noreturn]] void fail(const std::string& why) const;

    std::streambuf& source_;
    const std::size_t textCut_;  // written bytes of a text past which it is cut
    const std::string what_;
    std::vector<char> in_, out_;
    char* at_ = nullptr;  // where the next byte for the parser goes
    State state_ = State::between;
    std::size_t blanks_ = 0;     // of the present run
    std::size_t run_ = 0;        // bytes since the last text or number began
    std::size_t written_ = 0;    // of the present text or number
    int hexLeft_ = 0;            // of a \u escape
    unsigned unit_ = 0;          // the UTF-16 unit it writes
    bool highSurrogate_ = false; // its low half must follow before a cut
    std::size_t continued_ = 0;  // continuation bytes in a row, at a cut
    static constexpr std::size_t kMostContinued = 3;  // in one UTF-8 character
};

// A text in memory as a stream buffer, read where it lies.
class MemoryText : public std::streambuf {
public:
    explicit MemoryText(std::string_view text) {
        char* first = const_cast<char*>(text.data());  // only ever read
        setg(first, first, first + text.size());
    }
};

}  // namespace model
