#include "purchase.h"

#include "record_codec.h"

namespace model {

double Purchase::price() const {
    if (isCost.value_or(false)) return cost.value_or(0.0);
    return requireSet(sale, "Purchase", "sale").toDouble();
}

double Purchase::sum() const { return price() * requireSet(quantity, "Purchase", "quantity").toDouble(); }

double Purchase::taxSum() const { return tax.value_or(Number(0)).toDouble() / 100 * sum(); }

double Purchase::discountSum() const { return discount.value_or(0.0) / 100 * sum(); }

double Purchase::allSum() const { return sum() - discountSum() + taxSum(); }

Json Purchase::toMap() const {
    Json m = jsonMap();
    m["wareName"] = requireSet(wareName, "Purchase", "wareName");
    m["unit"] = requireSet(unit, "Purchase", "unit");
    m["sale"] = jsonNumber(requireSet(sale, "Purchase", "sale"));
    m["quantity"] = jsonNumber(requireSet(quantity, "Purchase", "quantity"));
    m["deliveryDate"] = jsonDate(deliveryDate);
    m["modifiedDate"] = jsonDate(modifiedDate);
    m["createDate"] = jsonDate(createDate);
    m["purchaseId"] = jsonOptional(purchaseId);
    m["tax"] = jsonNumber(tax);
    m["discount"] = jsonOptional(discount);
    m["description"] = jsonOptional(description);
    m["userName"] = jsonOptional(userName);
    m["serial"] = jsonOptional(serial);
    m["wareId"] = jsonOptional(wareId);
    m["cost"] = jsonOptional(cost);
    // Keeps cost pricing through backups and deep copies.
    m["isCost"] = jsonFlag(isCost);
    return m;
}

Purchase Purchase::fromMap(const Json& map) {
    const JsonFields f(map, "Purchase");
    Purchase p;
    p.wareName = f.text({"wareName"});
    p.unit = f.text({"unit"});
    p.sale = f.number("sale");
    const auto quantity = f.optReal("quantity");
    if (!quantity) f.fail("quantity", "a number");
    p.quantity = *quantity;
    p.cost = f.optReal("cost").value_or(0.0);
    p.deliveryDate = f.optDate({"deliveryDate"});
    p.purchaseId = f.text({"purchaseId"});
    p.tax = f.optNumber("tax");
    p.discount = f.optReal("discount");
    p.modifiedDate = f.optDate({"modifiedDate"});
    p.description = f.optText({"description"});
    p.createDate = f.optDate({"createDate"});
    p.userName = f.optText({"userName"});
    p.serial = f.optText({"serial"});
    p.isCost = f.flag("isCost");
    p.wareId = f.optText({"wareId"});
    return p;
}

void Purchase::writeStored(dorv::BinaryWriter& writer) const {
    RecordWriter w(writer, "Purchase", 15);
    w.text(0, "wareName", w.required(wareName, "wareName"));
    w.text(1, "unit", w.required(unit, "unit"));
    w.number(2, "sale", w.required(sale, "sale"));
    w.number(3, "quantity", w.required(quantity, "quantity"));
    w.real(4, "cost", cost);
    w.date(5, "deliveryDate", deliveryDate);
    w.text(6, "purchaseId", purchaseId);
    w.number(7, "tax", tax);
    w.real(8, "discount", discount);
    w.date(9, "modifiedDate", modifiedDate);
    w.text(10, "description", description);
    w.date(11, "createDate", createDate);
    w.text(12, "userName", userName);
    w.text(13, "serial", serial);
    w.flag(14, "isCost", isCost);
}

Purchase Purchase::readStored(dorv::BinaryReader& reader) {
    const RecordFields f(reader, "Purchase");
    Purchase p;
    p.wareName = f.required(f.optText(0, "wareName"), "wareName");
    p.unit = f.required(f.optText(1, "unit"), "unit");
    p.sale = f.required(f.optNumber(2, "sale"), "sale");
    p.quantity = f.required(f.optNumber(3, "quantity"), "quantity");
    p.cost = f.optReal(4, "cost");
    p.deliveryDate = f.optDate(5, "deliveryDate");
    p.purchaseId = f.optText(6, "purchaseId");
    p.tax = f.optNumber(7, "tax");
    p.discount = f.optReal(8, "discount");
    p.modifiedDate = f.optDate(9, "modifiedDate");
    p.description = f.optText(10, "description");
    p.createDate = f.optDate(11, "createDate");
    p.userName = f.optText(12, "userName");
    p.serial = f.optText(13, "serial");
    p.isCost = f.optFlag(14, "isCost");
    return p;
}

}  // namespace model
