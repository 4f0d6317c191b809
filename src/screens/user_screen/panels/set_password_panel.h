#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/widgets/custom_dialog.h"

namespace widgets {
class TextController;
}

namespace user {

class PassTextField;

// "تنظیم رمزعبور": the password chosen so far (when there is one), a new one
// and its repeat. "تغییر" closes with the repeat once it equals the new one,
// so a password chosen here is never empty.
class SetPasswordPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    SetPasswordPanel(const std::optional<QString>& current, std::function<void(const QString&)> onChosen,
                     QWidget* parent = nullptr);
    ~SetPasswordPanel() override;

    void setNewPassword(const QString& password, const QString& repeat);
    // The button "تغییر"; false while the checks fail.
    bool change();
    PassTextField* repeatField() const { return repeatField_; }

    // The dialog's fields, made before the dialog around them.
    struct Texts;

private:
    SetPasswordPanel(std::unique_ptr<Texts> texts, const std::optional<QString>& current,
                     std::function<void(const QString&)> onChosen, QWidget* parent);

    std::unique_ptr<Texts> texts_;
    std::function<void(const QString&)> onChosen_;
    PassTextField* repeatField_ = nullptr;
};

}  // namespace user
