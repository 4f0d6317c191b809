#pragma once

#include <QString>
#include <QStringView>

namespace widgets {

// The bounds and the step of a number entry with up and down buttons.
struct CounterRange {
    double step = 1;
    double minValue = 0;
    double maxValue = 100;
    bool isDecimal = false;
};

// The rules of the counter field: how its text is read, stepped, settled
// and written back. A text that holds no number counts as the minimum.
namespace CounterTools {

// Whether the text is blank or holds a finite number.
bool holdsNumber(QStringView text);

// The text read as a number (Persian, Arabic-Indic or ASCII digits), or the
// minimum when it holds none.
double readValue(QStringView text, const CounterRange& range);

// One step up: the maximum once within one step of it.
QString stepUp(QStringView text, const CounterRange& range);
// One step down: the minimum once within one step of it.
QString stepDown(QStringView text, const CounterRange& range);
// The text rewritten when the user taps elsewhere: the value in its own
// form, or the nearer bound when it lies outside them. A text that holds no
// number stays as typed, for the field and its form to name.
QString settle(QStringView text, const CounterRange& range);

// A stepped value: rounded to two decimals for a decimal entry, without
// trailing zeros (1.5, 3), else the whole number cut toward zero (2).
QString steppedText(double value, bool isDecimal);
// A typed value rewritten: the shortest decimal form for a decimal entry,
// else the whole number cut toward zero.
QString valueText(double value, bool isDecimal);
// A bound put into the text: its shortest decimal form, with no point when
// it is whole (100, 0.5, 0.01).
QString boundText(double bound);

// A text an owner puts into the entry, as it is shown: a whole value written
// with a point ("5.0") shows without it (5); anything else stays as given.
QString ownerText(QStringView text);

}  // namespace CounterTools

}  // namespace widgets
