#include "backup_document_outline.h"

#include <array>
#include <cstring>

namespace model {

namespace {

// Longer keys are kept cut short: no key a reader asks for is this long.
constexpr std::size_t kKeptKeyBytes = 64;

// The bytes that matter inside a value of the document: quotes and brackets.
constexpr std::array<bool, 256> kInsideValue = [] {
    std::array<bool, 256> marks{};
    for (const unsigned char c : {'"', '[', ']', '{', '}'}) marks[c] = true;
    return marks;
}();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

void DocumentOutline::feed(std::string_view bytes) {
    const char* const first = bytes.data();
    const char* const last = first + bytes.size();
    const auto offset = [&](const char* at) { return at_ + std::uint64_t(at - first); };
    const auto keep = [&](const char* from, const char* to) {
        if (!inKey_) return;
        std::string& key = entries_.back().key;
        key.append(from, std::min<std::size_t>(std::size_t(to - from), kKeptKeyBytes - std::min(kKeptKeyBytes, key.size())));
    };
    const char* p = first;
    while (p < last && !broken_) {
        if (escaped_) {
            escaped_ = false;
            keep(p, p + 1);
            ++p;
            continue;
        }
        if (inText_) {
            const auto* quote = static_cast<const char*>(std::memchr(p, '"', std::size_t(last - p)));
            const char* stop = quote ? quote : last;
            if (const auto* escape = static_cast<const char*>(std::memchr(p, '\\', std::size_t(stop - p)))) {
                keep(p, escape + 1);
                escaped_ = true;
                p = escape + 1;
                continue;
            }
            keep(p, stop);
            if (!quote) break;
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
            while (p < last && !kInsideValue[static_cast<unsigned char>(*p)]) ++p;
            if (p == last) break;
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
    at_ += bytes.size();
}

// One byte outside any text and outside a number or literal under a document key.
void DocumentOutline::structural(char c, std::uint64_t at) {
    if (isSpace(c)) return;
    if (depth_ == 1 && expect_ == Expect::value) {
        entries_.back().begin = at;
        entries_.back().list = c == '[';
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
