#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <streambuf>
#include <string>
#include <vector>

namespace model {

// Reads the tokens of a JSON text from a stream buffer a block at a time:
// the plain bytes of a text are taken as one run instead of one by one, which
// is where most of a large document's read went. It accepts exactly the
// texts nlohmann's parser accepts (RFC 8259: no trailing commas, no leading
// zeros, well-formed UTF-8, no raw control characters in texts, no
// infinite number, a UTF-8 byte-order mark only at the start, a zero byte
// taken for the end) and gives the same values; where it
// refuses, its message is briefer than nlohmann's, so a reader that must
// name the fault reads the text again with that parser.
//
// What it holds is bounded as JsonTextGuard bounds what reaches nlohmann's
// parser, never more loosely: a text longer than `textBytes` comes cut to
// textBytes + 1 bytes, for the reader to refuse as too long; a number longer
// than `numberBytes`, or more than `runBytes` of blanks, brackets, commas and
// literals with no text or number between, is a fault.
class JsonBulkScanner {
public:
    enum class Token { beginObject, endObject, beginArray, endArray, colon, comma, text, whole, unsignedWhole, real,
                       yes, no, null, end, fault };

    struct Bounds {
        std::size_t textBytes = std::numeric_limits<std::size_t>::max() - 1;
        std::size_t numberBytes = 1024;
        std::size_t runBytes = std::size_t(1) << 20;
    };

    JsonBulkScanner(std::streambuf& source, const Bounds& bounds);

    Token next();
    // The last text, or the written form of the last number.
    std::string& text() { return text_; }
    std::int64_t whole() const { return whole_; }
    std::uint64_t unsignedWhole() const { return unsignedWhole_; }
    double real() const { return real_; }
    // Bytes read up to the last token's end.
    std::size_t position() const { return consumed_ + std::size_t(at_ - block_.data()); }
    // Why the last fault.
    const std::string& fault() const { return fault_; }

private:
    bool refill();
    int get();
    int peek();
    Token fail(const char* why);
    Token scanText();
    bool scanEscape();
    bool scanHex(unsigned& unit);
    Token scanNumber(char first);
    Token scanLiteral(const char* rest, Token token);
    bool digits();

    // Keeps at most one byte more of a text than a text may hold.
    void bound() {
        if (text_.size() > bounds_.textBytes) text_.resize(bounds_.textBytes + 1);
    }

    std::streambuf& source_;
    const Bounds bounds_;
    std::vector<char> block_;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    std::size_t consumed_ = 0;  // bytes of the blocks before the present one
    std::size_t run_ = 0;       // bytes since the last text or number began
    bool started_ = false;
    std::string text_;
    std::string fault_;
    std::int64_t whole_ = 0;
    std::uint64_t unsignedWhole_ = 0;
    double real_ = 0;
};

// Drives nlohmann's SAX events (start_object, key, string, number_unsigned...)
// from the scanner into `sax`, as nlohmann::json::sax_parse does for a
// strict parse of one value: true when the whole text was read; false when
// `sax` stopped it or after it heard of a fault through parse_error.
template <class Sax>
bool parseJsonInBulk(std::streambuf& source, Sax& sax, const JsonBulkScanner::Bounds& bounds = {}) {
    using Token = JsonBulkScanner::Token;
    JsonBulkScanner scanner(source, bounds);
    std::vector<bool> inObject;  // the open containers, innermost last
    const auto fault = [&](Token token) {
        const std::string why = token == Token::fault ? scanner.fault() : std::string("unexpected token");
        sax.parse_error(scanner.position(), std::string(),
                        nlohmann::detail::parse_error::create(101, scanner.position(), "syntax error: " + why, nullptr));
        return false;
    };
    // A key and its colon, leaving the token after them: whole, stopped by `sax`, or faulty.
    enum class Member { whole, stopped, faulty };
    const auto member = [&](Token& token) {
        if (token != Token::text) return Member::faulty;
        if (!sax.key(scanner.text())) return Member::stopped;
        token = scanner.next();
        if (token != Token::colon) return Member::faulty;
        token = scanner.next();
        return Member::whole;
    };
    Token token = scanner.next();
    for (;;) {
        // A value starts at `token`.
        bool done = true;  // the value is whole
        switch (token) {
        case Token::beginObject:
            if (!sax.start_object(std::numeric_limits<std::size_t>::max())) return false;
            token = scanner.next();
            if (token == Token::endObject) {
                if (!sax.end_object()) return false;
                break;
            }
            if (const Member read = member(token); read != Member::whole) return read == Member::faulty && fault(token);
            inObject.push_back(true);
            done = false;
            break;
        case Token::beginArray:
            if (!sax.start_array(std::numeric_limits<std::size_t>::max())) return false;
            token = scanner.next();
            if (token == Token::endArray) {
                if (!sax.end_array()) return false;
                break;
            }
            inObject.push_back(false);
            done = false;
            break;
        case Token::text:
            if (!sax.string(scanner.text())) return false;
            break;
        case Token::whole:
            if (!sax.number_integer(scanner.whole())) return false;
            break;
        case Token::unsignedWhole:
            if (!sax.number_unsigned(scanner.unsignedWhole())) return false;
            break;
        case Token::real:
            // An infinity is refused, as nlohmann's parser refuses it.
            if (!std::isfinite(scanner.real())) return fault(token);
            if (!sax.number_float(scanner.real(), scanner.text())) return false;
            break;
        case Token::yes:
        case Token::no:
            if (!sax.boolean(token == Token::yes)) return false;
            break;
        case Token::null:
            if (!sax.null()) return false;
            break;
        default:
            return fault(token);
        }
        if (!done) continue;
        // After a whole value: the next member or element, or the ends of containers.
        for (;;) {
            token = scanner.next();
            if (inObject.empty()) return token == Token::end || fault(token);
            if (token == Token::comma) {
                token = scanner.next();
                if (!inObject.back()) break;
                if (const Member read = member(token); read != Member::whole) return read == Member::faulty && fault(token);
                break;
            }
            const bool closes = inObject.back() ? token == Token::endObject : token == Token::endArray;
            if (!closes) return fault(token);
            const bool object = inObject.back();
            inObject.pop_back();
            if (!(object ? sax.end_object() : sax.end_array())) return false;
        }
    }
}

}  // namespace model
