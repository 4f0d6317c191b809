#include "search_fold.h"

#include <algorithm>

namespace bills {

namespace {

// Code points without letter case that shop names are mostly written in:
// the Arabic blocks and the joiners and marks between Persian letters.
bool caseless(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x200C && c <= 0x200F) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// The length and code point of a two- or three-byte sequence at `i`; 0
// length for anything else, which the slow path takes.
std::size_t sequence(std::string_view s, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    const auto continues = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
    if ((lead & 0xE0) == 0xC0 && continues(i + 1)) {
        c = char32_t(lead & 0x1F) << 6 | (byte(i + 1) & 0x3F);
        return 2;
    }
    if ((lead & 0xF0) == 0xE0 && continues(i + 1) && continues(i + 2)) {
        c = char32_t(lead & 0x0F) << 12 | char32_t(byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
        return 3;
    }
    return 0;
}

void appendFoldedSlowly(std::string& out, std::string_view text) {
    out += QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().remove(QLatin1Char(' ')).toStdString();
}

}  // namespace

std::string foldForSearch(std::string_view text) {
    std::string out;
    appendFoldedForSearch(out, text);
    return out;
}

void appendFoldedForSearch(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    for (std::size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (static_cast<unsigned char>(ch) < 0x80) {
            if (ch != ' ') out.push_back(ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch);
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = sequence(text, i, c);
        if (length == 0 || !caseless(c)) {
            out.resize(start);
            appendFoldedSlowly(out, text);
            return;
        }
        out.append(text.substr(i, length));
        i += length;
    }
}

std::string foldForSearch(const QString& text) { return foldForSearch(std::string_view(text.toStdString())); }

bool utf16Less(std::string_view a, std::string_view b) {
    // UTF-8 bytes order as code points do. UTF-16 puts the code points above
    // U+FFFF (lead bytes F0 to F4) before U+E000 to U+FFFF (lead bytes EE and
    // EF), so those two lead bytes are moved past them; no UTF-8 byte is FE or FF.
    const auto rank = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0xEE || b == 0xEF ? unsigned(b) + 0x10 : unsigned(b);
    };
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (y == b.end()) return false;
    return x == a.end() || rank(*x) < rank(*y);
}

}  // namespace bills
