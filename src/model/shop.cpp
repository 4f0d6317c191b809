#include "shop.h"

#include "record_codec.h"

namespace model {

Shop Shop::copyWith(const CurrencySettings& settings) const {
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

void Shop::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Shop", 42);
    w.text(0, "shopName", w.required(shopName, "shopName"));
    w.text(1, "address", w.required(address, "address"));
    w.text(2, "phoneNumber", w.required(phoneNumber, "phoneNumber"));
    w.text(3, "phoneNumber2", w.required(phoneNumber2, "phoneNumber2"));
    w.text(4, "description", w.required(description, "description"));
    w.text(5, "logoPath", logoPath);
    w.text(6, "signaturePath", signaturePath);
    w.text(7, "stampPath", stampPath);
    w.text(8, "shopCode", w.required(shopCode, "shopCode"));
    w.text(9, "currency", w.required(currency, "currency"));
    w.real(10, "defaultTax", w.required(defaultTax, "defaultTax"));
    w.whole(11, "spareNumber11", w.required(spareNumber11, "spareNumber11"));
    w.field(12, "printer", printer ? dorv::Value(*printer) : dorv::Value());
    w.field(13, "printer2", printer2 ? dorv::Value(*printer2) : dorv::Value());
    w.text(14, "printerIp", printerIp);
    w.text(15, "printerIp2", printerIp2);
    w.text(16, "printTemplate", printTemplate);
    w.text(17, "spareText17", spareText17);
    w.text(18, "fontFamily", fontFamily);
    w.record(19, "activeUser", activeUser);
    w.text(20, "appMode", appMode);
    // 21 and 26 are free: never written, never reused.
    w.whole(22, "spareNumber22", spareNumber22);
    w.text(23, "spareText23", spareText23);
    w.text(24, "spareText24", spareText24);
    w.text(25, "backupDirectory", backupDirectory);
    w.field(27, "descriptions", storedMapList(descriptions));
    w.field(28, "spareFlags28", storedFlagMap(spareFlags28));
    w.text(29, "listViewMode", listViewMode);
    w.field(30, "currencyRates", storedRateMap(currencyRates));
    w.text(31, "printFont", printFont);
    w.flag(32, "useAlternativeCurrency", useAlternativeCurrency);
    w.whole(33, "imageQuality", imageQuality);
    w.whole(34, "maxImageWidth", maxImageWidth);
    w.text(35, "spareText35", spareText35);
    w.field(36, "userTypes", storedMapList(userTypes));
    w.date(37, "spareDate37", spareDate37);
    w.text(38, "saleLabel1", saleLabel1);
    w.text(39, "saleLabel2", saleLabel2);
    w.text(40, "saleLabel3", saleLabel3);
    w.text(41, "appLanguage", appLanguage);
    w.text(42, "alternativeCurrency", alternativeCurrency);
    w.text(43, "textDirection", textDirection);
}

Shop Shop::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Shop");
    Shop s;
    s.shopName = f.required(f.optText(0, "shopName"), "shopName");
    s.address = f.required(f.optText(1, "address"), "address");
    s.phoneNumber = f.required(f.optText(2, "phoneNumber"), "phoneNumber");
    s.phoneNumber2 = f.required(f.optText(3, "phoneNumber2"), "phoneNumber2");
    s.description = f.required(f.optText(4, "description"), "description");
    s.logoPath = f.optText(5, "logoPath");
    s.signaturePath = f.optText(6, "signaturePath");
    s.stampPath = f.optText(7, "stampPath");
    s.shopCode = f.required(f.optText(8, "shopCode"), "shopCode");
    s.currency = f.required(f.optText(9, "currency"), "currency");
    s.defaultTax = f.required(f.optReal(10, "defaultTax"), "defaultTax");
    s.spareNumber11 = f.required(f.optWhole(11, "spareNumber11"), "spareNumber11");
    s.printer = readTextKeyedMap(f, 12, "printer");
    s.printer2 = readTextKeyedMap(f, 13, "printer2");
    s.printerIp = f.optText(14, "printerIp");
    s.printerIp2 = f.optText(15, "printerIp2");
    s.printTemplate = f.optText(16, "printTemplate");
    s.spareText17 = f.optText(17, "spareText17");
    s.fontFamily = f.optText(18, "fontFamily");
    s.activeUser = f.optRecord<User>(19, "activeUser");
    s.appMode = f.optText(20, "appMode");
    s.spareNumber22 = f.optWhole(22, "spareNumber22");
    s.spareText23 = f.optText(23, "spareText23");
    s.spareText24 = f.optText(24, "spareText24");
    s.backupDirectory = f.optText(25, "backupDirectory");
    s.descriptions = readMapList(f, 27, "descriptions");
    s.spareFlags28 = readFlagMap(f, 28, "spareFlags28");
    s.listViewMode = f.optText(29, "listViewMode");
    s.currencyRates = readRateMap(f, 30, "currencyRates");
    s.printFont = f.optText(31, "printFont");
    s.useAlternativeCurrency = f.optFlag(32, "useAlternativeCurrency");
    s.imageQuality = f.optWhole(33, "imageQuality");
    s.maxImageWidth = f.optWhole(34, "maxImageWidth");
    s.spareText35 = f.optText(35, "spareText35");
    s.userTypes = readMapList(f, 36, "userTypes");
    s.spareDate37 = f.optDate(37, "spareDate37");
    s.saleLabel1 = f.optText(38, "saleLabel1");
    s.saleLabel2 = f.optText(39, "saleLabel2");
    s.saleLabel3 = f.optText(40, "saleLabel3");
    s.appLanguage = f.optText(41, "appLanguage");
    s.alternativeCurrency = f.optText(42, "alternativeCurrency");
    s.textDirection = f.optText(43, "textDirection");
    return s;
}

}  // namespace model
