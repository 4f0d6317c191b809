#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "common/widgets/custom_dialog.h"

class QLabel;

namespace widgets {
class CounterTextfield;
class CustomButton;
}

namespace bill {

// The bill number entry: a whole-number field between 0 and 999999999999
// and "ذخیره", which closes the dialog with the number typed. Text that
// holds no number is refused under the field and the dialog stays open.
class DialogTextField final : public widgets::CustomDialog {
    Q_OBJECT
public:
    static constexpr double kMaxNumber = 999999999999.0;

    explicit DialogTextField(const QString& initialText, QWidget* parent = nullptr);

    // Opens over the context's window; `onClosed` hears the number, or none
    // when the dialog was closed another way.
    static DialogTextField* ask(QWidget* context, const QString& initialText,
                                std::function<void(std::optional<double>)> onClosed);

    widgets::CounterTextfield* field() const { return field_; }
    widgets::CustomButton* saveButton() const { return save_; }
    QString error() const;
    void save();

private:
    struct Parts;
    static Parts makeParts(const QString& initialText);
    DialogTextField(Parts parts, QWidget* parent);

    widgets::CounterTextfield* field_;
    QLabel* error_;
    widgets::CustomButton* save_;
};

}  // namespace bill
