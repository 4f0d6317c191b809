/*
 * Reads the text of a number entry and works out the text that a step, a tap elsewhere or an owner
 * should put there. Text is parsed to a double first, falling back to the minimum; the value is
 * then compared with the bounds and written back. Nothing is stored between calls: the caller
 * passes the text and the range each time and puts the result in place itself.
 */
#include "counter_tools.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

#include "common/number_format.h"

namespace widgets::CounterTools {

namespace {

// Sums of decimal steps land a hair below the whole number they mean
// (2.7 + 0.3 is 2.9999999999999996); cutting toward zero must not lose it.
double cutTowardZero(double value) {
    const double cut = std::trunc(value + std::copysign(1e-9, value));
    return cut + 0.0;  // no "-0"
}

QString shortestFixed(double value) {
    char buffer[400];
    // Adding 0.0 turns a negative zero into plain zero, so "-0" is not written.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed);
    if (error != std::errc()) return QString::number(value, 'f');
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

QString wholeText(double value) { return QString::number(cutTowardZero(value), 'f', 0); }

bool blank(QStringView text) { return text.trimmed().isEmpty(); }

}  // namespace

bool holdsNumber(QStringView text) {
    if (blank(text)) return true;
    try {
        return std::isfinite(common::stringToDouble(text));
    } catch (const common::NumberFormatError&) {
        return false;
    }
}

double readValue(QStringView text, const CounterRange& range) {
    if (blank(text)) return range.minValue;
    try {
        const double value = common::stringToDouble(text);
        return std::isfinite(value) ? value : range.minValue;
    } catch (const common::NumberFormatError&) {
        return range.minValue;
    }
}

QString stepUp(QStringView text, const CounterRange& range) {
    const double value = readValue(text, range);
    // With step 1 and maximum 100, both 99 and 150 give 100, while 98 gives 99.
    if (value >= range.maxValue - range.step) return boundText(range.maxValue);
    return steppedText(value + range.step, range.isDecimal);
}

QString stepDown(QStringView text, const CounterRange& range) {
    const double value = readValue(text, range);
    if (value > range.minValue + range.step) return steppedText(value - range.step, range.isDecimal);
    return boundText(range.minValue);
}

QString settle(QStringView text, const CounterRange& range) {
    // Blank text passes this check and reads as the minimum, so an emptied entry settles to the
    // lower bound.
    if (!holdsNumber(text)) return text.toString();
    const double value = readValue(text, range);
    if (value < range.minValue) return boundText(range.minValue);
    if (value > range.maxValue) return boundText(range.maxValue);
    return valueText(value, range.isDecimal);
}

// For a decimal entry, 0.1 + 0.2 is first written as 0.30, then read back and shown as 0.3.
QString steppedText(double value, bool isDecimal) {
    if (!isDecimal) return wholeText(value);
    // Rounded first, so sums of decimal steps do not show their drift.
    return shortestFixed(QString::number(value, 'f', 2).toDouble());
}

QString valueText(double value, bool isDecimal) { return isDecimal ? boundText(value) : wholeText(value); }

QString boundText(double bound) { return shortestFixed(bound); }

QString ownerText(QStringView text) {
    // Matches ASCII digits only: "5.00" becomes 5, while "5.10" and "5." stay as they are.
    static const QRegularExpression kWholeWithPoint(QStringLiteral("^(-?[0-9]+)\\.0+$"));
    const QRegularExpressionMatch whole = kWholeWithPoint.match(text);
    return whole.hasMatch() ? whole.captured(1) : text.toString();
}

}  // namespace widgets::CounterTools
