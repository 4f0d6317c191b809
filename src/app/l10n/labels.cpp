/*
 * Turns stored keys into label text by looking them up in small tables that pair a key with an
 * AppLocalizations operation. The tables hold operations, not finished strings, so the text is
 * fetched from the `texts` passed in on each call and a language change needs no rebuilding. The
 * functions that take a single key keep their tables as function-local statics, built on the first
 * call and read-only afterwards. They differ in how they treat a miss: some use a fixed fall-back
 * entry, others hand the input back. The list functions run the single-key ones over a whole list.
 */
#include "labels.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/constants/print_templates.h"

namespace app {

namespace {

// The key is a view that owns no characters, so it must point at text that outlives the table. The
// u"" literals used below last for the whole run.
struct Label {
    QStringView key;
    TextEntry text;
};

class LabelTable {
public:
    LabelTable(std::initializer_list<Label> labels) : labels_(labels) {}

    // None for an unknown or null key.
    std::optional<TextEntry> find(QStringView key) const {
        // A linear scan with exact comparison: "usd" does not match "USD", and with a duplicated
        // key the first entry would win. A null key compares like an empty one, which no table
        // here lists.
        const auto found = std::find_if(labels_.begin(), labels_.end(), [&](const Label& l) { return l.key == key; });
        if (found == labels_.end()) return std::nullopt;
        return found->text;
    }

