/*
 * Moves settings between the shop record and the plain values that the pages edit. Each `of` reads
 * a record into such values, and each `applyTo` writes them into the record it is given, leaving
 * it to the caller to save that record. Numbers stay as typed text in between and are parsed only
 * in `applyTo`. A text that gives no number does not stop the rest: the earlier value stays, and a
 * KeptNumber tells the caller which field it was, what was typed and what was kept.
 */
#include "setting_values.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "services/shop_settings.h"

namespace settings {

namespace {

using namespace services::shop_options;

// `none` replaces only a missing field; a stored empty string stays empty.
QString text(const std::optional<std::string>& field, const QString& none = {}) {
    return field ? QString::fromStdString(*field) : none;
}

// An empty text becomes a missing field here, while `stored` below keeps an empty string as a
// value.
std::optional<std::string> textOrNone(const QString& value) {
    return value.isEmpty() ? std::nullopt : std::optional(value.toStdString());
}

std::optional<std::string> stored(const std::optional<QString>& value) {
    return value ? std::optional(value->toStdString()) : std::nullopt;
}

// Puts a typed whole number within bounds into `field`, or keeps the stored
// value and notes it.
void putWhole(std::optional<int64_t>& field, int64_t fallback, const QString& typed, int64_t minimum, int64_t maximum,
              const QString& label, std::vector<KeptNumber>& kept) {
    // A number outside the bounds is moved to the nearer one and counts as taken, so it is not
    // noted.
    if (const auto value = wholeWithin(typed, minimum, maximum)) {
        field = *value;
        return;
    }
    // A field that was missing gets the fallback, so it holds a value after either path. With 70
    // stored and a text that gives no number, 70 stays and is noted beside the text.
    field = field.value_or(fallback);
    kept.push_back({label, typed, double(*field)});
}

}  // namespace

// Rounds to the nearest whole number, then clamps. With bounds of 1 and 100, 72.6 gives 73 and 150
// gives 100; only a text without a number gives none.
std::optional<int64_t> wholeWithin(const QString& typed, int64_t minimum, int64_t maximum) {
    // A blank field is no number here, whatever the parser would make of it.
    if (typed.trimmed().isEmpty()) return std::nullopt;
    const auto number = amountOf(typed);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    // Clamped while still a double: converting a number such as 1e30 to int64_t first would be
    // undefined.
    const double clamped = std::clamp(std::round(*number), double(minimum), double(maximum));
    return int64_t(clamped);
}

// Text that does not parse and values that are infinite or not a number all give none, so callers
// have a single case to handle.
std::optional<double> amountOf(const QString& typed) {
    try {
        const double value = common::stringToDouble(typed);
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const common::NumberFormatError&) {
        return std::nullopt;
    }
}

// Fifteen significant digits hide the rounding noise of a double: 0.30000000000000004 shows as
// 0.3, and 9.0 as 9. From 1e15 on, the text takes the exponent form.
QString amountText(double amount) { return QString::number(amount, 'g', 15); }

GeneralSettings GeneralSettings::of(const model::Shop& shop) {
    GeneralSettings s;
    s.fontFamily = QString::fromStdString(services::optionValue(shop, kFontFamily));
    s.printFont = QString::fromStdString(services::optionValue(shop, kPrintFont));
    s.printerIp = QString::fromStdString(services::optionValue(shop, kPrinterIp));
    s.printerIp2 = QString::fromStdString(services::optionValue(shop, kPrinterIp2));
    s.printer = shop.printer;
    s.printer2 = shop.printer2;
    s.printTemplate = QString::fromStdString(services::optionValue(shop, kPrintTemplate));
    // Kept as text, so that the page can hold whatever is typed until `applyTo` parses it.
    s.qualityText = QString::number(services::optionValue(shop, kImageQuality));
    s.widthText = QString::number(services::optionValue(shop, kMaxImageWidth));
    s.appLanguage = QString::fromStdString(services::optionValue(shop, kAppLanguage));
    // Stays optional, so a record without a direction is told apart from one that stores a
    // direction.
    s.textDirection = shop.textDirection ? std::optional(text(shop.textDirection)) : std::nullopt;
    return s;
}

std::vector<KeptNumber> GeneralSettings::applyTo(model::Shop& shop, const QString& qualityLabel,
                                                 const QString& widthLabel) const {
    std::vector<KeptNumber> kept;
    shop.fontFamily = fontFamily.toStdString();
    shop.printFont = printFont.toStdString();
    shop.printer = printer;
    shop.printer2 = printer2;
    // A cleared address is stored as missing, unlike the fonts and the template, which are stored
    // even when empty.
    shop.printerIp = textOrNone(printerIp);
    shop.printerIp2 = textOrNone(printerIp2);
    shop.printTemplate = printTemplate.toStdString();
    // The notes come in this order, quality before width.
    putWhole(shop.imageQuality, kImageQuality.fallback, qualityText, kMinQuality, kMaxQuality, qualityLabel, kept);
    putWhole(shop.maxImageWidth, kMaxImageWidth.fallback, widthText, kMinWidth, kMaxWidth, widthLabel, kept);
    shop.appLanguage = appLanguage.toStdString();
    shop.textDirection = stored(textDirection);
    return kept;
}

// The alternative currency is handed in by the caller and not read from `shop`. The labels are
// taken with `value`, so a list shorter than three gives empty labels instead of failing.
CurrencySettings CurrencySettings::of(const model::Shop& shop, const QString& alternativeInEffect,
                                      const QStringList& defaultLabels) {
    CurrencySettings s;
    s.saleLabel1 = text(shop.saleLabel1, defaultLabels.value(0));
    s.saleLabel2 = text(shop.saleLabel2, defaultLabels.value(1));
    s.saleLabel3 = text(shop.saleLabel3, defaultLabels.value(2));
    s.taxText = amountText(services::optionValue(shop, kDefaultTax));
    s.currency = QString::fromStdString(services::optionValue(shop, kCurrency));
    s.alternative = alternativeInEffect;
    s.useAlternative = services::optionValue(shop, kUseAlternativeCurrency);
    // A currency without a stored rate leaves its text as the new object has it.
    if (shop.currencyRates)
        for (int i = 0; i < kRated.size(); ++i)
            if (const double* rate = model::findKey(*shop.currencyRates, kRated[i].toStdString()))
                s.rateTexts[i] = amountText(*rate);
    return s;
}

// `labels` starts with the tax's label at 0, followed by those of the currencies in the order of
// kRated, which is why currency i is noted under label i + 1.
std::vector<KeptNumber> CurrencySettings::applyTo(model::Shop& shop, const QStringList& labels) const {
    std::vector<KeptNumber> kept;
    model::RateMap rates;
    for (int i = 0; i < kRated.size(); ++i) {
        const std::string code = kRated[i].toStdString();
        double rate = 0;
        // A typed rate is taken as it is, without bounds. Otherwise the stored rate stays, or 0 if
        // there is none: with 2.5 stored and a text that gives no number, 2.5 is written again and
        // noted.
        if (const auto typed = amountOf(rateTexts.value(i))) {
            rate = *typed;
        } else {
            const double* before = shop.currencyRates ? model::findKey(*shop.currencyRates, code) : nullptr;
            rate = before ? *before : 0;
            kept.push_back({labels.value(i + 1), rateTexts.value(i), rate});
        }
        rates.emplace_back(code, rate);
    }
    // The map is built anew from kRated and this fixed rate, which has no typed text behind it.
    rates.emplace_back("IRR", kRialRate);

    // A stored fraction of a percent survives; only the bounds apply.
    double tax = services::optionValue(shop, kDefaultTax);
    // A number outside the bounds becomes the nearer bound without a note; only a text without a
    // number is noted.
    if (const auto typed = amountOf(taxText))
        tax = std::clamp(*typed, double(kMinTax), double(kMaxTax));
    else
        kept.push_back({labels.value(0), taxText, tax});

    // Replaces the record in a single step, after the old rates and the old tax have been read
    // from it as the values to keep. The rates are moved, so the local map must not be used below.
    shop = shop.copyWith({.currency = currency.toStdString(),
                          .defaultTax = tax,
                          .currencyRates = std::move(rates),
                          .useAlternativeCurrency = useAlternative,
                          .saleLabel1 = saleLabel1.toStdString(),
                          .saleLabel2 = saleLabel2.toStdString(),
                          .saleLabel3 = saleLabel3.toStdString(),
                          .alternativeCurrency = alternative.toStdString()});
    return kept;
}

ShopDetails ShopDetails::of(const model::Shop& shop) {
    // A missing picture path and an empty one both become none, so the values have one way to say
    // that there is no picture.
    const auto path = [](const std::optional<std::string>& field) {
        return field && !field->empty() ? std::optional(QString::fromStdString(*field)) : std::nullopt;
    };
    return {.shopName = text(shop.shopName),
            .shopCode = text(shop.shopCode),
            .phoneNumber = text(shop.phoneNumber),
            .phoneNumber2 = text(shop.phoneNumber2),
            .address = text(shop.address),
            .description = text(shop.description),
            .logo = path(shop.logoPath),
            .signature = path(shop.signaturePath),
            .stamp = path(shop.stampPath)};
}

// No number is parsed here, so there is nothing to note. The six texts are written even when
// empty: a field that was missing comes back as an empty string, while a picture without a path is
// stored as missing.
void ShopDetails::applyTo(model::Shop& shop) const {
    shop.shopName = shopName.toStdString();
    shop.shopCode = shopCode.toStdString();
    shop.phoneNumber = phoneNumber.toStdString();
    shop.phoneNumber2 = phoneNumber2.toStdString();
    shop.address = address.toStdString();
    shop.description = description.toStdString();
    shop.logoPath = stored(logo);
    shop.signaturePath = stored(signature);
    shop.stampPath = stored(stamp);
}

}  // namespace settings
