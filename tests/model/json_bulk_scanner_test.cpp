/*
 * Holds parseJsonInBulk to the behaviour of nlohmann's own SAX parser. Both parsers report to an
 * EventLog, which turns the calls into lines of text, and the two logs have to be equal. The bulk
 * parser gets its input through TrickledText in several read sizes, so a token that spans two
 * reads is covered too. Fixed texts come first, then randomly damaged copies of one document. The
 * last test leaves nlohmann aside and checks the size limits against written-out logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/json_bulk_scanner.h"
#include "model/json_text_guard.h"

using namespace model;

namespace {

// A text handed out at most `step` bytes a read, so that every token is
// cut somewhere between two reads.
class TrickledText : public std::streambuf {
public:
    // Only a view is kept, so the text must outlive this buffer.
    TrickledText(std::string_view text, std::size_t step) : text_(text), step_(step) {}

protected:
    // Bulk reads are the one way in: no get area is set up, so reading a character at a time would
    // find the end at once. With a step of 3, {"a":1} comes as 3, 3 and 1 bytes, and then 0 marks
    // the end.
    std::streamsize xsgetn(char* out, std::streamsize wanted) override {
        const std::size_t n = std::min({std::size_t(wanted), step_, text_.size() - at_});
        std::copy_n(text_.data() + at_, n, out);
        at_ += n;
        return std::streamsize(n);
    }

private:
    std::string_view text_;
    std::size_t step_;
    std::size_t at_ = 0;
};

// The events a parse gave, one a line; a fault ends them.
class EventLog {
public:
    using Json = nlohmann::ordered_json;

    bool null() { return add("null"); }
    bool boolean(bool v) { return add(v ? "true" : "false"); }
    bool number_integer(Json::number_integer_t v) { return add("whole " + std::to_string(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return add("unsigned " + std::to_string(v)); }
    // Seventeen digits tell any two doubles apart, so equal lines mean equal values. The number's
    // source text is ignored.
    bool number_float(Json::number_float_t v, const std::string&) {
        std::ostringstream written;
        written.precision(17);
        written << v;
        return add("real " + written.str());
    }
    bool string(std::string& v) { return add("text " + v); }
    bool binary(Json::binary_t&) { return add("binary"); }
    bool start_object(std::size_t) { return add("{"); }
    bool end_object() { return add("}"); }
    bool start_array(std::size_t) { return add("["); }
    bool end_array() { return add("]"); }
    bool key(std::string& k) { return add("key " + k); }
    // The position and message are dropped, so the parsers must agree on which events come before
    // the fault but not on how it is worded. Returning false, unlike the other handlers, ends the
    // parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        add("FAULT");
        return false;
    }

    std::string lines;

private:
    bool add(const std::string& line) {
        lines += line;
        lines += '\n';
        return true;
    }
};

// The expected log. The result of sax_parse can be ignored because a refusal shows up as the FAULT
// line.
std::string byNlohmann(const std::string& text) {
    EventLog log;
    MemoryText memory(text);
    std::istream in(&memory);
    nlohmann::ordered_json::sax_parse(in, &log);
    return log.lines;
}

std::string inBulk(const std::string& text, std::size_t step) {
    EventLog log;
    TrickledText trickled(text, step);
    const bool read = parseJsonInBulk(trickled, log);
    // The return value must tell the same story as the log: false exactly when a fault was
    // reported. This has to be EXPECT, since ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(read, log.lines.find("FAULT") == std::string::npos) << text;
    return log.lines;
}

// Each text read in bulk, whole and a few bytes at a time, gives the events nlohmann gives.
void expectSameAsNlohmann(const std::string& text) {
    const std::string expected = byNlohmann(text);
    // One byte a read cuts every multi-byte character and escape, 3 and 7 put the cuts elsewhere,
    // and the last step is larger than these texts and so hands them over whole.
    for (const std::size_t step : {std::size_t(1), std::size_t(3), std::size_t(7), std::size_t(1) << 20})
        ASSERT_EQ(inBulk(text, step), expected) << "text: " << text << "\nread " << step << " bytes at a time";
}

TEST(JsonBulkScanner, ReadsAsNlohmannReads) {
    // No outcome is written beside a text, because nlohmann decides it. The two entries built with
    // a length contain a zero byte, at which a plain literal would be cut short.
    const std::vector<std::string> texts = {
        // Documents and values of every kind.
        R"({"wares":[{"wareID":"a1","price":12500,"count":-3,"weight":2.5,"sold":true,"gone":false,"note":null}]})",
        R"({"bills":[{"billId":"ب-۱۲","lines":[{"wareName":"چای سبز","unit":"کیلو"}],"payments":[]}],"notes":{}})",
        "  \t\r\n{ \"a\" : [ 1 , 2 ] , \"b\" : { } }  \n",
        "[]", "{}", "\"alone\"", "0", "-0", "7", "null", "true", "false", "[[[[]]]]", "[{},{},[]]",
        // Numbers at their types' edges, and reals.
        "[18446744073709551615,18446744073709551616,9223372036854775807,-9223372036854775808,-9223372036854775809]",
        "[0.5,-0.0,1e3,1E-3,2.5e+10,1e400,-1e400,1e-400,123456789012345678901234567890,3.141592653589793238]",
        // Escapes, surrogates, and UTF-8 of every length.
        R"(["\"\\\/\b\f\n\r\t","\u0041\u00e9\u0628\uD83D\uDE00","\u0000x","é", "𝄞 ‌ ب"])",
        "\xEF\xBB\xBF{\"with\":\"a byte-order mark\"}",
        // What nlohmann refuses.
        "", "   ", "{", "}", "[1,]", "[,1]", "{\"a\":1,}", "{,}", "{\"a\" 1}", "{\"a\":}", "{1:2}", "[1 2]", "[01]",
        "[-]", "[1.]", "[.5]", "[1e]", "[1e+]", "[+1]", "[tru]", "[nul]", "[True]", "[\"open", "[\"a\"]x", "{} {}",
        "[\"\\x\"]", "[\"\\u12\"]", "[\"\\uD800\"]", "[\"\\uD800\\u0041\"]", "[\"\\uDC00\"]", "[\"tab\there\"]",
        "[\"\x80\"]", "[\"\xC0\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xE2\x82\"]",
        "\xEF\xBB{}", "{}\xEF\xBB\xBF", std::string("[1]\0", 4), std::string("[\"a\0\"]", 6), "[NaN]", "[Infinity]", "[\"a\" : 1]", "{\"a\":1 \"b\":2}",
    };
    for (const auto& text : texts) expectSameAsNlohmann(text);
}

TEST(JsonBulkScanner, ReadsDamagedDocumentsAsNlohmannReads) {
    // A document with every token kind, damaged a byte at a time: each
    // damage is read alike, or refused alike.
    const std::string document =
        R"({"bills":[{"billId":"ب-۱۲","total":-12500.75,"count":3,"paid":true,"lines":[{"wareName":"چای \"سبز\"",)"
        R"("unit":"\u06A9\u06CC\u0644\u0648","price":1e3}],"note":null,"tags":["a","\uD83D\uDE00"]}],"notes":[]})";
    // The fixed seed, with plain remainders in place of a library distribution, repeats the same
    // damage on every run.
    std::mt19937 random(71);
    const std::string bytes = std::string("{}[]:,\"\\-+.0123456789eEtrufalsn \t\x80\xC3\xA9\xFF\x01u");
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = document;
        for (int hits = 1 + int(random() % 3); hits > 0; --hits) {
            // Drawn anew for each hit, because the one before may have changed the length. At most
            // three bytes are ever removed, so the text cannot become empty and the remainder is
            // defined.
            const std::size_t at = random() % damaged.size();
            switch (random() % 3) {
            case 0: damaged[at] = bytes[random() % bytes.size()]; break;
            case 1: damaged.erase(at, 1); break;
            default: damaged.insert(at, 1, bytes[random() % bytes.size()]); break;
            }
        }
        expectSameAsNlohmann(damaged);
        // A failed ASSERT in the helper returns only from the helper, so the loop has to stop
        // itself or it would go on through the remaining rounds.
        if (HasFatalFailure()) return;
    }
}

TEST(JsonBulkScanner, HoldsNoMoreThanItsBounds) {
    // Small limits, so that short texts can reach them.
    const JsonBulkScanner::Bounds bounds{.textBytes = 1000, .numberBytes = 20, .runBytes = 100};
    const auto read = [&](const std::string& text) {
        EventLog log;
        MemoryText memory(text);
        parseJsonInBulk(memory, log, bounds);
        return log.lines;
    };
    // A text too long comes cut a byte past the bound, escapes and all, and what follows it still reads.
    const std::string longText = "{\"a\":\"" + std::string(5000, 'x') + "\\\"" + std::string(5000, 'y') + "\",\"b\":1}";
    // The one extra byte lets a receiver tell a text that was too long from one of exactly 1000
    // bytes, which the next check expects whole.
    EXPECT_EQ(read(longText), "{\nkey a\ntext " + std::string(1001, 'x') + "\nkey b\nunsigned 1\n}\n");
    EXPECT_EQ(read("[\"" + std::string(1000, 'x') + "\"]"), "[\ntext " + std::string(1000, 'x') + "\n]\n");
    // Numbers and runs with no text between stop at their bounds.
    EXPECT_EQ(read("[12345678901234567890]"), "[\nunsigned 12345678901234567890\n]\n");
    EXPECT_EQ(read("[" + std::string(21, '7') + "]"), "[\nFAULT\n");
    // The limit counts the fraction as well: this number is 32 characters long, though its value
    // would fit a double.
    EXPECT_EQ(read("[0." + std::string(30, '1') + "]"), "[\nFAULT\n");
    // "[null" and eighteen times ",null" make 95 bytes. The ending with a text brings the input to
    // 100 and passes; the ending ",null]" makes 101 bytes without any text and is refused.
    std::string nulls = "[null";
    for (int i = 0; i < 18; ++i) nulls += ",null";
    EXPECT_EQ(read(nulls + ",\"a\"]").find("FAULT"), std::string::npos);
    EXPECT_NE(read(nulls + ",null]").find("FAULT"), std::string::npos);
    // White space counts toward the run too.
    EXPECT_NE(read("[" + std::string(200, ' ') + "]").find("FAULT"), std::string::npos);
}

}  // namespace
