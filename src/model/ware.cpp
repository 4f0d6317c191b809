#include "ware.h"

#include "record_codec.h"

namespace model {

Number Ware::selectedSale() const {
    const int64_t index = saleIndex.value_or(0);
    if (index == 0) return sale.value();
    if (index == 1) return sale2.value_or(Number(0));
    return sale3.value_or(Number(0));
}

Number Ware::saleConverted() const {
    const Number selected = selectedSale();
    if (!discount) return selected;
    const double s = selected.toDouble();
    return s - (s * *discount) / 100;
}

Number Ware::saleSum() const { return selectedSale() * quantity.value(); }

Json Ware::toMap() const {
    const auto need = [](const auto& v, const char* name) -> const auto& { return requireSet(v, "Ware", name); };
    Json m = jsonMap();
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

Ware Ware::fromMap(const Json& map) {
    const JsonFields f(map, "Ware");
    Ware w;
    w.wareName = f.text({"wareName"});
    w.unit = f.text({"unit"});
    w.category = f.text({"category", "groupName"});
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
    w.saleIndex = f.optWhole("saleIndex").value_or(0);
    w.sortIndex = f.optWhole("sortIndex");
    w.warningQuantity = f.optReal("warningQuantity");
    if (const Json* history = f.find({"saleHistory"})) {
        if (!history->is_array()) f.fail("saleHistory", "a list");
        w.saleHistory = valueFromJson(*history).as<dorv::List>();
    }
    w.tags = f.optTextList("tags");
    w.images = f.optTextList("images");
    return w;
}

Ware Ware::fromJson(const std::string& text) { return fromMap(parseJsonObject(text, "Ware")); }

void Ware::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Ware", 23);
    w.text(0, "wareName", w.required(wareName, "wareName"));
    w.text(1, "unit", w.required(unit, "unit"));
    w.text(2, "category", w.required(category, "category"));
    w.text(3, "description", description);
    w.number(4, "cost", w.required(cost, "cost"));
    w.number(5, "sale", w.required(sale, "sale"));
    w.number(6, "quantity", w.required(quantity, "quantity"));
    w.date(7, "date", w.required(date, "date"));
    w.text(8, "wareID", wareID);
    w.flag(9, "isChecked", isChecked);
    w.date(10, "modifiedDate", modifiedDate);
    w.text(11, "serial", serial);
    w.text(12, "imagePath", imagePath);
    w.text(13, "color", color);
    w.real(14, "discount", discount);
    w.number(15, "sale2", sale2);
    w.number(16, "sale3", sale3);
    w.whole(17, "saleIndex", saleIndex);
    // 18 is free: never written, never reused.
    w.whole(19, "sortIndex", sortIndex);
    w.real(20, "warningQuantity", warningQuantity);
    w.field(21, "saleHistory", saleHistory ? dorv::Value(*saleHistory) : dorv::Value());
    w.textList(22, "tags", tags);
    w.textList(23, "images", images);
}

Ware Ware::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Ware");
    Ware w;
    w.wareName = f.required(f.optText(0, "wareName"), "wareName");
    w.unit = f.required(f.optText(1, "unit"), "unit");
    w.category = f.required(f.optText(2, "category"), "category");
    w.description = f.optText(3, "description");
    w.cost = f.required(f.optNumber(4, "cost"), "cost");
    w.sale = f.required(f.optNumber(5, "sale"), "sale");
    w.quantity = f.required(f.optNumber(6, "quantity"), "quantity");
    w.date = f.required(f.optDate(7, "date"), "date");
    w.wareID = f.optText(8, "wareID");
    w.isChecked = f.optFlag(9, "isChecked");
    w.modifiedDate = f.optDate(10, "modifiedDate");
    w.serial = f.optText(11, "serial");
    w.imagePath = f.optText(12, "imagePath");
    w.color = f.optText(13, "color");
    w.discount = f.optReal(14, "discount");
    w.sale2 = f.optNumber(15, "sale2");
    w.sale3 = f.optNumber(16, "sale3");
    w.saleIndex = f.optWhole(17, "saleIndex");
    w.sortIndex = f.optWhole(19, "sortIndex");
    w.warningQuantity = f.optReal(20, "warningQuantity");
    const dorv::Value& history = f.at(21);
    if (!history.isNull()) {
        if (!history.is<dorv::List>()) f.fail("saleHistory", "a list of maps");
        w.saleHistory = history.as<dorv::List>();
    }
    w.tags = f.optTextList(22, "tags");
    w.images = f.optTextList(23, "images");
    return w;
}

}  // namespace model
