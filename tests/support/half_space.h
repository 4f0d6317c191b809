#pragma once

#include <QRegularExpression>
#include <QStringList>

// The places in a Persian text where the spelling wants a zero-width
// non-joiner (U+200C) and a plain space stands instead: a plural "ها",
// "های", "هایی" after its word, a verb prefix "می"/"نمی" before its verb, and
// a non-joiner with a space beside it. Empty when the text is clean.
inline QStringList halfSpaceFaults(const QString& text) {
    static const QRegularExpression faults(
        QStringLiteral("(?<=\\p{Arabic}) (?:ها|های|هایی)(?![\\p{Arabic}\\x{200C}])"
                       "|(?<![\\p{Arabic}\\x{200C}])ن?می (?=\\p{Arabic})"
                       "|\\x{200C} | \\x{200C}"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (auto it = faults.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        found << text.mid(qMax(0, match.capturedStart() - 8), match.capturedLength() + 16);
    }
    return found;
}
