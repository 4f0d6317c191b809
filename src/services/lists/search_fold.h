#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace lists {

// Every search of a list, picker or suggestion field compares texts in one
// folded form, so that text typed on a Persian or an Arabic keyboard finds
// the same records:
//  - lower case;
//  - no white space, and no half-space (U+200C) or other zero-width joiner or
//    mark that Persian writes between the parts of one word, so "میز تحریر"
//    and "میز‌تحریر" are one text;
//  - the Arabic yeh and kaf (ي ى, ك) as the Persian ی and ک;
//  - Persian (U+06F0..9) and Arabic-Indic (U+0660..9) digits as ASCII digits.
// A folded text holds no blank, so a blank can join folded fields without a
// match straddling two of them.

// The folded form of UTF-8 text, in UTF-8. ASCII and the Arabic script, which
// has no letter case, are folded on the bytes; only other texts go through
// Qt's case mapping, so a list of 100,000 names folds in a few milliseconds.
std::string foldForSearch(std::string_view text);
std::string foldForSearch(const QString& text);
// Appends the folded text: a name and a last name fold into one text this way.
void appendFoldedForSearch(std::string& out, std::string_view text);

// The same fold, in UTF-16: for lists that keep their texts as QStrings.
QString searchKey(QStringView text);
void appendSearchKey(std::u16string& out, std::string_view text);

// Orders UTF-8 texts as their UTF-16 code units would order.
bool utf16Less(std::string_view a, std::string_view b);

}  // namespace lists
