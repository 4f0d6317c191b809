/*
 * Turns a stored ware into editor texts and the edited texts back into a ware. The texts made by
 * textsOf come back to buildWare as `filled`, which lets it tell an untouched number field from a
 * retyped one. buildWare runs the number fields through one FieldReader, which gathers errors in a
 * shared map, and assembles the ware if that map stays empty. finalPriceText and the duplicate
 * checks read the form's texts as they stand and store nothing.
 */
#include "ware_form_tools.h"

#include <QLocale>
#include <cmath>

#include "app/l10n/app_localizations.h"
#include "common/number_format.h"
#include "common/persian_digits.h"
#include "ware_numbers.h"

namespace ware {

namespace {

const QString& priceOf(const WareFormTexts& texts, int64_t saleIndex) {
    if (saleIndex == 0) return texts.sale;
    return saleIndex == 1 ? texts.sale2 : texts.sale3;
}

// A typed number keeps its kind: whole when it is typed without a point.
std::optional<model::Number> typedNumber(const QString& text) {
    const auto value = readNumber(text);
    if (!value) return std::nullopt;
    const bool point = text.contains(QLatin1Char('.')) || text.contains(QChar(0x066B));
    // Below 9e15 a double holds whole numbers exactly, so the cast loses nothing. "12" gives the
    // whole 12, "12.0" the real 12.0.
    if (!point && std::abs(*value) < 9e15 && *value == std::floor(*value)) return model::Number(int64_t(*value));
    return model::Number(*value);
}

// Reads one number field: the stored number while the text is as filled,
// the empty value for an empty text, else what is typed; an error otherwise.
class FieldReader {
public:
    explicit FieldReader(FieldErrors& errors) : errors_(errors) {}

