/*
 * Carries one bill line through an edit: the record's numbers become form texts, user actions
 * change them, and the checked texts are written into a copy of the record. The error check and
 * the write read the texts by the same rules for an empty field. Those rules must stay in step,
 * because the write dereferences the numbers once the check has passed.
 */
#include "line_form.h"

#include <cmath>

#include "common/number_format.h"
#include "common/time/record_date.h"

namespace bill {

namespace {

FormNumber shownPrice(double price) { return FormNumber::showing(price, common::addSeparator(price)); }
FormNumber shownCount(double value) { return FormNumber::showing(value, counterText(value)); }

// Tax and discount may be left empty: they are then 0.
constexpr std::optional<double> kEmptyIsZero = 0.0;
constexpr std::optional<double> kRequired = std::nullopt;

}  // namespace

LineForm LineForm::of(const model::Purchase& line, const QDateTime& now) {
    LineForm form;
    form.name = QString::fromStdString(line.wareName.value_or(""));
    form.price = shownPrice(std::abs(line.price()));
    form.quantity = shownCount(line.quantity.value_or(0).toDouble());
    form.tax = shownCount(line.tax.value_or(0).toDouble());
    form.discount = shownCount(line.discount.value_or(0));
    form.unit = QString::fromStdString(line.unit.value_or("piece"));
    form.deliveryDate = line.deliveryDate ? common::toQDateTime(*line.deliveryDate) : now;
    // A stored sale of -50 shows as price 50 with this set. A line without a sale price, such as a
    // pure cost line, is not a return.
    form.returned = line.sale && line.sale->toDouble() < 0;
    form.serial = line.serial;
    form.wareId = line.wareId;
    return form;
}

// Tax, discount, delivery date and the returned switch stay as they were before the pick.
void LineForm::pickWare(const model::Ware& ware, bool isCost) {
    name = QString::fromStdString(ware.wareName.value_or(""));
    price = shownPrice(std::abs(isCost ? ware.cost.value_or(0).toDouble() : ware.selectedSale().toDouble()));
    quantity = shownCount(1);
    unit = QString::fromStdString(ware.unit.value_or("piece"));
    serial = ware.serial;
    wareId = ware.wareID;
}

void LineForm::setReturned(bool on) {
    returned = on;
    tax.edit(QStringLiteral("0"));
}

LineFormErrors LineForm::errors() const {
    return {price.error(kRequired), quantity.error(kRequired), tax.error(kEmptyIsZero), discount.error(kEmptyIsZero)};
}

std::optional<model::Purchase> LineForm::writeInto(model::Purchase line, bool isCost, const QDateTime& now) const {
    if (errors().any()) return std::nullopt;
    // The sign typed is dropped, so -50 with the switch off is written as 50; `returned` alone
    // decides it below.
    const double shown = std::abs(*price.value(kRequired));
    line.isCost = isCost;
    line.wareName = name.toStdString();
    line.unit = unit.toStdString();
    // Only the price being edited is written, and a cost ignores `returned`. A shown 50 on a
    // returned sale becomes -50.
    if (isCost)
        line.cost = shown;
    else
        line.sale = sameOr(line.sale, returned ? -shown : shown);
    line.quantity = sameOr(line.quantity, *quantity.value(kRequired));
    line.tax = sameOr(line.tax, *tax.value(kEmptyIsZero));
    line.discount = *discount.value(kEmptyIsZero);
    line.deliveryDate = common::toRecordDate(deliveryDate);
    line.modifiedDate = common::toRecordDate(now);
    line.serial = serial;
    line.wareId = wareId;
    return line;
}

}  // namespace bill
