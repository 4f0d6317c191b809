#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace bills {

// Searches compare texts lower-cased and without blanks (U+0020). Folding is
// done on the stored UTF-8 directly: ASCII and the Arabic script, which has
// no letter case, take a fast path, and only other texts go through Qt's
// case mapping, so a list of 100,000 names folds in a few milliseconds.
std::string foldForSearch(std::string_view text);
// Appends the folded text: a name and a last name fold into one text this way.
void appendFoldedForSearch(std::string& out, std::string_view text);
std::string foldForSearch(const QString& text);

// Orders UTF-8 texts as their UTF-16 code units would order.
bool utf16Less(std::string_view a, std::string_view b);

}  // namespace bills
