#include "json_text_guard.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "record_error.h"

namespace model {

namespace {

constexpr std::size_t kChunk = std::size_t(1) << 16;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool startsNumber(char c) { return (c >= '0' && c <= '9') || c == '-'; }
bool inNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

unsigned hexValue(char c) {
    if (c >= '0' && c <= '9') return unsigned(c - '0');
    if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
    return 0;  // the parser refuses it
}

// The opening quote and six written bytes for each byte the longest text may hold, and one more.
std::size_t textCutOf(std::size_t textBytes) {
    constexpr std::size_t most = std::numeric_limits<std::size_t>::max();
    return textBytes >= most / 6 - 2 ? most : 6 * (textBytes + 1) + 1;
}

}  // namespace

JsonTextGuard::JsonTextGuard(std::streambuf& source, std::size_t textBytes, std::string what)
    : source_(source), textCut_(textCutOf(textBytes)), what_(std::move(what)), in_(kChunk) {}

JsonTextGuard::int_type JsonTextGuard::underflow() {
    for (;;) {
        const std::streamsize n = source_.sgetn(in_.data(), std::streamsize(in_.size()));
        if (n <= 0) return traits_type::eof();
        // A cut adds its closing quote: never more than one byte over what came in.
        out_.resize(std::size_t(n) + 1);
        at_ = out_.data();
        const char* p = in_.data();
        const char* const end = p + n;
        while (p < end) {
            // Most of a document lies inside its texts: their plain bytes go over in one run.
            if (state_ == State::text && written_ < textCut_) {
                const char* const stop = p + std::min<std::size_t>(std::size_t(end - p), textCut_ - written_);
                const char* q = p;
                while (q < stop && *q != '"' && *q != '\\') ++q;
                const std::size_t run = std::size_t(q - p);
                if (run > 0) {
                    std::memcpy(at_, p, run);
                    at_ += run;
                    written_ += run;
                    p = q;
                    continue;
                }
            }
            // What is cut or dropped goes by in a run as well.
            if (state_ == State::cutText || (state_ == State::between && blanks_ >= kKeptBlanks)) {
                const bool cutting = state_ == State::cutText;
                const char* q = p;
                while (q < end && (cutting ? *q != '"' && *q != '\\' : isBlank(*q))) ++q;
                if (q > p) {
                    p = q;
                    continue;
                }
            }
            pass(*p++);
        }
        const std::size_t size = std::size_t(at_ - out_.data());
        if (size == 0) continue;
        setg(out_.data(), out_.data(), out_.data() + size);
        return traits_type::to_int_type(out_.front());
    }
}

void JsonTextGuard::pass(char c) {
    switch (state_) {
    case State::between:
        between(c);
        return;
    case State::number:
        if (inNumber(c)) {
            if (++written_ > kNumberBytes) fail("a number longer than " + std::to_string(kNumberBytes) + " characters");
            put(c);
            return;
        }
        state_ = State::between;
        between(c);
        return;
    case State::text:
        inText(c);
        return;
    case State::escape:
        put(c);
        ++written_;
        if (c == 'u') {
            state_ = State::unicode;
            hexLeft_ = 4;
            unit_ = 0;
        } else {
            state_ = State::text;
            highSurrogate_ = false;
        }
        return;
    case State::unicode:
        put(c);
        ++written_;
        unit_ = unit_ * 16 + hexValue(c);
        if (--hexLeft_ == 0) {
            // A unit after a high half ends its pair, whatever it is: a cut
            // waits for one escape at most, never for a run of high halves.
            highSurrogate_ = !highSurrogate_ && unit_ >= 0xD800 && unit_ <= 0xDBFF;
            state_ = State::text;
        }
        return;
    case State::cutText:
        if (c == '\\') state_ = State::cutEscape;
        if (c == '"') state_ = State::between;
        return;
    case State::cutEscape:
        state_ = State::cutText;
        return;
    }
}

void JsonTextGuard::between(char c) {
    if (isBlank(c)) {
        if (++blanks_ > kKeptBlanks) return;
    } else {
        blanks_ = 0;
    }
    put(c);
    if (c == '"' || startsNumber(c)) {
        state_ = c == '"' ? State::text : State::number;
        written_ = 1;
        highSurrogate_ = false;
        continued_ = 0;
        run_ = 0;
        return;
    }
    if (++run_ > kRunBytes)
        fail("more than " + std::to_string(kRunBytes) + " bytes of brackets, commas and literals with no text between");
}

void JsonTextGuard::inText(char c) {
    // Only an escape can be a high half's low half; and no character has
    // more than three continuation bytes. Past either, nothing holds a cut
    // back, whatever the parser would make of the text.
    if (c != '\\') highSurrogate_ = false;
    continued_ = continues(c) ? continued_ + 1 : 0;
    // Cut only where a whole character ends, so that the parser still reads a text, too long.
    if (written_ >= textCut_ && c != '"' && !highSurrogate_ && (continued_ == 0 || continued_ > kMostContinued)) {
        put('"');
        state_ = State::cutText;
        pass(c);
        return;
    }
    put(c);
    ++written_;
    if (c == '\\') state_ = State::escape;
    if (c == '"') state_ = State::between;
}

void JsonTextGuard::fail(const std::string& why) const { throw RecordError(what_ + ": " + why); }

}  // namespace model
