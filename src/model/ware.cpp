/*
 * Carries a ware between its members, its JSON map and its stored binary form, and works out the
 * prices in use. One field table serves both writeStored and readStored, while toMap and fromMap
 * spell out the JSON keys themselves, so a new member has to be added in all three places. The
 * price methods build on selectedSale, which picks one of three sale prices by saleIndex.
 */
#include "ware.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

// Built on the first call and shared by later reads and writes. The numbers tie a stored value to
// its member, so giving a used number to another member would make records already stored read
// wrongly.
const FieldTable<Ware>& wareFields() {
    static const FieldTable<Ware> table("Ware", {
        field(0, "wareName", &Ware::wareName, kRequired),
        field(1, "unit", &Ware::unit, kRequired),
        field(2, "category", &Ware::category, kRequired),
        field(3, "description", &Ware::description),
        field(4, "cost", &Ware::cost, kRequired),
        field(5, "sale", &Ware::sale, kRequired),
        field(6, "quantity", &Ware::quantity, kRequired),
        field(7, "date", &Ware::date, kRequired),
        field(8, "wareID", &Ware::wareID),
        field(9, "isChecked", &Ware::isChecked),
        field(10, "modifiedDate", &Ware::modifiedDate),
        field(11, "serial", &Ware::serial),
        field(12, "imagePath", &Ware::imagePath),
        field(13, "color", &Ware::color),
        field(14, "discount", &Ware::discount),
        field(15, "sale2", &Ware::sale2),
        field(16, "sale3", &Ware::sale3),
        field(17, "saleIndex", &Ware::saleIndex),
        // 18 is free: never written, never reused.
        field(19, "sortIndex", &Ware::sortIndex),
        field(20, "warningQuantity", &Ware::warningQuantity),
        field(21, "saleHistory", &Ware::saleHistory),
        field(22, "tags", &Ware::tags),
        field(23, "images", &Ware::images),
    });
    return table;
}

}  // namespace

// An unset saleIndex counts as 0, and any value other than 0 or 1, negative ones included, picks
// sale3. An unset sale2 or sale3 yields 0 rather than falling back to sale.
Number Ware::selectedSale() const {
    const int64_t index = saleIndex.value_or(0);
    if (index == 0) return sale.value();
    if (index == 1) return sale2.value_or(Number(0));
    return sale3.value_or(Number(0));
}

// Without a discount the selected price comes back untouched; with one the sum runs in double. A
// price of 200 with a discount of 15 gives 200 - (200 * 15) / 100 = 170.
Number Ware::saleConverted() const {
    const Number selected = selectedSale();
    if (!discount) return selected;
    const double s = selected.toDouble();
    return s - (s * *discount) / 100;
}

// Takes the price before the discount: 3 in stock at 200 gives 600 whatever the discount.
Number Ware::saleSum() const { return selectedSale() * quantity.value(); }

Json Ware::toMap() const {
    const auto need = [](const auto& v, const char* name) -> decltype(auto) { return requireSet(v, "Ware", name); };
    Json m = jsonMap(23);
    m["wareName"] = need(wareName, "wareName");
    m["unit"] = need(unit, "unit");
    m["category"] = need(category, "category");
    m["description"] = jsonOptional(description);
    m["serial"] = jsonOptional(serial);
    m["cost"] = jsonNumber(need(cost, "cost"));
    m["sale"] = jsonNumber(need(sale, "sale"));
    m["sale2"] = jsonNumber(sale2);
    m["sale3"] = jsonNumber(sale3);
    m["quantity"] = jsonNumber(need(quantity, "quantity"));
    m["date"] = jsonDate(need(date, "date"));
    // An unset date is written as the moment of the call, so two maps of the same ware can then
    // differ here.
    m["modifiedDate"] = jsonDate(modifiedDate ? *modifiedDate : now());
    m["wareID"] = jsonOptional(wareID);
    m["color"] = jsonOptional(color);
    m["imagePath"] = jsonOptional(imagePath);
    m["saleIndex"] = jsonOptional(saleIndex);
    m["isChecked"] = jsonFlag(isChecked);
    m["images"] = jsonOptional(images);
    m["sortIndex"] = jsonOptional(sortIndex);
    m["warningQuantity"] = jsonOptional(warningQuantity);
    m["discount"] = jsonOptional(discount);
    m["tags"] = jsonOptional(tags);
    m["saleHistory"] = saleHistory ? jsonFromValue(*saleHistory) : Json(nullptr);
    return m;
}

std::string Ware::toJson() const { return toMap().dump(); }

Ware Ware::fromMap(JsonView map) {
    const JsonFields f(map, "Ware");
    Ware w;
    w.wareName = f.sharedText({"wareName"});
    w.unit = f.sharedText({"unit"});
    // The category, date and serial are looked up under further keys too; toMap writes just the
    // first key named in each call.
    w.category = f.sharedText({"category", "groupName"});
    w.description = f.optText({"description"});
    w.cost = f.number("cost");
    w.sale = f.number("sale");
    w.quantity = f.number("quantity");
    w.date = f.optDate({"date", "createdDate", "createDate"}).value_or(now());
    w.wareID = f.text({"wareID"});
    w.isChecked = f.flag("isChecked");
    w.modifiedDate = f.optDate({"modifiedDate"}).value_or(now());
    w.serial = f.optText({"serial", "wareSerial"});
    w.imagePath = f.optText({"imagePath"});
    w.color = f.optText({"color"});
    w.discount = f.optReal("discount");
    w.sale2 = f.optNumber("sale2");
    w.sale3 = f.optNumber("sale3");
    // A missing index becomes 0, the same choice selectedSale makes for an unset one.
    w.saleIndex = f.optWhole("saleIndex").value_or(0);
    w.sortIndex = f.optWhole("sortIndex");
    w.warningQuantity = f.optReal("warningQuantity");
    if (const auto history = f.find({"saleHistory"})) {
        // Checked before the conversion, since the list taken from the value below relies on it
        // being one.
        if (!history->isList()) f.fail("saleHistory", "a list");
        w.saleHistory = valueFromJson(*history).as<dorv::List>();
    }
    w.tags = f.optSharedTextList("tags");
    w.images = f.optTextList("images");
    return w;
}

Ware Ware::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Ware")); }

void Ware::writeStored(dorv::BinaryWriter& writer) const { wareFields().write(writer, *this); }

Ware Ware::readStored(dorv::BinaryReader& reader) { return wareFields().read(reader); }

}  // namespace model
