#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/shell/page.h"
#include "screens/user_screen/services/operator_rules.h"
#include "screens/user_screen/services/user_store.h"
#include "user_setup.h"

namespace imaging {
class ItemImageHolder;
}
namespace widgets {
class BusyCover;
class CustomButton;
class CustomTextField;
class DropListModel;
}  // namespace widgets

namespace user {

class PassTextField;

// The operator editor. A new password is hashed on the password service's
// threads under a busy veil; the operator is then written, and only a
// completed write reports success and closes the page. A failed write is
// recorded and shown, with everything typed kept.
class AddUserScreen final : public app::Page {
    Q_OBJECT
public:
    inline static const QString kSaveFailedTitle = QStringLiteral("خطا در ذخیره کاربر");
    inline static const QString kAddedText = QStringLiteral("کاربر جدید ایجاد شد!");

    AddUserScreen(std::shared_ptr<const model::User> edited, const UserSetup& setup, QWidget* parent = nullptr);
    ~AddUserScreen() override;

    bool isEdit() const { return edited_ != nullptr; }
    OperatorRules::Form form() const;
    void setForm(const OperatorRules::Form& form);
    // The role choices offered now and the type a save would store.
    const std::vector<QString>& roleChoices() const { return choices_; }
    QString chosenType() const;
    void pickType(const QString& type);
    void setPicturePath(const std::optional<QString>& path);
    // "تغییر": the password dialog over the page.
    void openPasswordPanel();
    void setPassword(const QString& password);
    bool hasNewPassword() const;

    // The save button: false when a check failed; the write follows the
    // hash, so `saved` tells when it is done.
    bool save();
    // "حذف کاربر": the role check, then the question.
    void askDelete();

    widgets::CustomTextField* nameField() const;
    widgets::CustomTextField* phoneField() const;
    widgets::DropListModel* roleList() const { return roleList_; }
    QWidget* deleteButton() const { return deleteButton_; }
    widgets::BusyCover* busyCover() const { return busy_; }
    bool isSaving() const { return saving_; }

signals:
    // After each save attempt: whether the operator was written.
    void saved(bool written);

protected:
    void rebuild() override;

private:
    struct Fields;

    void build();
    void refreshRoles();
    void write(const std::optional<QString>& passwordHash);

    UserSetup setup_;
    UserStore store_;
    std::shared_ptr<const model::User> edited_;
    std::unique_ptr<Fields> fields_;
    std::optional<QString> picturePath_;
    std::optional<QString> selectedType_;
    std::vector<QString> choices_;
    imaging::ItemImageHolder* pictureSlot_ = nullptr;
    widgets::DropListModel* roleList_ = nullptr;
    QWidget* deleteButton_ = nullptr;
    widgets::CustomButton* saveButton_ = nullptr;
    widgets::BusyCover* busy_ = nullptr;
    bool saving_ = false;
};

}  // namespace user
