#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>

#include "common/screen_type.h"

namespace app {

enum class TextFormatter { normal, number, price };         // input kind of a text field
enum class BorderType { outline, rectangle };               // border of a text field
enum class BillType { cost, sale };                         // purchase or sale bill
enum class LedgerType { customer, supplier };               // counter-party of a book account
enum class OrientationType { portrait, landscape };         // page orientation of printed documents
enum class SnackType { normal, success, warning, error };   // kind and colour of a message bar
using common::ScreenType;                                   // layout class of the window width
enum class CurrencyFormat { symbolOnly, nameAndSymbol };    // form of a currency label

// The name of an enumeration and of its values in declaration order. The value
// names of BillType and LedgerType are what bills and book accounts store.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<TextFormatter> {
    static constexpr const char* type = "TextFormatter";
    static constexpr std::array values{"normal", "number", "price"};
};
template <>
struct EnumNames<BorderType> {
    static constexpr const char* type = "BorderType";
    static constexpr std::array values{"outline", "rectangle"};
};
template <>
struct EnumNames<BillType> {
    static constexpr const char* type = "BillType";
    static constexpr std::array values{"cost", "sale"};
};
template <>
struct EnumNames<LedgerType> {
    static constexpr const char* type = "LedgerType";
    static constexpr std::array values{"customer", "supplier"};
};
template <>
struct EnumNames<OrientationType> {
    static constexpr const char* type = "OrientationType";
    static constexpr std::array values{"portrait", "landscape"};
};
template <>
struct EnumNames<SnackType> {
    static constexpr const char* type = "SnackType";
    static constexpr std::array values{"normal", "success", "warning", "error"};
};
template <>
struct EnumNames<ScreenType> {
    static constexpr const char* type = "ScreenType";
    static constexpr std::array values{"mobile", "tablet", "desktop"};
};
template <>
struct EnumNames<CurrencyFormat> {
    static constexpr const char* type = "CurrencyFormat";
    static constexpr std::array values{"symbolOnly", "nameAndSymbol"};
};

// "sale" for BillType::sale.
template <typename E>
QString enumName(E value) {
    return QLatin1String(EnumNames<E>::values[static_cast<std::size_t>(value)]);
}

// "BillType.sale" for BillType::sale.
template <typename E>
QString enumText(E value) {
    return QString::fromLatin1(EnumNames<E>::type) + u'.' + enumName(value);
}

// All value names in declaration order: ["cost", "sale"] for BillType.
template <typename E>
QStringList namesList() {
    QStringList names;
    for (const char* name : EnumNames<E>::values) names << QLatin1String(name);
    return names;
}

// The value of a stored name; none for a name the enumeration lacks.
template <typename E>
std::optional<E> enumFromName(QStringView name) {
    const auto& values = EnumNames<E>::values;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (name == QLatin1String(values[i])) return static_cast<E>(i);
    return std::nullopt;
}

// Print settings store the orientation as its Persian label: "عمودی" or "افقی".
QString orientationLabel(OrientationType orientation);

// Documents are portrait exactly when the stored label is "عمودی".
OrientationType orientationFromLabel(QStringView label);

}  // namespace app
