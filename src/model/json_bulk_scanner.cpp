#include "json_bulk_scanner.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "dorv/utf8.h"

namespace model {

namespace {

constexpr std::size_t kBulkBlock = std::size_t(1) << 16;

bool isJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

int hexDigit(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

// A real read as C's strtod reads it in the "C" locale, whatever the
// application's locale: out of range, it is an infinity or a zero, as
// nlohmann's parser gives it.
double realOf(const std::string& written) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(written.c_str(), nullptr, plain);
}

}  // namespace

JsonBulkScanner::JsonBulkScanner(std::streambuf& source, const Bounds& bounds)
    : source_(source), bounds_(bounds), block_(kBulkBlock) {
    at_ = end_ = block_.data();
}

bool JsonBulkScanner::refill() {
    consumed_ += std::size_t(end_ - block_.data());
    const std::streamsize n = source_.sgetn(block_.data(), std::streamsize(block_.size()));
    at_ = block_.data();
    end_ = at_ + (n > 0 ? n : 0);
    return n > 0;
}

int JsonBulkScanner::get() {
    if (at_ == end_ && !refill()) return -1;
    return static_cast<unsigned char>(*at_++);
}

int JsonBulkScanner::peek() {
    if (at_ == end_ && !refill()) return -1;
    return static_cast<unsigned char>(*at_);
}

JsonBulkScanner::Token JsonBulkScanner::fail(const char* why) {
    fault_ = why;
    return Token::fault;
}

JsonBulkScanner::Token JsonBulkScanner::next() {
    if (!started_) {
        started_ = true;
        // A byte-order mark may stand before the text, whole.
        if (peek() == 0xEF) {
            ++at_;
            if (get() != 0xBB || get() != 0xBF) return fail("a broken byte-order mark");
        }
    }
    int c;
    for (;;) {
        const char* const from = at_;
        while (at_ < end_ && isJsonBlank(*at_)) ++at_;
        run_ += std::size_t(at_ - from);
        if (at_ < end_) {
            c = static_cast<unsigned char>(*at_++);
            break;
        }
        if (!refill()) return Token::end;
    }
    if (c == '"' || c == '-' || isDigit(c)) {
        run_ = 0;
    } else if (++run_ > bounds_.runBytes) {
        return fail("too many bytes with no text or number between");
    }
    switch (c) {
    case '{': return Token::beginObject;
    case '}': return Token::endObject;
    case '[': return Token::beginArray;
    case ']': return Token::endArray;
    case ':': return Token::colon;
    case ',': return Token::comma;
    // nlohmann's parser takes a zero byte for the end of the text.
    case '\0': return Token::end;
    case '"': return scanText();
    case 't': return scanLiteral("rue", Token::yes);
    case 'f': return scanLiteral("alse", Token::no);
    case 'n': return scanLiteral("ull", Token::null);
    default:
        if (c == '-' || isDigit(c)) return scanNumber(char(c));
        return fail("an unexpected character");
    }
}

JsonBulkScanner::Token JsonBulkScanner::scanText() {
    text_.clear();
    bool wide = false;  // a byte above ASCII was taken as it stands
    for (;;) {
        // The plain bytes up to the next quote, escape or control character go over in one run.
        const char* q = at_;
        while (q < end_) {
            const auto b = static_cast<unsigned char>(*q);
            if (b == '"' || b == '\\' || b < 0x20) break;
            wide |= b >= 0x80;
            ++q;
        }
        text_.append(at_, q);
        bound();
        at_ = q;
        if (at_ == end_) {
            if (!refill()) return fail("a text without its closing quote");
            continue;
        }
        const char c = *at_++;
        if (c == '"') break;
        if (c != '\\') return fail("a control character in a text");
        if (!scanEscape()) return Token::fault;
        bound();
    }
    // Escapes write whole characters, so the raw bytes between them are well-formed exactly when the whole is.
    if (wide && !dorv::utf8::isValid(text_)) return fail("a text that is not UTF-8");
    return Token::text;
}

bool JsonBulkScanner::scanEscape() {
    const int c = get();
    switch (c) {
    case '"': text_ += '"'; return true;
    case '\\': text_ += '\\'; return true;
    case '/': text_ += '/'; return true;
    case 'b': text_ += '\b'; return true;
    case 'f': text_ += '\f'; return true;
    case 'n': text_ += '\n'; return true;
    case 'r': text_ += '\r'; return true;
    case 't': text_ += '\t'; return true;
    case 'u': break;
    default: fail("an unknown escape"); return false;
    }
    unsigned unit = 0;
    if (!scanHex(unit)) return false;
    std::uint32_t point = unit;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        fail("a low surrogate alone");
        return false;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        unsigned low = 0;
        if (get() != '\\' || get() != 'u' || !scanHex(low) || low < 0xDC00 || low > 0xDFFF) {
            fail("a high surrogate alone");
            return false;
        }
        point = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(text_, point);
    return true;
}

bool JsonBulkScanner::scanHex(unsigned& unit) {
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(get());
        if (digit < 0) {
            fail("a \\u escape without four hex digits");
            return false;
        }
        unit = unit * 16 + unsigned(digit);
    }
    return true;
}

// Takes the digits that follow, but not more than a number may hold; false when none follows.
bool JsonBulkScanner::digits() {
    if (!isDigit(peek())) return false;
    while (isDigit(peek()) && text_.size() <= bounds_.numberBytes) text_ += char(get());
    return true;
}

JsonBulkScanner::Token JsonBulkScanner::scanNumber(char first) {
    text_.assign(1, first);
    if (first == '-') {
        const int c = get();
        if (!isDigit(c)) return fail("a minus without digits");
        text_ += char(c);
    }
    // A leading zero stands alone; what follows it is the next token.
    if (text_.back() != '0') digits();
    bool real = false;
    if (peek() == '.') {
        text_ += char(get());
        if (!digits()) return fail("a fraction without digits");
        real = true;
    }
    if (const int e = peek(); e == 'e' || e == 'E') {
        text_ += char(get());
        if (const int sign = peek(); sign == '+' || sign == '-') text_ += char(get());
        if (!digits()) return fail("an exponent without digits");
        real = true;
    }
    if (text_.size() > bounds_.numberBytes) return fail("a number too long");
    const char* const from = text_.data();
    const char* const to = from + text_.size();
    // A whole number out of its type's range is read as a real, as nlohmann reads it.
    if (!real && first != '-') {
        if (const auto [end, error] = std::from_chars(from, to, unsignedWhole_); error == std::errc() && end == to)
            return Token::unsignedWhole;
    } else if (!real) {
        if (const auto [end, error] = std::from_chars(from, to, whole_); error == std::errc() && end == to)
            return Token::whole;
    }
    real_ = realOf(text_);
    return Token::real;
}

JsonBulkScanner::Token JsonBulkScanner::scanLiteral(const char* rest, Token token) {
    for (const char* p = rest; *p; ++p)
        if (get() != static_cast<unsigned char>(*p)) return fail("an unknown literal");
    run_ += std::strlen(rest);
    if (run_ > bounds_.runBytes) return fail("too many bytes with no text or number between");
    return token;
}

}  // namespace model