    // Returns nothing only after entering an error for the field. A negative number is returned as
    // well as reported, so the errors must be checked before the result is used.
    std::optional<model::Number> read(const QString& field, const QString& text, const QString& filled,
                                      const std::optional<model::Number>& storedValue, model::Number empty) {
        // Must come first, because the filled text may be rounded: a stored 12.346 shown with two
        // decimals reads 12.35 and would be saved as that.
        if (storedValue && text == filled) return storedValue;
        if (text.trimmed().isEmpty()) return empty;
        const auto number = typedNumber(text);
        if (!number) errors_.insert(field, app::AppLocalizations::current().notANumber());
        // No number of a ware's form goes below zero: prices, stock and discount.
        else if (number->toDouble() < 0) errors_.insert(field, app::AppLocalizations::current().negativeNumber());
        return number;
    }

private:
    FieldErrors& errors_;
};

template <class Field>
bool existsOther(const QString& text, const model::Ware* own, const Field model::Ware::*field, const WareList& wares) {
    if (text.isEmpty()) return false;
    const std::string wanted = text.toStdString();
    // Keeping the ware's own text ends the search here, even if another ware holds the same one.
    if (own && own->*field == wanted) return false;
    for (const auto& ware : wares)
        if ((*ware).*field == wanted) return true;
    return false;
}

}  // namespace

int WareFormTools::currencyDecimals(const QString& currencyCode) {
    // Upper-cased so that "irr" matches too; an unknown or empty code gets two decimals.
    const QString code = currencyCode.toUpper();
    return code == QLatin1String("IRR") || code == QLatin1String("IRT") ? 0 : 2;
}

QString WareFormTools::priceText(const model::Number& price, int decimals) {
    // A whole 1200 shows no decimals in any currency, while the real 1234.5 with two decimals
    // becomes 1,234.50 before its digits turn Persian.
    if (decimals == 0 || price.isWhole()) return common::addSeparator(price.toDouble());
    const QString grouped = QLocale(QLocale::English).toString(price.toDouble(), 'f', decimals);
    return common::toPersianDigits(grouped);
}

// An absent number gives an empty text, which buildWare later saves as that field's default, not
// as absent.
WareFormTexts WareFormTools::textsOf(const model::Ware& ware, int decimals) {
    const auto price = [&](const std::optional<model::Number>& value) {
        return value ? priceText(*value, decimals) : QString();
    };
    return {
        .name = QString::fromStdString(ware.wareName.value_or("")),
        .serial = QString::fromStdString(ware.serial.value_or("")),
        .cost = price(ware.cost),
        .sale = price(ware.sale),
        .sale2 = price(ware.sale2),
        .sale3 = price(ware.sale3),
        .quantity = ware.quantity ? plainNumberText(*ware.quantity) : QString(),
        .description = QString::fromStdString(ware.description.value_or("")),
        .discount = ware.discount ? plainNumberText(model::Number(*ware.discount)) : QString(),
    };
}

std::variant<model::Ware, FieldErrors> WareFormTools::buildWare(const WareForm& form, const model::Ware* stored,
                                                                const WareFormTexts& filled, model::DateTime now,
                                                                const std::string& newId) {
    FieldErrors errors;
    FieldReader reader(errors);
    const auto& t = form.texts;
    const auto of = [&](model::Packed<model::Number> model::Ware::*member) -> std::optional<model::Number> {
        return stored ? (*stored).*member : std::nullopt;
    };
    const auto cost = reader.read(WareField::cost, t.cost, filled.cost, of(&model::Ware::cost), 0);
    const auto sale = reader.read(WareField::sale, t.sale, filled.sale, of(&model::Ware::sale), 0);
    const auto sale2 = reader.read(WareField::sale2, t.sale2, filled.sale2, of(&model::Ware::sale2), 0);
    const auto sale3 = reader.read(WareField::sale3, t.sale3, filled.sale3, of(&model::Ware::sale3), 0);
    // An emptied quantity is saved as 1000, where the other number fields fall back to 0.
    const auto quantity = reader.read(WareField::quantity, t.quantity, filled.quantity, of(&model::Ware::quantity), 1000);
    const std::optional<model::Number> storedDiscount =
        stored && stored->discount ? std::optional(model::Number(*stored->discount)) : std::nullopt;
    const auto discount = reader.read(WareField::discount, t.discount, filled.discount, storedDiscount, 0.0);
    // Checked after all the reads, so every bad field is reported at once. Past this point each
    // result holds a value, which the dereference of the discount below relies on.
    if (!errors.isEmpty()) return errors;

    model::Ware ware = stored ? *stored : model::Ware{};
    ware.wareName = t.name.toStdString();
    ware.unit = form.unit;
    ware.category = form.group;
    ware.description = t.description.toStdString();
    ware.serial = t.serial.toStdString();
    ware.cost = cost;
    ware.sale = sale;
    ware.sale2 = sale2;
    ware.sale3 = sale3;
    ware.quantity = quantity;
    ware.discount = discount->toDouble();
    ware.saleIndex = form.saleIndex;
    ware.warningQuantity = form.warningQuantity;
    // Replaces the stored tags whole; a form without tags leaves an empty list, not an absent one.
    ware.tags = std::vector<std::string>();
    for (const QString& tag : form.tags) ware.tags->push_back(tag.toStdString());
    ware.isChecked = false;
    ware.modifiedDate = now;
    // A change keeps the stored creation date, id and sort index, and ignores newId.
    if (!stored) {
        ware.date = now;
        ware.wareID = newId;
        ware.sortIndex = 0;
    }
    return ware;
}

QString WareFormTools::finalPriceText(const WareFormTexts& texts, int64_t saleIndex) {
    const QString& price = priceOf(texts, saleIndex);
    if (price.trimmed().isEmpty()) return QStringLiteral("0");
    const auto p = readNumber(price);
    const auto d = readNumber(texts.discount);
    if (!p || !d) return QStringLiteral("0");
    // The discount is a percentage: 200000 with 10 gives 200000 - 20000 = 180000.
    return common::addSeparator(*p - *p * *d / 100);
}

bool WareFormTools::nameExists(const QString& text, const model::Ware* own, const WareList& wares) {
    return existsOther(text, own, &model::Ware::wareName, wares);
}

bool WareFormTools::serialExists(const QString& text, const model::Ware* own, const WareList& wares) {
    return existsOther(text, own, &model::Ware::serial, wares);
}

}  // namespace ware
