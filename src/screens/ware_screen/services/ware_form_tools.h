#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>

#include "model/ware.h"
#include "prepared_wares.h"

namespace ware {

// The nine texts of the ware editor.
struct WareFormTexts {
    QString name, serial, cost, sale, sale2, sale3, quantity, description, discount;
    friend bool operator==(const WareFormTexts&, const WareFormTexts&) = default;
};

// Everything the editor saves besides the pictures.
struct WareForm {
    WareFormTexts texts;
    std::string unit = "piece";
    std::string group;
    QStringList tags;
    int64_t saleIndex = 0;
    std::optional<double> warningQuantity;
};

// The number fields, as their errors are keyed.
namespace WareField {
inline const QString cost = QStringLiteral("cost");
inline const QString sale = QStringLiteral("sale");
inline const QString sale2 = QStringLiteral("sale2");
inline const QString sale3 = QStringLiteral("sale3");
inline const QString quantity = QStringLiteral("quantity");
inline const QString discount = QStringLiteral("discount");
}  // namespace WareField

using FieldErrors = QMap<QString, QString>;

// The rules of the ware editor that need no widgets.
class WareFormTools {
public:
    // Decimals a price shows in a currency: none for the rial and toman.
    static int currencyDecimals(const QString& currencyCode);
    // A price grouped by thousands with the currency's decimals, Persian digits.
    static QString priceText(const model::Number& price, int decimals);

    // The form filled from a stored ware.
    static WareFormTexts textsOf(const model::Ware& ware, int decimals);

    // The ware to store, or the errors of the number fields whose text holds
    // no number (nothing is built then). A change starts from `stored` (the
    // ware as it is stored now), so fields the editor does not edit keep what
    // they hold; a number field whose text is still the one it was filled
    // with (`filled`) keeps the stored number, fraction and all. Pictures are
    // left to the caller.
    static std::variant<model::Ware, FieldErrors> buildWare(const WareForm& form, const model::Ware* stored,
                                                            const WareFormTexts& filled, model::DateTime now,
                                                            const std::string& newId);

    // What the final price bar shows: the chosen sale price less the
    // discount, "0" while that price is empty or either text is no number.
    static QString finalPriceText(const WareFormTexts& texts, int64_t saleIndex);

    // Whether another stored ware has exactly this name (serial): the ware
    // being changed, whose own name it is, does not count.
    static bool nameExists(const QString& text, const model::Ware* own, const WareList& wares);
    static bool serialExists(const QString& text, const model::Ware* own, const WareList& wares);
};

}  // namespace ware
