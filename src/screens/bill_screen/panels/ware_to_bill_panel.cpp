/*
 * Edits a copy of one purchase line in a dialog. The fields' callbacks write into form_, and
 * showForm() carries changes the other way after a suggestion is picked, a unit chosen or the
 * returned switch turned. save() shows the errors and closes only when form_.writeInto() yields a
 * line, which edit() passes to its callback. tax_, discount_ and returned_ stay null on a cost
 * line, so code shared by both kinds must test them.
 */
#include "ware_to_bill_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/unit_keys.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_button.h"
#include "date_row.h"
#include "line_controls.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "screens/bill_screen/widgets/bill_colors.h"
#include "screens/bill_screen/widgets/label_font.h"

namespace bills {

// Holds the two widgets the base class takes in its constructor, so that the delegating
// constructor can create them first and this class can still keep pointers to them.
struct WareToBillPanel::Parts {
    QWidget* body;
    widgets::CustomButton* save;
};

WareToBillPanel::WareToBillPanel(model::Purchase line, bool isCost, const Setup& setup, QWidget* parent)
    : WareToBillPanel(Parts{new QWidget,
                            new widgets::CustomButton({.label = QStringLiteral("ذخیره تغییرات"), .icon = "save"})},
                      std::move(line), isCost, setup, parent) {}

// Members are initialised in the order the class declares them: form_ reads line_, and the text
// controllers read form_. Moving line_ or form_ below their readers would use them before they are
// built.
WareToBillPanel::WareToBillPanel(Parts parts, model::Purchase line, bool isCost, const Setup& setup, QWidget* parent)
    : CustomDialog({.width = kWidth, .title = kTitle, .body = parts.body, .actions = {parts.save}}, parent),
      line_(std::move(line)),
      isCost_(isCost),
      form_(LineForm::of(line_, QDateTime::currentDateTime())),
      body_(parts.body),
      nameText_(new widgets::TextController(form_.name, this)),
      priceText_(new widgets::TextController(form_.price.text, this)),
      save_(parts.save) {
    auto p = save_->params();
    p.onPressed = [this] { save(); };
    save_->setParams(p);
    // build() has to come first, since showForm() uses the name, price, quantity and unit fields
    // without a null check.
    build(setup);
    showForm();
}

WareToBillPanel::~WareToBillPanel() = default;

void WareToBillPanel::build(const Setup& setup) {
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    name_ = new widgets::WareSuggestionTextField(
        setup.wares,
        {.controller = nameText_,
         .onSelected =
             [this](std::shared_ptr<const model::Ware> ware) {
                 // A null ware leaves the form as it is. Otherwise the pick goes into the form
                 // first, and showForm() then brings the fields in line with it.
                 if (!ware) return;
                 form_.pickWare(*ware, isCost_);
                 showForm();
             },
         .maxLength = 70,
         .onChanged = [this](const QString& text) { form_.name = text; }},
        body_);
    name_->field()->setParams([&] {
        auto p = name_->field()->params();
        p.label = QStringLiteral("نام کالا");
        return p;
    }());
    column->addWidget(name_);

    // The validator ignores the text it is given and judges form_.price, so it relies on onChanged
    // having passed on the latest text.
    price_ = new widgets::CustomTextField(
        {.label = isCost_ ? QStringLiteral("قیمت خرید") : QStringLiteral("قیمت فروش"),
         .controller = priceText_,
         .maxLength = 35,
         .formatter = app::TextFormatter::price,
         .onChanged = [this](const QString& text) { form_.price.edit(text); },
         .isRequired = true,
         .validator = [this](const QString&) { return form_.price.error(std::nullopt); },
         .users = setup.users},
        body_);
    column->addWidget(price_);

    quantity_ = lineCounter(QStringLiteral("مقدار"), 1000000, kControlWidth, [this](const QString& t) { form_.quantity.edit(t); }, body_);
    unit_ = new widgets::DropListModel({.items = app::kUnitKeys,
                                        .labels = unitLabels(),
                                        .value = form_.unit,
                                        .onChanged =
                                            [this](const QString& key) {
                                                // The key must be stored before showForm(), which
                                                // writes form_.unit back into the list and would
                                                // otherwise put the earlier unit there.
                                                form_.unit = key;
                                                showForm();
                                            },
                                        .width = kControlWidth,
                                        .height = widgets::CounterTextfield::kBoxHeight},
                                       body_);
    column->addLayout(sideBySide(quantity_, unit_));

    if (!isCost_) {
        tax_ = lineCounter(QStringLiteral("مالیات"), 100, kControlWidth, [this](const QString& t) { form_.tax.edit(t); }, body_);
        discount_ =
            lineCounter(QStringLiteral("درصد تخفیف"), 100, kControlWidth, [this](const QString& t) { form_.discount.edit(t); }, body_);
        column->addLayout(sideBySide(tax_, discount_));
    }
    countersError_ = formLabel(QString(), 12, colors::kRedAccent, body_);
    countersError_->hide();
    column->addWidget(countersError_);

    date_ = new DateRow({.title = QStringLiteral("تاریخ تحویل:"),
                         .date = form_.deliveryDate,
                         .onChosen = [this](const QDateTime& day) { form_.deliveryDate = day; },
                         .picker = setup.picker},
                        body_);
    column->addWidget(date_);

    if (!isCost_) {
        returned_ = new widgets::CSwitch({.value = form_.returned,
                                          .onChanged = [this](bool on) { setReturned(on); },
                                          .label = QStringLiteral("کالا برگشتی"),
                                          .activeColor = colors::kRedAccent},
                                         body_);
        column->addWidget(returned_, 0, Qt::AlignLeft);
    }
}

// Puts the form into the fields after a change that did not come from them.
void WareToBillPanel::showForm() {
    nameText_->setText(form_.name);
    priceText_->setText(form_.price.text);
    quantity_->setText(form_.quantity.text);
    auto units = unit_->params();
    units.value = form_.unit;
    unit_->setParams(units);
    // tax_ and discount_ are created together, so one test covers both. Only the tax is locked
    // while the line is returned; the discount stays editable.
    if (tax_) {
        tax_->setText(form_.tax.text);
        auto p = tax_->params();
        p.enabled = !form_.returned;
        tax_->setParams(p);
        discount_->setText(form_.discount.text);
    }
    if (returned_) returned_->setValue(form_.returned);
    refreshFrame();
}

// The form takes the new state first, because showForm() sets the switch, the tax counter and the
// frame from it.
void WareToBillPanel::setReturned(bool on) {
    form_.setReturned(on);
    showForm();
}

// Outlines the dialog in red while the line is returned and clears that border otherwise. The rest
// of the look is copied, so it stays unchanged.
void WareToBillPanel::refreshFrame() {
    auto look = this->look();
    look.border = form_.returned ? std::optional(colors::kRedAccent) : std::nullopt;
    setLook(look);
}

// Relies on isVisible(), which needs the whole parent chain shown: before the dialog is open this
// is empty even if save() has found errors.
QString WareToBillPanel::countersError() const {
    return countersError_->isVisible() ? countersError_->text() : QString();
}

void WareToBillPanel::save() {
    const LineFormErrors errors = form_.errors();
    // The price field shows its own error, so it is validated here and left out of the text joined
    // below.
    price_->validate();
    QStringList shown;
    // Each pair refers to an optional inside `errors`, which must therefore outlive this array. A
    // quantity error alone gives "مقدار: " and the trimmed message; several are joined with three
    // spaces.
    const std::pair<const std::optional<QString>&, QString> counters[] = {
        {errors.quantity, QStringLiteral("مقدار")},
        {errors.tax, QStringLiteral("مالیات")},
        {errors.discount, QStringLiteral("درصد تخفیف")}};
    for (const auto& [error, label] : counters)
        if (error) shown << label + QStringLiteral(": ") + error->trimmed();
    countersError_->setText(shown.join(QStringLiteral("   ")));
    countersError_->setVisible(!shown.isEmpty());

    // writeInto() decides whether the dialog closes: without a value it stays open with the errors
    // just shown. The result holds the type that edit() casts back to, so the two must change
    // together.
    if (const auto edited = form_.writeInto(line_, isCost_, QDateTime::currentDateTime()))
        closeWith(widgets::DialogResult(*edited));
}

WareToBillPanel* WareToBillPanel::edit(QWidget* context, const model::Purchase& line, bool isCost, const Setup& setup,
                                       std::function<void(model::Purchase)> onEdited) {
    auto* panel = new WareToBillPanel(line, isCost, setup);
    panel->open(context, [onEdited = std::move(onEdited)](const widgets::DialogResult& result) {
        // A close without a result ends here without a call, as does an empty callback.
        if (result.has_value() && onEdited) onEdited(std::any_cast<model::Purchase>(result));
    });
    return panel;
}

}  // namespace bills
