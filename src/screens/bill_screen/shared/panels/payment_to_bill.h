#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>

#include "common/widgets/custom_dialog.h"
#include "model/payment.h"
#include "page_kit/controls/description_bar.h"
#include "screens/bill_screen/services/payment_form.h"

namespace common {
class JalaliDatePicker;
}
namespace widgets {
class CustomButton;
class CustomTextField;
class CustomToggleButton;
class DateRow;
class DescriptionField;
class TextController;
}

namespace bill {

// A payment of a bill or book account, new ("پرداخت جدید") or edited
// ("ذخیره تغییرات"): its method, amount, cheque rows (shown for a cheque
// only; their texts stay while hidden), description and delivery date.
// "افزودن به فاکتور" hands back the payment; an amount that holds no number
// shows its error and keeps the dialog open. Stores nothing.
class PaymentToBill final : public widgets::CustomDialog {
    Q_OBJECT
public:
    struct Setup {
        widgets::SnippetStore snippets;                               // of the description
        std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
        QString buttonLabel{};  // none: "افزودن به فاکتور"; a book account says where the payment goes
    };

    static constexpr int kWidth = 550;

    // `edited` none: a new payment of `payable`.
    PaymentToBill(double payable, std::optional<model::Payment> edited, const Setup& setup, QWidget* parent = nullptr);
    ~PaymentToBill() override;

    // Opens over the context's window; `onDone` hears the payment only when
    // the user pressed the button.
    static PaymentToBill* ask(QWidget* context, double payable, std::optional<model::Payment> edited,
                              const Setup& setup, std::function<void(model::Payment)> onDone);

    void save();
    void chooseMethod(const QString& label);

    const PaymentForm& form() const { return form_; }
    widgets::CustomToggleButton* methods() const { return methods_; }
    widgets::CustomTextField* amountField() const { return amount_; }
    QWidget* chequeRows() const { return chequeRows_; }
    widgets::DateRow* chequeDateRow() const { return chequeDate_; }
    widgets::CustomTextField* ownerField() const { return owner_; }
    widgets::CustomTextField* serialField() const { return serial_; }
    widgets::CustomTextField* phoneField() const { return phone_; }
    widgets::DescriptionField* descriptionField() const { return description_; }
    widgets::DateRow* deliveryDateRow() const { return deliveryDate_; }
    widgets::CustomButton* addButton() const { return add_; }

private:
    struct Parts;
    PaymentToBill(Parts parts, double payable, std::optional<model::Payment> edited, const Setup& setup,
                  QWidget* parent);
    void build(const Setup& setup);
    widgets::CustomTextField* chequeField(const QString& label, QString PaymentForm::*text, bool digits);
    void showMethod();

    std::optional<model::Payment> edited_;
    PaymentForm form_;
    QWidget* body_;
    widgets::TextController* amountText_;
    widgets::TextController* descriptionText_;
    bool descriptionOpen_ = false;
    widgets::CustomToggleButton* methods_ = nullptr;
    widgets::CustomTextField* amount_ = nullptr;
    QWidget* chequeRows_ = nullptr;
    widgets::DateRow* chequeDate_ = nullptr;
    widgets::CustomTextField* owner_ = nullptr;
    widgets::CustomTextField* serial_ = nullptr;
    widgets::CustomTextField* phone_ = nullptr;
    widgets::DescriptionField* description_ = nullptr;
    widgets::DateRow* deliveryDate_ = nullptr;
    widgets::CustomButton* add_;
};

}  // namespace bill
