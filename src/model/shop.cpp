/*
 * Moves the shop's settings record to and from the binary store and makes changed copies of it.
 * Writing and reading go through one field table, which ties each member to a fixed number and a
 * name, so both directions agree on the layout. New currency settings go through copyWith, which
 * leaves the record it is called on untouched.
 */
#include "shop.h"

#include "field_table.h"

namespace model {

namespace {

// A function-local static: built on the first call, once even when several threads arrive
// together, then shared by reads and writes. Stored records depend on the numbers, so a member
// keeps its own, and a new one takes a number that was never used, which rules out 21 and 26.
const FieldTable<Shop>& shopFields() {
    static const FieldTable<Shop> table("Shop", {
        field(0, "shopName", &Shop::shopName, kRequired),
        field(1, "address", &Shop::address, kRequired),
        field(2, "phoneNumber", &Shop::phoneNumber, kRequired),
        field(3, "phoneNumber2", &Shop::phoneNumber2, kRequired),
        field(4, "description", &Shop::description, kRequired),
        field(5, "logoPath", &Shop::logoPath),
        field(6, "signaturePath", &Shop::signaturePath),
        field(7, "stampPath", &Shop::stampPath),
        field(8, "shopCode", &Shop::shopCode, kRequired),
        field(9, "currency", &Shop::currency, kRequired),
        field(10, "defaultTax", &Shop::defaultTax, kRequired),
        field(11, "spareNumber11", &Shop::spareNumber11, kRequired),
        field(12, "printer", &Shop::printer),
        field(13, "printer2", &Shop::printer2),
        field(14, "printerIp", &Shop::printerIp),
        field(15, "printerIp2", &Shop::printerIp2),
        field(16, "printTemplate", &Shop::printTemplate),
        field(17, "spareText17", &Shop::spareText17),
        field(18, "fontFamily", &Shop::fontFamily),
        field(19, "activeUser", &Shop::activeUser),
        field(20, "appMode", &Shop::appMode),
        // 21 and 26 are free: never written, never reused.
        field(22, "spareNumber22", &Shop::spareNumber22),
        field(23, "spareText23", &Shop::spareText23),
        field(24, "spareText24", &Shop::spareText24),
        field(25, "backupDirectory", &Shop::backupDirectory),
        field(27, "descriptions", &Shop::descriptions),
        field(28, "spareFlags28", &Shop::spareFlags28),
        field(29, "listViewMode", &Shop::listViewMode),
        field(30, "currencyRates", &Shop::currencyRates),
        field(31, "printFont", &Shop::printFont),
        field(32, "useAlternativeCurrency", &Shop::useAlternativeCurrency),
        field(33, "imageQuality", &Shop::imageQuality),
        field(34, "maxImageWidth", &Shop::maxImageWidth),
        field(35, "spareText35", &Shop::spareText35),
        field(36, "userTypes", &Shop::userTypes),
        field(37, "spareDate37", &Shop::spareDate37),
        field(38, "saleLabel1", &Shop::saleLabel1),
        field(39, "saleLabel2", &Shop::saleLabel2),
        field(40, "saleLabel3", &Shop::saleLabel3),
        field(41, "appLanguage", &Shop::appLanguage),
        field(42, "alternativeCurrency", &Shop::alternativeCurrency),
        field(43, "textDirection", &Shop::textDirection),
    });
    return table;
}

}  // namespace

// `currency` and `defaultTax` arrive as plain values, so these two required fields are set in the
// result. The others are optionals assigned as they are: a none wipes the earlier value, so a
// caller that wants to keep `saleLabel2` must pass it again.
Shop Shop::copyWith(const CurrencySettings& settings) const {
    // Starting from a full copy carries over a field added to Shop later without a change here.
    Shop s = *this;
    s.currency = settings.currency;
    s.defaultTax = settings.defaultTax;
    s.currencyRates = settings.currencyRates;
    s.useAlternativeCurrency = settings.useAlternativeCurrency;
    s.saleLabel1 = settings.saleLabel1;
    s.saleLabel2 = settings.saleLabel2;
    s.saleLabel3 = settings.saleLabel3;
    s.alternativeCurrency = settings.alternativeCurrency;
    return s;
}

void Shop::writeStored(dorv::BinaryWriter& writer) const { shopFields().write(writer, *this); }

Shop Shop::readStored(dorv::BinaryReader& reader) { return shopFields().read(reader); }

}  // namespace model
