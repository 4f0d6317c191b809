/*
 * A dialog that creates a payment or edits one and hands the result to a callback. The inputs
 * write each change straight into `form_`, so saving reads the form and not the widgets. Choosing
 * a method stores its label and then refreshes the buttons and the cheque rows from the form.
 * Saving closes the dialog only when the form yields a payment; otherwise it stays open with the
 * amount checked.
 */
#include "payment_to_bill.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/date/date_row.h"
#include "model/uuid.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/controls/description_field.h"
#include "common/widgets/plain_label.h"

namespace bill {

namespace {

// The methods as the page's language names them, in the order of
// PaymentForm::kMethodLabels, which stay the methods' names in the form.
std::vector<QWidget*> methodViews() {
    using T = app::AppLocalizations;
    const T& texts = T::current();
    std::vector<QWidget*> views;
    // The order must follow PaymentForm::kMethodLabels: the toggle reports an index, and build()
    // looks it up in that list. Swapping two entries here would store a different method from the
    // one shown.
    for (const app::TextEntry entry : {&T::methodAtm, &T::methodCash, &T::methodCheque, &T::methodCard, &T::discount})
        views.push_back(new widgets::PlainLabel((texts.*entry)()));
    return views;
}

}  // namespace

// The body and button are needed twice: by the CustomDialog base, which is built first, and by
// this class's own members. Making them before the delegated constructor runs lets both get the
// same widgets.
struct PaymentToBill::Parts {
    QWidget* body;
    widgets::CustomButton* add;
};

PaymentToBill::PaymentToBill(double payable, std::optional<model::Payment> edited, const Setup& setup,
                             QWidget* parent)
    : PaymentToBill(Parts{new QWidget, new widgets::CustomButton({.label = setup.buttonLabel.isEmpty() ? app::AppLocalizations::current().addToBill()
                                                                                      : setup.buttonLabel})},
                    payable, std::move(edited), setup, parent) {}

// The title tests `edited` before it is moved into `edited_`, because a base is initialised before
// members. Members follow their order in the class, so `edited_` must be declared before `form_`,
// and `form_` before the two text controllers that start from its texts.
PaymentToBill::PaymentToBill(Parts parts, double payable, std::optional<model::Payment> edited, const Setup& setup,
                             QWidget* parent)
    : CustomDialog({.width = kWidth,
                    .title = edited ? app::AppLocalizations::current().saveChanges() : app::AppLocalizations::current().newPayment(),
                    .body = parts.body,
                    .actions = {parts.add}},
                   parent),
      edited_(std::move(edited)),
      form_(PaymentForm::of(payable, edited_ ? &*edited_ : nullptr, QDateTime::currentDateTime())),
      body_(parts.body),
      amountText_(new widgets::TextController(form_.amount.text, this)),
      descriptionText_(new widgets::TextController(form_.description, this)),
      add_(parts.add) {
    // The button was made before this dialog existed, so its action can be attached only now.
    // Changing a copy of its params keeps the label it was given.
    auto p = add_->params();
    p.onPressed = [this] { save(); };
    add_->setParams(p);
    // build() must come first, since showMethod() uses the method buttons and cheque rows it
    // creates.
    build(setup);
    showMethod();
}

PaymentToBill::~PaymentToBill() = default;

// `text` says which form member the field edits, so one function serves owner, serial and phone.
// The field starts with that member's text and writes typing back into it. It is created on
// `chequeRows_`, which must exist by then.
widgets::CustomTextField* PaymentToBill::chequeField(const QString& label, QString PaymentForm::*text, bool digits) {
    return new widgets::CustomTextField(
        {.label = label,
         .controller = new widgets::TextController(form_.*text, this),
         .maxLength = 35,
         .formatter = digits ? app::TextFormatter::number : app::TextFormatter::normal,
         .onChanged = [this, text](const QString& typed) { form_.*text = typed; }},
        chequeRows_);
}

void PaymentToBill::build(const Setup& setup) {
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    methods_ = new widgets::CustomToggleButton({.names = PaymentForm::kMethodLabels,
                                                .views = methodViews(),
                                                .selected = form_.methodLabel,
                                                .onChanged =
                                                    [this](std::optional<int> index) {
                                                        // The index is empty when no button is selected; the
                                                        // form then keeps its last method.
                                                        if (index) chooseMethod(PaymentForm::kMethodLabels[*index]);
                                                    }},
                                               body_);
    column->addWidget(methods_, 0, Qt::AlignHCenter);

    // The validator reads `form_` and not the text passed in, so it depends on `onChanged` having
    // stored the latest typing first.
    amount_ = new widgets::CustomTextField(
        {.label = app::AppLocalizations::current().paymentAmount(),
         .controller = amountText_,
         .maxLength = 15,
         .formatter = app::TextFormatter::price,
         .onChanged = [this](const QString& text) { form_.amount.edit(text); },
         .isRequired = true,
         .validator = [this](const QString&) { return form_.amountError(); },
         .users = &setup.snippets.users},
        body_);
    column->addWidget(amount_);

    // The cheque inputs share one container, which lets showMethod() show or hide them together.
    chequeRows_ = new QWidget(body_);
    auto* cheque = new QVBoxLayout(chequeRows_);
    cheque->setContentsMargins(0, 0, 0, 0);
    cheque->setSpacing(12);
    chequeDate_ = new widgets::DateRow({.title = app::AppLocalizations::current().chequeDateRow(),
                               .date = form_.chequeDate,
                               .onChosen = [this](const QDateTime& day) { form_.chequeDate = day; },
                               .picker = setup.picker},
                              chequeRows_);
    cheque->addWidget(chequeDate_);
    owner_ = chequeField(app::AppLocalizations::current().chequeOwner(), &PaymentForm::chequeOwner, false);
    serial_ = chequeField(app::AppLocalizations::current().serialNumber(), &PaymentForm::chequeSerial, true);
    phone_ = chequeField(app::AppLocalizations::current().phoneNumber(), &PaymentForm::chequePhone, true);
    for (auto* field : {owner_, serial_, phone_}) cheque->addWidget(field);
    column->addWidget(chequeRows_);

    // The description is followed through its controller's signal, so changes to the text reach
    // the form from here rather than from a field callback.
    connect(descriptionText_, &widgets::TextController::textChanged, this,
            [this](const QString& text) { form_.description = text; });
    // The toggle flips `descriptionOpen_` and passes the new state to the field in one step.
    // `description_` is read when the toggle runs, not when the lambda is made, so it can be named
    // before its assignment finishes.
    description_ = new widgets::DescriptionField({.controller = descriptionText_,
                                         .label = app::AppLocalizations::current().paymentDescription(),
                                         .tag = QStringLiteral("payment"),
                                         .open = descriptionOpen_,
                                         .isPrivate = true,
                                         .onToggle = [this] { description_->setOpen(descriptionOpen_ = !descriptionOpen_); }},
                                        setup.snippets, body_);
    column->addWidget(description_);

    deliveryDate_ = new widgets::DateRow({.title = app::AppLocalizations::current().deliveryDateRow(),
                                 .date = form_.deliveryDate,
                                 .onChosen = [this](const QDateTime& day) { form_.deliveryDate = day; },
                                 .picker = setup.picker},
                                body_);
    column->addWidget(deliveryDate_);
}

void PaymentToBill::chooseMethod(const QString& label) {
    form_.methodLabel = label;
    showMethod();
}

void PaymentToBill::showMethod() {
    // An empty label selects no button instead of asking for one with an empty name.
    methods_->setSelected(form_.methodLabel.isEmpty() ? std::nullopt : std::optional(form_.methodLabel));
    // Hiding leaves the cheque texts and date in `form_`, so they are there again when the user
    // returns to the cheque method.
    chequeRows_->setVisible(form_.isCheque());
}

void PaymentToBill::save() {
    // Run so that the amount field checks itself; its outcome is not used here. write() makes its
    // own check and returns none for a missing, unreadable or zero amount, which leaves the dialog
    // open.
    amount_->validate();
    // A fresh id is made on each attempt, but write() uses it only for a new payment; an edit
    // keeps its own.
    if (const auto payment = form_.write(edited_ ? &*edited_ : nullptr, model::Uuid::v1()))
        closeWith(widgets::DialogResult(*payment));
}

// Returns as soon as the dialog is opened, so the payment arrives later through `onDone`. That
// callback is not called when the dialog closes without a result, and it may be left unset.
PaymentToBill* PaymentToBill::ask(QWidget* context, double payable, std::optional<model::Payment> edited,
                                  const Setup& setup, std::function<void(model::Payment)> onDone) {
    auto* dialog = new PaymentToBill(payable, std::move(edited), setup);
    // The cast must name the type save() puts into the result, model::Payment; any other type
    // would make std::any_cast throw.
    dialog->open(context, [onDone = std::move(onDone)](const widgets::DialogResult& result) {
        if (result.has_value() && onDone) onDone(std::any_cast<model::Payment>(result));
    });
    return dialog;
}

}  // namespace bill
