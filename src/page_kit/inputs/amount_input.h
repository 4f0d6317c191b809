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
// decimals after a ".". Blanks and grouping marks that were typed or pasted
// are dropped and leading zeros go. The cursor keeps its place among the
// digits however the grouping moves. A text with anything else in it (a
// letter, a sign) is no amount: it stays as typed, for amountError to name.
// None when the edit must be refused: a second decimal mark, a decimal mark
// where no decimals are allowed, or more decimals than allowed.
std::optional<EditedText> formatAmount(QStringView edited, int cursor, int decimalDigits);

// Why a price field's text is no amount (not a number, or below zero);
// none for an amount or an empty text.
std::optional<QString> amountError(QStringView text);

}  // namespace widgets
