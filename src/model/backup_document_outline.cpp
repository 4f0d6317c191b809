#include "backup_document_outline.h"

#include <array>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace model {

namespace {

// Longer keys are kept cut short: no key a reader asks for is this long.
constexpr std::size_t kKeptKeyBytes = 64;

// The most keys of the document's own object an outline keeps.
constexpr std::size_t kMaxEntries = 1024;

// The bytes that matter inside a value of the document: quotes and brackets.
constexpr std::array<bool, 256> kInsideValue = [] {
    std::array<bool, 256> marks{};
    for (const unsigned char c : {'"', '[', ']', '{', '}'}) marks[c] = true;
    return marks;
}();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The bytes of one block of 64 that a pass inside a value looks at, a bit each.
struct BlockMarks {
    std::uint64_t quotes = 0, escapes = 0, opening = 0, closing = 0;
};

#if defined(__SSE2__) || defined(_M_X64)
BlockMarks marksOf(const char* block) {
    BlockMarks m;
    const __m128i quote = _mm_set1_epi8('"'), escape = _mm_set1_epi8('\\');
    // '[' and '{', ']' and '}' differ only in the bit 0x20.
    const __m128i lower = _mm_set1_epi8(0x20), open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
        const __m128i folded = _mm_or_si128(v, lower);
        const auto bits = [&](__m128i eq) { return std::uint64_t(std::uint32_t(_mm_movemask_epi8(eq))) << (16 * i); };
        m.quotes |= bits(_mm_cmpeq_epi8(v, quote));
        m.escapes |= bits(_mm_cmpeq_epi8(v, escape));
        m.opening |= bits(_mm_cmpeq_epi8(folded, open));
        m.closing |= bits(_mm_cmpeq_epi8(folded, close));
    }
    return m;
}
#else
BlockMarks marksOf(const char* block) {
    BlockMarks m;
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        const char c = block[i];
        if (c == '"') m.quotes |= bit;
        if (c == '\\') m.escapes |= bit;
        if (c == '[' || c == '{') m.opening |= bit;
        if (c == ']' || c == '}') m.closing |= bit;
    }
    return m;
}
#endif

// The bits set, without asking for an instruction the build may not target.
std::uint64_t bitsSet(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return (x * 0x0101010101010101ULL) >> 56;
}

// Each bit set where an odd number of bits at or below it are set: inside a text, given its quotes.
std::uint64_t prefixXor(std::uint64_t x) {
    for (int shift = 1; shift < 64; shift *= 2) x ^= x << shift;
    return x;
}

}  // namespace

bool DocumentOutline::passBlock(const char* block, bool cutDue) {
    const BlockMarks m = marksOf(block);
    // An escape needs the byte-wise pass, which knows what it escapes.
    if (m.escapes) return false;
    const std::uint64_t inside = prefixXor(m.quotes) ^ (inText_ ? ~std::uint64_t(0) : 0);
    const std::uint64_t opening = m.opening & ~inside, closing = m.closing & ~inside;
    const std::uint64_t opened = bitsSet(opening), closed = bitsSet(closing);
    // A block that may close the value of a document key is read byte by
    // byte, and so, once a cut is due, is one that may close a list's
    // element: the comma after it may be the cut.
    if (depth_ < closed + (cutDue ? 3 : 2)) return false;
    depth_ = depth_ + opened - closed;
    if (bitsSet(m.quotes) % 2) inText_ = !inText_;
    return true;
}

void DocumentOutline::feed(std::string_view bytes) {
    const char* const first = bytes.data();
    const char* const last = first + bytes.size();
    const char* p = first;
    while (p < last && !broken_) {
        const bool cutDue = at_ + std::uint64_t(p - first) >= nextCut_;
        if (depth_ >= 2 && !(cutDue && depth_ == 2) && !escaped_ && last - p >= 64 && passBlock(p, cutDue)) {
            p += 64;
            continue;
        }
        p = scan(p, std::min(last, p + 64), at_ + std::uint64_t(p - first));
    }
    at_ += bytes.size();
}

