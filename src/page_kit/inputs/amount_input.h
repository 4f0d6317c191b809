#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace widgets {

// A field's text after an edit, with where the cursor stands in it.
struct EditedText {
    QString text;
    int cursor = 0;

    bool operator==(const EditedText&) const = default;
};

// Persian and Arabic-Indic digits become ASCII digits and the Arabic decimal
// separator (U+066B) a point, one character for one, so cursor positions hold.
QString normalizeNumberText(QStringView text);

// An amount as it is being typed into a price field: digits of any of the
// three scripts, grouped by thousands with ",", at most `decimalDigits`
// decimals after a ".", no sign and no currency. Anything else that was typed
// or pasted (blanks, grouping marks, words) is dropped and leading zeros go.
// The cursor keeps its place among the digits however the grouping moves.
// None when the edit must be refused: a second decimal mark, a decimal mark
// where no decimals are allowed, or more decimals than allowed.
std::optional<EditedText> formatAmount(QStringView edited, int cursor, int decimalDigits);

}  // namespace widgets
