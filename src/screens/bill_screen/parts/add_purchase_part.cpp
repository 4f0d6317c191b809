/*
 * Edits the selected purchase line in place, on the copy held in line_. The hooks made in
 * fieldParams() write into that copy and changed() hands it to onChange_; in the other direction
 * setLine() replaces the copy and refill() puts it into the fields. Counters, unit, date and
 * switch write at once, while price text waits in priceNumber_ for commitPrice(). A refill can
 * arrive in the middle of typing, so it skips a counter that has the focus.
 */
#include "add_purchase_part.h"

#include <QLineEdit>
#include <cmath>

#include "common/number_format.h"
#include "common/time/record_date.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/counter_textfield.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "common/widgets/date/date_row.h"

namespace bill {

namespace {

// The focus sits on the counter's inner entry, not on the counter itself, so the entry is asked.
bool isTypedIn(const widgets::CounterTextfield* counter) { return counter && counter->entry()->hasFocus(); }

void setShown(widgets::CounterTextfield* counter, const QString& text) {
    if (counter->text() != text) counter->setText(text);
}

}  // namespace

AddPurchasePart::AddPurchasePart(const Setup& setup, bool isCost, std::function<void(const model::Purchase&)> onChange,
                                 std::function<void(const model::Ware&)> onWarePicked, QWidget* parent)
    : QWidget(parent),
      isCost_(isCost),
      defaultTax_(setup.defaultTax),
      onChange_(std::move(onChange)),
      delivery_(QDateTime::currentDateTime()),
      nameText_(new widgets::TextController({}, this)),
      priceText_(new widgets::TextController({}, this)),
      fields_(setup.fields, fieldParams(std::move(onWarePicked)), this) {
    setObjectName(QStringLiteral("addPurchasePart"));
    setMaximumWidth(kWidth);
}

AddPurchasePart::~AddPurchasePart() = default;

// Picking a suggested ware picks it as its chip does; typing a name alone
// changes no line.
LineFields::Params AddPurchasePart::fieldParams(std::function<void(const model::Ware&)> onWarePicked) {
    // This runs while the constructor is still initialising members, so isCost_, the controllers,
    // unitKey_ and delivery_ must be ready before fields_. The hooks run later and reach the
    // members through `this`.
    return {.isCost = isCost_,
            .controlWidth = kControlWidth,
            .spacing = 10,
            .name = nameText_,
            .price = priceText_,
            .unit = unitKey_,
            .delivery = delivery_,
            .returned = false,
            .onWarePicked = std::move(onWarePicked),
            .onPriceEdited = [this](const QString& text) { priceNumber_.edit(text); },
            .priceError = [this] { return priceNumber_.error(0.0); },
            .onPriceLeft = [this] { commitPrice(); },
            .onQuantity =
                [this](const QString& text) {
                    counterChanged(LineFields::Counter::quantity, text,
                                   [](model::Purchase& line, double v) { line.quantity = sameOr(line.quantity, v); });
                },
            .onTax =
                [this](const QString& text) {
                    counterChanged(LineFields::Counter::tax, text, [](model::Purchase& line, double v) { line.tax = sameOr(line.tax, v); });
                },
            .onDiscount =
                [this](const QString& text) {
                    counterChanged(LineFields::Counter::discount, text, [](model::Purchase& line, double v) { line.discount = v; });
                },
            .onUnit =
                [this](const QString& key) {
                    unitKey_ = key;
                    // Without a line there is nothing to write, and changed() must not run because
                    // it dereferences line_.
                    if (!line_) return;
                    line_->unit = key.toStdString();
                    changed();
                },
            .onDelivery =
                [this](const QDateTime& day) {
                    delivery_ = day;
                    if (!line_) return;
                    line_->deliveryDate = common::toRecordDate(day);
                    changed();
                },
            .onReturned = [this](bool on) { setReturned(on); }};
}

void AddPurchasePart::setLine(std::optional<model::Purchase> line) {
    line_ = std::move(line);
    refill();
}

void AddPurchasePart::refill() {
    // With no line only the tax counter is set, to the default; the other fields keep what they
    // showed.
    if (!line_) {
        if (fields_.tax) setShown(fields_.tax, counterText(defaultTax_));
        return;
    }
    // Only what differs is set again: a refill follows every tap on a chip.
    const model::Purchase& line = *line_;
    nameText_->setText(QString::fromStdString(line.wareName.value_or("")));
    // A returned line has a negative sale, so the field shows the amount alone: -2500 appears as
    // 2500. commitPrice() puts the sign back from returned_.
    const double price = std::abs(line.price());
    // Replaces any price text not yet committed with the line's own price.
    priceNumber_ = FormNumber::showing(price, common::addSeparator(price));
    priceText_->setText(priceNumber_.text);
    if (!isTypedIn(fields_.quantity)) setShown(fields_.quantity, counterText(line.quantity.value_or(0).toDouble()));
    if (fields_.tax && !isTypedIn(fields_.tax)) setShown(fields_.tax, counterText(line.tax ? line.tax->toDouble() : defaultTax_));
    if (fields_.discount && !isTypedIn(fields_.discount)) setShown(fields_.discount, counterText(line.discount.value_or(0)));
    const QString unit = QString::fromStdString(line.unit.value_or("piece"));
    if (unit != fields_.unit->params().value) {
        auto units = fields_.unit->params();
        units.value = unit;
        fields_.unit->setParams(units);
    }
    unitKey_ = unit;
    // A line without a delivery date (read from an older backup) shows the
    // date shown before.
    if (line.deliveryDate && common::toQDateTime(*line.deliveryDate) != delivery_) {
        delivery_ = common::toQDateTime(*line.deliveryDate);
        fields_.date->setDate(delivery_);
    }
    // The returned state is read from the sign of the sale: -2500 is returned, while 0 or a
    // missing sale is not. A cost line is never returned.
    returned_ = !isCost_ && line.sale && line.sale->toDouble() < 0;
    if (fields_.returned && fields_.returned->value() != returned_) fields_.returned->setValue(returned_);
    // The tax counter is meant to be enabled exactly when the line is not returned, so equal
    // values mean the two disagree and the params need setting.
    if (fields_.tax && fields_.tax->params().enabled == returned_) {
        auto p = fields_.tax->params();
        p.enabled = !returned_;
        fields_.tax->setParams(p);
    }
}

void AddPurchasePart::commitPrice() {
    if (!line_ || priceNumber_.kept) return;  // untouched: the stored price stands, fraction and all
    const auto value = priceNumber_.value(0.0);
    // Text without a number makes the field show its error and leaves the line untouched.
    if (!value) return void(fields_.price->validate());
    // A typed sign is dropped and returned_ decides: 2500 or -2500 is stored as -2500 on a
    // returned sale line, and as 2500 otherwise.
    const double price = std::abs(*value);
    if (isCost_)
        line_->cost = price;
    else
        line_->sale = returned_ ? -price : price;
    changed();
}

void AddPurchasePart::counterChanged(LineFields::Counter counter, const QString& text,
                                     const std::function<void(model::Purchase&, double)>& write) {
    const FormNumber typed{text, std::nullopt};
    // Errors are kept per counter, so correcting one leaves the others' messages in place. This
    // happens even when no line is selected.
    if (const auto error = typed.error(0.0))
        errors_[counter] = LineFields::counterError(counter, *error);
    else
        errors_.erase(counter);
    QStringList shown;
    // The map is ordered by counter, so the messages keep one order whichever counter failed
    // first.
    for (const auto& [_, error] : errors_) shown << error;
    fields_.showCountersErrors(shown);
    const auto value = typed.value(0.0);
    if (!line_ || !value) return;
    write(*line_, *value);
    changed();
}

void AddPurchasePart::setReturned(bool on) {
    returned_ = on;
    if (fields_.tax) fields_.tax->setText(QStringLiteral("0"));
    if (!line_) return;
    // One negation serves both directions: 2500 becomes -2500 when switched on, and -2500 becomes
    // 2500 when switched off. A missing sale counts as 0.
    line_->sale = model::Number(0) - line_->sale.value_or(0);  // keeps a whole price whole
    // The tax is zeroed in both directions, so switching back off does not restore an earlier one.
    line_->tax = 0;
    changed();
}

// Needs a line, as line_ is dereferenced unchecked. Callers make this their last step, because the
// callback may lead back into setLine() and replace line_.
void AddPurchasePart::changed() {
    if (onChange_) onChange_(*line_);
}

}  // namespace bill
