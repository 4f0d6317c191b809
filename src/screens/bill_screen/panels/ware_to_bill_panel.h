#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

#include "common/widgets/custom_dialog.h"
#include "model/purchase.h"
#include "screens/bill_screen/services/line_form.h"

class QLabel;

namespace app {
class UserProvider;
}
namespace common {
class JalaliDatePicker;
}
namespace services {
class WareIndex;
}
namespace widgets {
class CSwitch;
class CounterTextfield;
class CustomButton;
class CustomTextField;
class DropListModel;
class TextController;
class WareSuggestionTextField;
}

namespace bills {

class DateRow;

// "ویرایش کالا": one bill line in a dialog. Everything typed stays in the
// dialog until "ذخیره تغییرات", which hands back the line with the form
// written into it; a field that holds no number shows its error and keeps
// the dialog open. Closing it any other way hands back nothing. A cost line
// is priced by its cost and has no tax, discount or returned switch.
class WareToBillPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    struct Setup {
        const services::WareIndex& wares;                     // the name suggestions
        const app::UserProvider* users = nullptr;             // the price's currency
        std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    };

    static constexpr int kWidth = 550;
    // Two controls side by side fit the dialog of a narrow window.
    static constexpr int kControlWidth = 165;
    static inline const QString kTitle = QStringLiteral("ویرایش کالا");

    WareToBillPanel(model::Purchase line, bool isCost, const Setup& setup, QWidget* parent = nullptr);
    ~WareToBillPanel() override;

    // Opens over the context's window; `onEdited` hears the edited line
    // only when the user saved.
    static WareToBillPanel* edit(QWidget* context, const model::Purchase& line, bool isCost, const Setup& setup,
                                 std::function<void(model::Purchase)> onEdited);

    void save();

    const LineForm& form() const { return form_; }
    widgets::WareSuggestionTextField* nameField() const { return name_; }
    widgets::CustomTextField* priceField() const { return price_; }
    widgets::CounterTextfield* quantityField() const { return quantity_; }
    widgets::CounterTextfield* taxField() const { return tax_; }          // none on a cost line
    widgets::CounterTextfield* discountField() const { return discount_; }  // none on a cost line
    widgets::DropListModel* unitList() const { return unit_; }
    widgets::CSwitch* returnedSwitch() const { return returned_; }      // none on a cost line
    DateRow* dateRow() const { return date_; }
    widgets::CustomButton* saveButton() const { return save_; }
    // The errors of the counters, as shown under them; empty when none.
    QString countersError() const;

private:
    struct Parts;
    WareToBillPanel(Parts parts, model::Purchase line, bool isCost, const Setup& setup, QWidget* parent);
    void build(const Setup& setup);
    void showForm();
    void setReturned(bool on);
    void refreshFrame();

    model::Purchase line_;
    bool isCost_;
    LineForm form_;
    QWidget* body_;
    widgets::TextController* nameText_;
    widgets::TextController* priceText_;
    widgets::WareSuggestionTextField* name_ = nullptr;
    widgets::CustomTextField* price_ = nullptr;
    widgets::CounterTextfield* quantity_ = nullptr;
    widgets::CounterTextfield* tax_ = nullptr;
    widgets::CounterTextfield* discount_ = nullptr;
    widgets::DropListModel* unit_ = nullptr;
    widgets::CSwitch* returned_ = nullptr;
    DateRow* date_ = nullptr;
    QLabel* countersError_ = nullptr;
    widgets::CustomButton* save_;
};

}  // namespace bills
