#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

#include "common/widgets/custom_dialog.h"
#include "model/purchase.h"
#include "line_fields.h"
#include "screens/bill_screen/services/line_form.h"

namespace widgets {
class CustomButton;
}

namespace bill {

// "ویرایش کالا": one bill line in a dialog. Everything typed stays in the
// dialog until "ذخیره تغییرات", which hands back the line with the form
// written into it; a field that holds no number shows its error and keeps
// the dialog open. Closing it any other way hands back nothing. A cost line
// is priced by its cost and has no tax, discount or returned switch.
class WareToBillPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    using Setup = LineFieldsSetup;

    static constexpr int kWidth = 550;
    // Two controls side by side fit the dialog of a narrow window.
    static constexpr int kControlWidth = 165;

    WareToBillPanel(model::Purchase line, bool isCost, const Setup& setup, QWidget* parent = nullptr);
    ~WareToBillPanel() override;

    // Opens over the context's window; `onEdited` hears the edited line
    // only when the user saved.
    static WareToBillPanel* edit(QWidget* context, const model::Purchase& line, bool isCost, const Setup& setup,
                                 std::function<void(model::Purchase)> onEdited);

    void save();

    const LineForm& form() const { return form_; }
    const LineFields& fields() const { return fields_; }
    widgets::CustomButton* saveButton() const { return save_; }

private:
    struct Parts;
    WareToBillPanel(Parts parts, model::Purchase line, bool isCost, const Setup& setup, QWidget* parent);
    LineFields::Params fieldParams();
    void showForm();
    void setReturned(bool on);
    void refreshFrame();

    model::Purchase line_;
    bool isCost_;
    LineForm form_;
    QWidget* body_;
    widgets::TextController* nameText_;
    widgets::TextController* priceText_;
    LineFields fields_;
    widgets::CustomButton* save_;
};

}  // namespace bill
