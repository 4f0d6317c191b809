/*
 * Builds the form for one entry and turns it into a stored record. makeParts() creates the widgets
 * before the dialog itself exists, the private constructor hands them to the base class and keeps
 * pointers to them, and the toggle reports back through chooseType(). On save() the form is
 * validated, the record being edited is read again, ExpenseTools::saved() merges the form into it
 * and the store writes the result. The dialog closes after those steps have run without an
 * exception.
 */
#include "add_expense_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/constants/enums.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "common/number_format.h"
#include "common/time/record_date.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "model/uuid.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/controls/description_bar.h"
#include "page_kit/controls/description_field.h"
#include "screens/other_expenses_screen/services/expense_tools.h"
#include "services/shop_data.h"
#include "screens/other_expenses_screen/services/expense_store.h"
#include "common/widgets/plain_label.h"

namespace other_expenses {

// Carries the widgets from makeParts() to the private constructor, because the base class wants
// body and button before this class's members are set up. The pointers own nothing: the fields are
// children of `body`, and `save` is passed to the dialog as its action.
struct AddExpensePanel::Parts {
    QWidget* body;
    widgets::CustomToggleButton* toggle;
    widgets::CustomTextField* amount;
    widgets::DescriptionField* description;
    widgets::TextController* descriptionText;
    widgets::ActionButton* save;
};

namespace {

// The names come in the order of the enum's values. The toggle reports an index into this list and
// chooseType() reads the name back from it, so both must use the same order.
QStringList typeNames() {
    QStringList names;
    for (const char* name : app::EnumNames<app::BillType>::values) names << QString::fromLatin1(name);
    return names;
}

}  // namespace

// Static, as it runs before the dialog is constructed; `edited` is null for a new entry, and the
// fields then start empty with the type at its default.
AddExpensePanel::Parts AddExpensePanel::makeParts(const ExpenseSetup& setup, const model::Payment* edited) {
    Parts parts{};
    parts.body = new QWidget;
    auto* column = new QVBoxLayout(parts.body);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(14);

    // An expense and an income, not the bills' "purchase" and "sale" the types
    // are stored as; drawn by the toggle itself, white on the chosen one.
    const app::AppLocalizations& texts = app::AppLocalizations::current();
    QStringList labels;
    // One label for each name in the same order, since the toggle pairs them by position. A name
    // other than kCost gets the income label, so a further bill type would show up as an income
    // too.
    for (const QString& name : typeNames()) labels << (name == ExpenseTools::kCost ? texts.expenseKind() : texts.incomeLine());
    parts.toggle = new widgets::CustomToggleButton(
        {.names = typeNames(), .labels = labels, .selected = ExpenseTools::startType(edited)}, parts.body);
    column->addWidget(parts.toggle, 0, Qt::AlignHCenter);

    // Left empty for a new entry rather than showing a zero, so the required field has to be
    // filled in before a save.
    const QString amountText = edited ? ExpenseTools::amountFieldText(*edited) : QString();
    parts.amount = new widgets::CustomTextField(
        {.label = app::AppLocalizations::current().expenseAmount(),
         .controller = new widgets::TextController(amountText, parts.body),
         .maxLength = 20,
         .formatter = app::TextFormatter::price,
         .isRequired = true,
         .validator = ExpenseTools::amountError,
         .users = &setup.users},
        parts.body);
    column->addWidget(parts.amount);

    const QString description = edited ? QString::fromStdString(edited->description.value_or("")) : QString();
    parts.descriptionText = new widgets::TextController(description, parts.body);
    // Always open, so it has no toggle; its snippets stay among the expenses.
    parts.description = new widgets::DescriptionField({.controller = parts.descriptionText,
                                                     .label = app::AppLocalizations::current().expenseDescription(),
                                                     .tag = QStringLiteral("expense"),
                                                     .open = true,
                                                     .showToggle = false,
                                                     .isPrivate = true,
                                                     .lines = 5},
                                                    {setup.users, setup.data.shop()},
                                                    parts.body);
    column->addWidget(parts.description);

    parts.save = new widgets::ActionButton({.icon = edited ? QStringLiteral("save") : QStringLiteral("add"),
                                            .label = edited ? app::AppLocalizations::current().saveChanges() : app::AppLocalizations::current().addToList(),
                                            .height = 40,
                                            .fontSize = 14});
    return parts;
}

// `edited` is copied here, not moved: the order in which arguments are evaluated is not fixed, and
// a move could empty the pointer before edited.get() is read for makeParts().
AddExpensePanel::AddExpensePanel(const ExpenseSetup& setup, app::Page& page,
                                 std::shared_ptr<const model::Payment> edited)
    : AddExpensePanel(setup, page, edited, makeParts(setup, edited.get())) {}

// `edited_` is declared before `type_` and so is set first; the parameter has been moved from by
// then, which is why the type is taken from the member. The opened amount is read back from the
// field instead of being computed again, so that save() later compares two texts from the same
// field.
AddExpensePanel::AddExpensePanel(const ExpenseSetup& setup, app::Page& page,
                                 std::shared_ptr<const model::Payment> edited, const Parts& parts)
    : widgets::CustomDialog({.title = app::AppLocalizations::current().addExpense(), .body = parts.body, .actions = {parts.save}}),
      setup_(setup),
      page_(&page),
      edited_(std::move(edited)),
      type_(ExpenseTools::startType(edited_.get())),
      openedAmount_(parts.amount->text()),
      toggle_(parts.toggle),
      amount_(parts.amount),
      description_(parts.description),
      descriptionText_(parts.descriptionText),
      save_(parts.save) {
    // The callback needs `this`, which makeParts() doesn't have, so it is added to the finished
    // toggle here.
    auto params = toggle_->params();
    params.onChanged = [this](std::optional<int> index) { chooseType(index); };
    toggle_->setParams(params);
    connect(parts.save, &QAbstractButton::clicked, this, &AddExpensePanel::save);
}

// Without an index the former type stays, so a save still has one to store. Otherwise the name is
// kept and set on the toggle as well, which holds the mark and `type_` together.
void AddExpensePanel::chooseType(std::optional<int> index) {
    if (!index) return;
    type_ = typeNames().at(*index);
    toggle_->setSelected(type_);
}

void AddExpensePanel::save() {
    // Stops before the store is touched when a field is not valid.
    if (!widgets::CustomTextField::validateForm(body())) return;
    // Every step that can throw is inside the guard, the parsing of the amount included, and its
    // result decides whether the dialog may close.
    const bool stored = app::guard(page_, QStringLiteral("AddExpensePanel - save error"), [this] {
        ExpenseStore store(setup_.data);
        // An edit starts from the entry as it is stored now, not as the dialog was opened with.
        std::shared_ptr<const model::Payment> current;
        if (edited_) {
            current = store.entries().get(edited_->paymentId.value_or(""));
            // An entry deleted while the dialog was open makes the save fail; going on with a null
            // record would store the form as a new entry under a new id.
            if (!current) throw std::runtime_error("the entry is no longer stored");
        }
        // `current` is null when adding, and the fresh id is then used; an edit keeps its own id.
        // If the amount field was opened with 1250 and still holds that text, the stored amount is
        // taken over untouched, while 1300 is parsed from the text.
        const model::Payment entry = ExpenseTools::saved({type_, amount_->text(), descriptionText_->text()}, current.get(),
                                                         openedAmount_, common::toRecordDate(QDateTime::currentDateTime()),
                                                         model::Uuid::v1());
        store.put(entry);
    });
    if (stored) closeWith(QString());
}

}  // namespace other_expenses