// Byte by byte from `from` (at offset `at`) up to `to`; where it stopped.
const char* DocumentOutline::scan(const char* from, const char* to, std::uint64_t at) {
    const auto offset = [&](const char* p) { return at + std::uint64_t(p - from); };
    const auto keep = [&](const char* begin, const char* end) {
        if (!inKey_) return;
        std::string& key = entries_.back().key;
        key.append(begin, std::min<std::size_t>(std::size_t(end - begin), kKeptKeyBytes - std::min(kKeptKeyBytes, key.size())));
    };
    const char* p = from;
    while (p < to && !broken_) {
        if (escaped_) {
            escaped_ = false;
            keep(p, p + 1);
            ++p;
            continue;
        }
        if (inText_) {
            const auto* quote = static_cast<const char*>(std::memchr(p, '"', std::size_t(to - p)));
            const char* stop = quote ? quote : to;
            if (const auto* escape = static_cast<const char*>(std::memchr(p, '\\', std::size_t(stop - p)))) {
                keep(p, escape + 1);
                escaped_ = true;
                p = escape + 1;
                continue;
            }
            keep(p, stop);
            if (!quote) return to;
            inText_ = false;
            if (inKey_) {
                inKey_ = false;
                expect_ = Expect::colon;
            } else if (depth_ == 1) {
                entries_.back().end = offset(quote) + 1;
                expect_ = Expect::separator;
            }
            p = quote + 1;
            continue;
        }
        if (depth_ >= 2) {
            const bool cutting = depth_ == 2 && offset(p) >= nextCut_;
            while (p < to && !kInsideValue[static_cast<unsigned char>(*p)] && !(cutting && *p == ',')) ++p;
            if (p == to) return to;
            if (*p == ',') {
                if (entries_.back().list) entries_.back().cuts.push_back(offset(p));
                nextCut_ = offset(p) + kCutBytes;
                ++p;
                continue;
            }
        }
        if (!inScalar_ && isSpace(*p)) {
            // Blanks between the document's own keys and values go by in a run.
            while (p < to && isSpace(*p)) ++p;
            continue;
        }
        if (inScalar_) {
            if (!isSpace(*p) && *p != ',' && *p != '}') {
                ++p;
                continue;
            }
            inScalar_ = false;
            entries_.back().end = offset(p);
        }
        structural(*p, offset(p));
        ++p;
    }
    return p < to ? to : p;
}

// One byte outside any text and outside a number or literal under a document key.
void DocumentOutline::structural(char c, std::uint64_t at) {
    if (isSpace(c)) return;
    if (depth_ == 1 && expect_ == Expect::value) {
        entries_.back().begin = at;
        entries_.back().list = c == '[';
        nextCut_ = at + kCutBytes;
        expect_ = Expect::separator;
        if (c == '"') {
            inText_ = true;
        } else if (c == '[' || c == '{') {
            ++depth_;
        } else {
            inScalar_ = true;
        }
        return;
    }
    switch (c) {
    case '"':
        if (depth_ == 0 || (depth_ == 1 && expect_ != Expect::key)) return fail();
        if (depth_ == 1) {
            // A backup document has a handful of keys: a text of millions is no document to outline.
            if (entries_.size() >= kMaxEntries) return fail();
            entries_.push_back({});
            inKey_ = true;
        }
        inText_ = true;
        return;
    case '{':
    case '[':
        if (depth_ == 1 || (depth_ == 0 && (expect_ != Expect::document || c != '{'))) return fail();
        if (depth_ == 0) expect_ = Expect::key;
        ++depth_;
        return;
    case '}':
    case ']':
        if (depth_ == 0) return fail();
        if (depth_ == 1) {
            if (c != '}' || (expect_ != Expect::separator && !(expect_ == Expect::key && entries_.empty())))
                return fail();
            expect_ = Expect::end;
        }
        if (depth_ == 2) entries_.back().end = at + 1;
        --depth_;
        return;
    case ':':
    case ',':
        if (depth_ == 0 || (depth_ == 1 && expect_ != (c == ':' ? Expect::colon : Expect::separator))) return fail();
        if (depth_ == 1) expect_ = c == ':' ? Expect::value : Expect::key;
        return;
    default:
        if (depth_ <= 1) fail();
        return;
    }
}

std::optional<std::vector<OutlineEntry>> DocumentOutline::entries() const {
    if (broken_ || inText_ || expect_ != Expect::end) return std::nullopt;
    return entries_;
}

std::optional<OutlineEntry> DocumentOutline::list(const std::vector<OutlineEntry>& entries, std::string_view key) {
    std::optional<OutlineEntry> found;
    for (const auto& entry : entries) {
        if (entry.key != key) continue;
        if (found) return std::nullopt;
        found = entry;
    }
    if (found && !found->list) return std::nullopt;
    return found;
}

}  // namespace model
