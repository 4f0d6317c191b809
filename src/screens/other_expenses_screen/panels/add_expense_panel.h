#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/page.h"
#include "common/widgets/custom_dialog.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"

namespace model {
struct Payment;
}
namespace widgets {
class CustomTextField;
class DescriptionField;
class CustomToggleButton;
class TextController;
}  // namespace widgets

namespace other_expenses {

// The dialog that adds an other expense or income, or edits one: the type,
// the amount and the description. A save stores the entry and closes the
// dialog with "" only after the write returned; a failed write is recorded
// and shown, and the dialog stays open with what was typed.
class AddExpensePanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    // Without an entry it adds a new one. Failures are shown on `page`.
    AddExpensePanel(const ExpenseSetup& setup, app::Page& page, std::shared_ptr<const model::Payment> edited = {});

    const QString& type() const { return type_; }
    widgets::CustomToggleButton* typeToggle() const { return toggle_; }
    widgets::CustomTextField* amountField() const { return amount_; }
    widgets::DescriptionField* descriptionField() const { return description_; }
    QWidget* saveButton() const { return save_; }

    // What the save button does.
    void save();

private:
    struct Parts;
    AddExpensePanel(const ExpenseSetup& setup, app::Page& page, std::shared_ptr<const model::Payment> edited,
                    const Parts& parts);
    static Parts makeParts(const ExpenseSetup& setup, const model::Payment* edited);
    void chooseType(std::optional<int> index);

    ExpenseSetup setup_;
    QPointer<app::Page> page_;
    std::shared_ptr<const model::Payment> edited_;
    QString type_;
    QString openedAmount_;
    widgets::CustomToggleButton* toggle_;
    widgets::CustomTextField* amount_;
    widgets::DescriptionField* description_;
    widgets::TextController* descriptionText_;
    QWidget* save_;
};

}  // namespace other_expenses
