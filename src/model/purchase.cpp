/*
 * Prices one line of a bill and carries it to and from storage and JSON. The amounts build on each
 * other: price picks the unit price, sum multiplies it by the quantity, and tax and discount are
 * percentages of that sum. Nothing is cached, so a changed field shows in the next call. The
 * stored form and the JSON form differ in one member, wareId, which only the JSON carries.
 */
#include "purchase.h"

#include "field_table.h"
#include "json_values.h"

namespace model {

namespace {

// Has no entry for wareId, so that member is lost when a line is stored and read back. The numbers
// belong to the stored data and must stay with their members.
const FieldTable<Purchase>& purchaseFields() {
    static const FieldTable<Purchase> table("Purchase", {
        field(0, "wareName", &Purchase::wareName, kRequired),
        field(1, "unit", &Purchase::unit, kRequired),
        field(2, "sale", &Purchase::sale, kRequired),
        field(3, "quantity", &Purchase::quantity, kRequired),
        field(4, "cost", &Purchase::cost),
        field(5, "deliveryDate", &Purchase::deliveryDate),
        field(6, "purchaseId", &Purchase::purchaseId),
        field(7, "tax", &Purchase::tax),
        field(8, "discount", &Purchase::discount),
        field(9, "modifiedDate", &Purchase::modifiedDate),
        field(10, "description", &Purchase::description),
        field(11, "createDate", &Purchase::createDate),
        field(12, "userName", &Purchase::userName),
        field(13, "serial", &Purchase::serial),
        field(14, "isCost", &Purchase::isCost),
    });
    return table;
}

}  // namespace

double Purchase::price() const {
    // A cost line never looks at the sale price, and an unset cost makes it free rather than
    // failing.
    if (isCost.value_or(false)) return cost.value_or(0.0);
    return requireSet(sale, "Purchase", "sale").toDouble();
}

double Purchase::sum() const { return price() * requireSet(quantity, "Purchase", "quantity").toDouble(); }

// The percentage is turned into a double before the division, so 5 percent gives 0.05 and not a
// whole-number zero.
double Purchase::taxSum() const { return tax.value_or(Number(0)).toDouble() / 100 * sum(); }

double Purchase::discountSum() const { return discount.value_or(0.0) / 100 * sum(); }

// Tax is taken on the full sum, not on what remains after the discount. With a price of 200, a
// quantity of 3, 10 percent discount and 5 percent tax, this is 600 - 60 + 30 = 570; taxing the
// discounted 540 would give 567.
double Purchase::allSum() const { return sum() - discountSum() + taxSum(); }

Json Purchase::toMap() const {
    Json m = jsonMap(16);
    m["wareName"] = requireSet(wareName, "Purchase", "wareName");
    m["unit"] = requireSet(unit, "Purchase", "unit");
    // Goes through requireSet even for a cost line, although price() ignores the sale price there.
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

std::string Purchase::toJson() const { return toMap().dump(); }

Purchase Purchase::fromMap(JsonView map) {
    const JsonFields f(map, "Purchase");
    Purchase p;
    p.wareName = f.sharedText({"wareName"});
    p.unit = f.sharedText({"unit"});
    p.sale = f.number("sale");
    const auto quantity = f.optReal("quantity");
    // Has to come before the dereference below, since optReal reports a missing quantity as an
    // empty optional.
    if (!quantity) f.fail("quantity", "a number");
    p.quantity = *quantity;
    // A missing cost is set to zero, so a line read from JSON has a cost even if none was given.
    p.cost = f.optReal("cost").value_or(0.0);
    p.deliveryDate = f.optDate({"deliveryDate"});
    p.purchaseId = std::optional(f.optTextView({"purchaseId"}).value_or(""));
    p.tax = f.optNumber("tax");
    p.discount = f.optReal("discount");
    p.modifiedDate = f.optDate({"modifiedDate"});
    p.description = f.optText({"description"});
    p.createDate = f.optDate({"createDate"});
    p.userName = f.optSharedText({"userName"});
    p.serial = f.optText({"serial"});
    p.isCost = f.flag("isCost");
    p.wareId = f.optText({"wareId"});
    return p;
}

void Purchase::writeStored(dorv::BinaryWriter& writer) const { purchaseFields().write(writer, *this); }

Purchase Purchase::readStored(dorv::BinaryReader& reader) { return purchaseFields().read(reader); }

}  // namespace model
