#include "search_fold.h"

#include <algorithm>

namespace lists {

namespace {

// What a code point folds to; 0 drops it.
char32_t folded(char32_t c) {
    switch (c) {
        case 0x0643: return 0x06A9;                  // ك: ک
        case 0x0649: case 0x064A: return 0x06CC;     // ى ي: ی
        case 0x00A0: case 0x200B: case 0x200C: case 0x200D: case 0x200E: case 0x200F: case 0x2060: case 0xFEFF:
            return 0;
        default: break;
    }
    if (c >= 0x0660 && c <= 0x0669) return U'0' + (c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9) return U'0' + (c - 0x06F0);
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c == U' ' || (c >= 0x09 && c <= 0x0D) ? 0 : c;
    if (QChar::isSpace(c)) return 0;
    return c;
}

// Code points without letter case that shop names are mostly written in:
// the Arabic blocks, general punctuation (the joiners and marks between
// Persian letters among it) and the no-break space.
bool caseless(char32_t c) {
    return c == 0x00A0 || (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x2000 && c <= 0x206F) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// The length and code point of a caseless two- or three-byte sequence, or
// of an ASCII byte, at `i`; 0 length for anything else, which the slow path
// takes.
std::size_t caselessAt(std::string_view s, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    const auto continues = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0 && continues(i + 1)) {
        c = char32_t(lead & 0x1F) << 6 | (byte(i + 1) & 0x3F);
        return c >= 0x80 && caseless(c) ? 2 : 0;
    }
    if ((lead & 0xF0) == 0xE0 && continues(i + 1) && continues(i + 2)) {
        c = char32_t(lead & 0x0F) << 12 | char32_t(byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
        return c >= 0x800 && caseless(c) ? 3 : 0;
    }
    return 0;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// Folds on the bytes while every code point is caseless; false, with `out`
// as it came, at the first that is not.
template <class Out, class Append>
bool foldCaseless(Out& out, std::string_view text, Append append) {
    const std::size_t start = out.size();
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = caselessAt(text, i, c);
        if (length == 0) {
            out.resize(start);
            return false;
        }
        if (const char32_t f = folded(c)) append(out, f);
        i += length;
    }
    return true;
}

void appendUtf16(std::u16string& out, char32_t c) { out.push_back(char16_t(c)); }

}  // namespace

QString searchKey(QStringView text) {
    const QString lower = text.toString().toLower();
    QString out;
    out.reserve(lower.size());
    for (const QChar ch : lower)
        // Surrogates fold to themselves: no code point beyond U+FFFF folds.
        if (const char32_t f = folded(ch.unicode())) out.append(QChar(char16_t(f)));
    return out;
}

void appendFoldedForSearch(std::string& out, std::string_view text) {
    if (!foldCaseless(out, text, appendUtf8))
        out += searchKey(QString::fromUtf8(text.data(), qsizetype(text.size()))).toStdString();
}

std::string foldForSearch(std::string_view text) {
    std::string out;
    appendFoldedForSearch(out, text);
    return out;
}

std::string foldForSearch(const QString& text) { return searchKey(text).toStdString(); }

void appendSearchKey(std::u16string& out, std::string_view text) {
    if (foldCaseless(out, text, appendUtf16)) return;
    const QString key = searchKey(QString::fromUtf8(text.data(), qsizetype(text.size())));
    out.append(reinterpret_cast<const char16_t*>(key.utf16()), std::size_t(key.size()));
}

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

}  // namespace lists
