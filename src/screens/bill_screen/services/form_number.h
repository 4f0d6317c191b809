#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "model/number.h"

namespace bill {

// A number field of a dialog: the text it shows and, while the user has not
// changed it, the exact value behind that text. A price shown rounded (12.5
// as ۱۲) is then written back as stored instead of as shown.
struct FormNumber {
    QString text;
    std::optional<double> kept;  // none once the user edited the text

    static FormNumber showing(double value, QString text) { return {std::move(text), value}; }
    void edit(const QString& typed) { text = typed, kept.reset(); }

    // The value to write: the kept one, else the text read in any digits. An
    // empty text reads as `empty` (none: the field is required). None when
    // the text holds no number.
    std::optional<double> value(std::optional<double> empty) const;
    // The error the field shows for its text, in the interface language, or
    // none when value() has one.
    std::optional<QString> error(std::optional<double> empty) const;
};

// The number to store for `value` in place of `stored`: the stored one when
// equal, and whole when the stored one was and `value` is integral, so that a
// number keeps its kind (whole or real) through an edit.
model::Number sameOr(const std::optional<model::Number>& stored, double value);

// A whole or decimal number as the editors show it in a counter: "3", "1.5".
QString counterText(double value);

}  // namespace bill
