/*
 * Edits one bill line through a form. The constructor reads the line into form_, the callbacks
 * from fieldParams() carry each edit from the fields into it, and showForm() carries the form's
 * own changes back to the fields. On save() the form is written into line_; if that yields a line,
 * the dialog closes with it as the result and edit() passes it to its caller, otherwise the dialog
 * stays open.
 */
#include "ware_to_bill_panel.h"

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"

namespace bill {

// The base dialog needs these widgets in its own constructor, before the panel's members exist, so
// they are made first and kept in body_ and save_ afterwards.
struct WareToBillPanel::Parts {
    QWidget* body;
    widgets::CustomButton* save;
};

WareToBillPanel::WareToBillPanel(model::Purchase line, bool isCost, const Setup& setup, QWidget* parent)
    : WareToBillPanel(Parts{new QWidget,
                            new widgets::CustomButton({.label = app::AppLocalizations::current().saveChanges(), .icon = "save"})},
                      std::move(line), isCost, setup, parent) {}

// Members are set in the order the class declares them. form_, both text controllers and body_
// have to stay declared before fields_, because fieldParams() reads them while fields_ is being
// made.
WareToBillPanel::WareToBillPanel(Parts parts, model::Purchase line, bool isCost, const Setup& setup, QWidget* parent)
    : CustomDialog({.width = kWidth, .title = app::AppLocalizations::current().editWare(), .body = parts.body, .actions = {parts.save}}, parent),
      line_(std::move(line)),
      isCost_(isCost),
      form_(LineForm::of(line_, QDateTime::currentDateTime())),
      body_(parts.body),
      nameText_(new widgets::TextController(form_.name, this)),
      priceText_(new widgets::TextController(form_.price.text, this)),
      fields_(setup, fieldParams(), body_),
      save_(parts.save) {
    // The button is made before the panel exists, so its press can be tied to save() only here.
    auto p = save_->params();
    p.onPressed = [this] { save(); };
    save_->setParams(p);
    showForm();
}

WareToBillPanel::~WareToBillPanel() = default;

LineFields::Params WareToBillPanel::fieldParams() {
    return {.isCost = isCost_,
            .controlWidth = kControlWidth,
            .spacing = 12,
            .name = nameText_,
            .price = priceText_,
            .unit = form_.unit,
            .delivery = form_.deliveryDate,
            .returned = form_.returned,
            .onWarePicked =
                [this](const model::Ware& ware) {
                    // The form takes the ware first, so that showForm() puts the ware's values
                    // into the fields and not the old texts.
                    form_.pickWare(ware, isCost_);
                    showForm();
                },
            .onNameEdited = [this](const QString& text) { form_.name = text; },
            .onPriceEdited = [this](const QString& text) { form_.price.edit(text); },
            .priceError = [this] { return form_.price.error(std::nullopt); },
            .onQuantity = [this](const QString& t) { form_.quantity.edit(t); },
            .onTax = [this](const QString& t) { form_.tax.edit(t); },
            .onDiscount = [this](const QString& t) { form_.discount.edit(t); },
            .onUnit =
                [this](const QString& key) {
                    form_.unit = key;
                    showForm();
                },
            .onDelivery = [this](const QDateTime& day) { form_.deliveryDate = day; },
            .onReturned = [this](bool on) { setReturned(on); }};
}

// Puts the form into the fields after a change that did not come from them.
void WareToBillPanel::showForm() {
    nameText_->setText(form_.name);
    priceText_->setText(form_.price.text);
    fields_.quantity->setText(form_.quantity.text);
    auto units = fields_.unit->params();
    units.value = form_.unit;
    fields_.unit->setParams(units);
    // One test covers both fields: discount is used without a check of its own, so the two have to
    // be present or absent together.
    if (fields_.tax) {
        fields_.tax->setText(form_.tax.text);
        auto p = fields_.tax->params();
        // A returned line still shows its tax but does not let it be edited; the discount stays as
        // it was.
        p.enabled = !form_.returned;
        fields_.tax->setParams(p);
        fields_.discount->setText(form_.discount.text);
    }
    if (fields_.returned) fields_.returned->setValue(form_.returned);
    refreshFrame();
}

// Shows the whole form again and not only the frame, because the tax field's enabled state depends
// on the switch too.
void WareToBillPanel::setReturned(bool on) {
    form_.setReturned(on);
    showForm();
}

void WareToBillPanel::refreshFrame() {
    auto look = this->look();
    // An empty border takes the red one away again when the switch is turned off.
    look.border = form_.returned ? std::optional(colors::kRedAccent) : std::nullopt;
    setLook(look);
}

void WareToBillPanel::save() {
    const LineFormErrors errors = form_.errors();
    fields_.price->validate();
    QStringList shown;
    using Counter = LineFields::Counter;
    // The pairs refer to the optionals inside errors without copying them, so errors has to live
    // until the loop ends.
    const std::pair<const std::optional<QString>&, Counter> counters[] = {
        {errors.quantity, Counter::quantity}, {errors.tax, Counter::tax}, {errors.discount, Counter::discount}};
    for (const auto& [error, counter] : counters)
        if (error) shown << LineFields::counterError(counter, *error);
    // Called on each save, with an empty list when no counter is wrong, so that what is shown
    // belongs to this press.
    fields_.showCountersErrors(shown);

    // The time is that of the save, not the one the form was opened with.
    if (const auto edited = form_.writeInto(line_, isCost_, QDateTime::currentDateTime()))
        closeWith(widgets::DialogResult(*edited));
}

WareToBillPanel* WareToBillPanel::edit(QWidget* context, const model::Purchase& line, bool isCost, const Setup& setup,
                                       std::function<void(model::Purchase)> onEdited) {
    auto* panel = new WareToBillPanel(line, isCost, setup);
    // Closing without a result leaves onEdited uncalled. The cast throws on any other type, so
    // save() has to close with a model::Purchase.
    panel->open(context, [onEdited = std::move(onEdited)](const widgets::DialogResult& result) {
        if (result.has_value() && onEdited) onEdited(std::any_cast<model::Purchase>(result));
    });
    return panel;
}

}  // namespace bill
