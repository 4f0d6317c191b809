/*
 * Builds the column of inputs for one bill line and passes what the user does to the callbacks it
 * was given. The name and price texts live in controllers handed in by the owner, while the other
 * controls start from plain values. After construction the owner reaches the controls through the
 * public pointers and pushes counter errors in as ready texts. The order of the blocks in the
 * constructor is the order of the rows on screen.
 */
#include "line_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/l10n/unit_keys.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/date/date_row.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/label_font.h"

namespace bill {

namespace {

// The unit keys' labels in the interface language, in the keys' order.
QStringList unitLabels() {
    // DropListModel gets these beside app::kUnitKeys, so label and key must match by position.
    // Looping over the keys themselves keeps them matched.
    QStringList labels;
    for (const QString& key : app::kUnitKeys) labels << app::unitTranslate(key);
    return labels;
}

// A decimal counter from 0 to `max` in steps of one.
widgets::CounterTextfield* lineCounter(const QString& label, double max, int width,
                                       std::function<void(const QString&)> onChanged, QWidget* parent) {
    return new widgets::CounterTextfield(
        {.isDecimal = true, .label = label, .onChanged = std::move(onChanged), .minValue = 0, .maxValue = max,
         .width = width},
        parent);
}

// Two controls side by side, aligned at their bottom.
QHBoxLayout* sideBySide(QWidget* first, QWidget* second) {
    // Made without a parent: addLayout() in the constructor hands it to the column. The stretch at
    // the end keeps the two controls together at the start of the row instead of spreading them.
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(first, 0, Qt::AlignBottom);
    row->addWidget(second, 0, Qt::AlignBottom);
    row->addStretch();
    return row;
}

}  // namespace

// `params` is taken by value because its callbacks are moved out one by one below. A callback must
// not be read again after its control is made. `parent` should have no layout yet, as the column
// becomes its layout.
LineFields::LineFields(const LineFieldsSetup& setup, Params params, QWidget* parent) {
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(params.spacing);

    name = new widgets::WareSuggestionTextField(
        setup.wares,
        {.controller = params.name,
         .onSelected =
             [onPicked = std::move(params.onWarePicked)](std::shared_ptr<const model::Ware> ware) {
                 // A null ware or an unset callback is passed over, so the owner receives a real
                 // ware by reference.
                 if (ware && onPicked) onPicked(*ware);
             },
         .maxLength = 70,
         .onChanged = std::move(params.onNameEdited)},
        parent);
    // The label is set through the inner text field. Its params are read, changed and set back
    // whole, which keeps the settings already made above.
    auto nameParams = name->field()->params();
    nameParams.label = app::AppLocalizations::current().wareName();
    name->field()->setParams(nameParams);
    column->addWidget(name);

    // The validator ignores the text it is given and asks the owner, who holds the parsed price.
    // `priceError` must therefore be set: it is called without a check, and an empty std::function
    // throws.
    price = new widgets::CustomTextField(
        {.label = params.isCost ? app::AppLocalizations::current().costPrice() : app::AppLocalizations::current().salePrice(),
         .controller = params.price,
         .maxLength = 35,
         .formatter = app::TextFormatter::price,
         .onChanged = std::move(params.onPriceEdited),
         .isRequired = true,
         .validator = [error = std::move(params.priceError)](const QString&) { return error(); },
         .onTapOutside = std::move(params.onPriceLeft),
         .users = setup.users},
        parent);
    column->addWidget(price);

    // Quantity runs from 0 to 1,000,000, while tax and discount below stop at 100.
    quantity = lineCounter(labelOf(Counter::quantity), 1000000, params.controlWidth, std::move(params.onQuantity), parent);
    unit = new widgets::DropListModel({.items = app::kUnitKeys,
                                       .labels = unitLabels(),
                                       .value = params.unit,
                                       .onChanged = std::move(params.onUnit),
                                       .width = params.controlWidth,
                                       .height = widgets::CounterTextfield::kBoxHeight},
                                      parent);
    column->addLayout(sideBySide(quantity, unit));

    // On a cost line `tax` and `discount` stay null, as does `returned` further down, so code
    // using these pointers must test them first.
    if (!params.isCost) {
        tax = lineCounter(labelOf(Counter::tax), 100, params.controlWidth, std::move(params.onTax), parent);
        discount = lineCounter(labelOf(Counter::discount), 100, params.controlWidth, std::move(params.onDiscount), parent);
        column->addLayout(sideBySide(tax, discount));
    }
    // Placed here even while hidden, so that errors appear right under the counters and above the
    // date.
    countersError_ = widgets::formLabel(QString(), 12, colors::kRedAccent, parent);
    countersError_->hide();
    column->addWidget(countersError_);

    date = new widgets::DateRow({.title = app::AppLocalizations::current().deliveryDateRow(),
                        .date = params.delivery,
                        .onChosen = std::move(params.onDelivery),
                        .picker = setup.picker},
                       parent);
    column->addWidget(date);

    if (!params.isCost) {
        returned = new widgets::CSwitch({.value = params.returned,
                                         .onChanged = std::move(params.onReturned),
                                         .label = app::AppLocalizations::current().returnedWare(),
                                         .activeColor = colors::kRedAccent},
                                        parent);
        column->addWidget(returned, 0, Qt::AlignLeft);
    }
}

QString LineFields::labelOf(Counter counter) {
    const auto& texts = app::AppLocalizations::current();
    switch (counter) {
        case Counter::quantity: return texts.quantity();
        case Counter::tax: return texts.tax();
        case Counter::discount: return texts.discountPercent();
    }
    // Reached only by a value outside the enum; the switch has no default, which lets a compiler
    // warn when a new counter is left out.
    return {};
}

// The label names the field because the errors of several counters share one line. The trim drops
// blanks around the error, so " x " under a label L reads "L: x".
QString LineFields::counterError(Counter counter, const QString& error) {
    return labelOf(counter) + QStringLiteral(": ") + error.trimmed();
}

// Replaces what was shown before, so the caller passes the full list each time. Two errors are
// joined with three spaces on one line.
void LineFields::showCountersErrors(const QStringList& errors) {
    countersError_->setText(errors.join(QStringLiteral("   ")));
    countersError_->setVisible(!errors.isEmpty());
}

QString LineFields::countersError() const {
    // Qt counts a widget as visible only when its parents are too, so this is also empty while the
    // panel is hidden, even if errors were set.
    return countersError_->isVisible() ? countersError_->text() : QString();
}

}  // namespace bill