    // The fall-back is looked up and dereferenced on every call, even when `key` is found, because
    // value_or takes its argument already evaluated. `fallbackKey` must therefore be in the same
    // table; renaming or removing that entry means changing the caller's fall-back too.
    QString label(QStringView key, QStringView fallbackKey, const AppLocalizations& texts) const {
        return (texts.*find(key).value_or(*find(fallbackKey)))();
    }

private:
    std::vector<Label> labels_;
};

using T = AppLocalizations;

}  // namespace

// With the English texts "USD" gives the dollar label, while "usd" or an empty key gives the rial
// label through "IRR".
QString currencyTranslate(const QString& key, const AppLocalizations& texts) {
    static const LabelTable kTable({{u"IRR", &T::rial},
                                    {u"IRT", &T::toman},
                                    {u"USD", &T::dollar},
                                    {u"TRY", &T::lira},
                                    {u"AED", &T::dirham},
                                    {u"CNY", &T::yuan},
                                    {u"EUR", &T::euro}});
    return kTable.label(key, u"IRR", texts);
}

QString sortTranslate(const QString& key, const AppLocalizations& texts) {
    static const LabelTable kTable({{u"name", &T::name},
                                    {u"createdDate", &T::createdDate},
                                    {u"modifiedDate", &T::modifiedDate},
                                    {u"quantity", &T::quantity},
                                    {u"price", &T::price},
                                    {u"custom", &T::custom}});
    return kTable.label(key, u"modifiedDate", texts);
}

QString printTypeTranslate(const QString& key, const AppLocalizations& texts) {
    static const LabelTable kTable({{u"custom", &T::custom},
                                    {u"ticket", &T::ticket},
                                    {u"catalog", &T::catalog},
                                    {u"catalog2", &T::catalog2},
                                    {u"simple", &T::simple}});
    return kTable.label(key, u"custom", texts);
}

QString billTypeTranslate(const QString& key, const AppLocalizations& texts) {
    static const LabelTable kTable({{u"cost", &T::cost}, {u"sale", &T::sale}});
    return kTable.label(key, u"cost", texts);
}

QString ledgerTypeTranslate(const QString& key, const AppLocalizations& texts) {
    static const LabelTable kTable({{u"customer", &T::customer}, {u"supplier", &T::supplier}});
    return kTable.label(key, u"customer", texts);
}

// Here "unknown" is an ordinary entry with its own label, not the fall-back; a name outside the
// table comes back unchanged.
QString userTypeTranslate(const QString& name, const AppLocalizations& texts) {
    static const LabelTable kTable(
        {{u"ادمین", &T::adminTypeName}, {u"فروشنده", &T::sellerTypeName}, {u"unknown", &T::unknownTypeName}});
    const std::optional<TextEntry> text = kTable.find(name);
    // The second star unwraps the optional and `.*` then binds the operation to `texts`, so this
    // may run only when `text` holds a value.
    return text ? (texts.**text)() : name;
}

QString printTemplateTranslate(const QString& key, const AppLocalizations& texts) {
    static const LabelTable kTable({{u"p80mm", &T::roll80},
                                    {u"p72mm", &T::roll72},
                                    {u"p57mm", &T::roll57},
                                    {u"pA4", &T::sheetA4},
                                    {u"pA5", &T::sheetA5}});
    const std::optional<TextEntry> text = kTable.find(key);
    return text ? (texts.**text)() : key;
}

QStringList printTemplateNames(const AppLocalizations& texts) {
    QStringList names;
    // One name is added per key, even for a key without a label, so index i here stays index i in
    // printTemplateList().
    for (const QString& key : printTemplateList()) names << printTemplateTranslate(key, texts);
    return names;
}

// The Persian literals are lookup keys and must stay identical to the labels the lists use. For
// example "شماره فاکتور" shows as "Bill number" with the English texts.
QString sortLabelTranslate(const QString& label, const AppLocalizations& texts) {
    static const LabelTable kTable({{u"حروف الفبا", &T::sortAlphabet},
                                    {u"تاریخ ثبت", &T::sortRegistered},
                                    {u"تاریخ ویرایش", &T::sortEdited},
                                    {u"تاریخ تسویه", &T::sortSettled},
                                    {u"تاریخ تحویل", &T::sortDelivered},
                                    {u"تاریخ برداشت", &T::sortCashed},
                                    {u"امتیاز", &T::sortScore},
                                    {u"شماره فاکتور", &T::billNumber}});
    const std::optional<TextEntry> text = kTable.find(label);
    return text ? (texts.**text)() : label;
}

QStringList sortLabelsTranslate(const QStringList& labels, const AppLocalizations& texts) {
    QStringList shown;
    // Keeps order and length, duplicates included, so a position in the result still identifies
    // the original label.
    for (const QString& label : labels) shown.append(sortLabelTranslate(label, texts));
    return shown;
}

QString unitTranslate(const QString& key, const AppLocalizations& texts) {
    static const LabelTable kByKey({{u"piece", &T::piece},
                                    {u"meter", &T::meter},
                                    {u"kilogram", &T::kilogram},
                                    {u"square_meter", &T::squareMeter},
                                    {u"cubic_meter", &T::cubicMeter},
                                    {u"liter", &T::liter},
                                    {u"gram", &T::gram},
                                    {u"branch", &T::branch},
                                    {u"pack", &T::pack},
                                    {u"bundle", &T::bundle},
                                    {u"megabyte", &T::megabyte},
                                    {u"gigabyte", &T::gigabyte},
                                    {u"shell", &T::shell},
                                    {u"pair", &T::pair},
                                    {u"millimeter", &T::millimeter}});
    // Labels older records stored in place of the key, written as they were
    // then (with plain spaces where today's labels join the parts).
    static const LabelTable kByOlderLabel({{u"عدد", &T::piece},
                                           {u"متر", &T::meter},
                                           {u"کیلو گرم", &T::kilogram},
                                           {u"متر مربع", &T::squareMeter},
                                           {u"متر مکعب", &T::cubicMeter},
                                           {u"لیتر", &T::liter},
                                           {u"گرم", &T::gram},
                                           {u"شاخه", &T::branch},
                                           {u"بسته", &T::pack},
                                           {u"دسته", &T::bundle},
                                           {u"مگ", &T::megabyte},
                                           {u"گیگ", &T::gigabyte},
                                           {u"شل", &T::shell},
                                           {u"جفت", &T::pair},
                                           {u"میلی متر", &T::millimeter},
                                           {u"میلی\u200C متر", &T::millimeter}});
    // Keys are tried first, then older labels: "مگ" misses the first table and finds megabyte in
    // the second. Matching is on the whole string, so "متر مربع" gives square meter and not meter.
    // A miss in both ends as piece.
    std::optional<TextEntry> text = kByKey.find(key);
    if (!text) text = kByOlderLabel.find(key);
    return (texts.*text.value_or(&T::piece))();
}

}  // namespace app
