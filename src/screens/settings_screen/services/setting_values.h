#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "dorv/value.h"
#include "model/shop.h"

namespace settings {

// A typed number the save could not take: the stored value stays and the
// page says so.
struct KeptNumber {
    QString label;  // the row's label
    QString typed;
    double kept;
};

// A typed whole number brought within its bounds. None for a text that is
// not a number (the empty text included): the caller keeps what is stored.
std::optional<int64_t> wholeWithin(const QString& typed, int64_t minimum, int64_t maximum);
// A typed amount; the empty text is 0. None for a text that is not a number.
std::optional<double> amountOf(const QString& typed);
// A stored amount as its field shows it: whole amounts without decimals.
QString amountText(double amount);

// What the general settings page edits, as its rows show it: read from the
// shop record and written back into the same fields only.
struct GeneralSettings {
    static inline const QStringList kDisplayFonts{"Shabnam", "Sahel", "Mitra", "Koodak", "Roya",
                                                  "Terafik", "Elham",  "Titr",  "Lalezar", "Vazir"};
    static inline const QStringList kPrintFonts{"mitra", "sahel", "sahel-Bold", "koodak", "roya",  "royab", "terafik",
                                                "terafikb", "elham", "titr",       "lalezar", "arial", "arialbd"};
    static inline const QStringList kDirections{"rtl", "ltr"};
    static constexpr int64_t kMinQuality = 1, kMaxQuality = 100;
    static constexpr int64_t kMinWidth = 100, kMaxWidth = 1000;

    // The texts are read through the shop's options (`of`), which hold their defaults.
    QString fontFamily;
    QString printFont;
    std::optional<QString> textDirection;  // none until a direction is pressed
    QString appLanguage;
    QString printTemplate;
    std::optional<dorv::Map> printer;
    std::optional<dorv::Map> printer2;
    QString printerIp;
    QString printerIp2;
    QString qualityText;
    QString widthText;

    static GeneralSettings of(const model::Shop& shop);
    // Writes the edited fields into `shop`, every other field kept. Numbers
    // go in within their bounds; a text that is not a number keeps the stored
    // value, and is listed in what this returns.
    std::vector<KeptNumber> applyTo(model::Shop& shop, const QString& qualityLabel, const QString& widthLabel) const;
};

// What the currency page edits. The labels a record lacks start as the
// sale prices' own names, given in the language shown.
struct CurrencySettings {
    // The currencies whose worth is typed, in the rows' order.
    static inline const QStringList kRated{"USD", "TRY", "AED", "CNY", "EUR"};
    static inline const QStringList kCodes{"IRR", "IRT", "USD", "TRY", "AED", "CNY", "EUR"};
    static constexpr double kRialRate = 0.1;
    static constexpr int64_t kMinTax = 0, kMaxTax = 100;

    QString saleLabel1, saleLabel2, saleLabel3;
    QString taxText;
    QString currency;     // the main currency, as stored
    QString alternative;  // the alternative currency in effect
    bool useAlternative = false;
    QStringList rateTexts{"", "", "", "", ""};  // in the order of kRated

    static CurrencySettings of(const model::Shop& shop, const QString& alternativeInEffect,
                               const QStringList& defaultLabels);
    // As GeneralSettings::applyTo; `labels` names the rows of the tax and
    // the five rates, in that order.
    std::vector<KeptNumber> applyTo(model::Shop& shop, const QStringList& labels) const;
};

// The shop's own details and its three pictures.
struct ShopDetails {
    QString shopName, shopCode, phoneNumber, phoneNumber2, address, description;
    std::optional<QString> logo, signature, stamp;

    static ShopDetails of(const model::Shop& shop);
    // Texts as typed (an empty one stays empty); an empty slot stores none.
    void applyTo(model::Shop& shop) const;
};

}  // namespace settings
