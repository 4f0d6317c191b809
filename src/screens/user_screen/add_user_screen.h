#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/shell/page.h"
#include "screens/user_screen/services/operator_rules.h"
#include "screens/user_screen/services/user_store.h"
#include "user_setup.h"

class QLabel;
class QVBoxLayout;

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

// The operator editor. What it lets the signed-in operator change follows
// OperatorAccess: the admin everything, anyone else only their own password
// and picture, after giving the current password. The password is chosen in
// the dialog of "تغییر", as the note under its field says; the shop's first
// operator, the admin, is saved only with one. The current password is
// checked and a new one hashed on the password service's threads under a
// busy veil; the operator is then written, and only a completed write
// reports success and closes the page. A refused or failed write is shown,
// with everything typed kept.
class AddUserScreen final : public app::Page {
    Q_OBJECT
public:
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
    // "رمز فعلی": asked when operators change their own record.
    void setCurrentPassword(const QString& password);
    const OperatorAccess::Rights& rights() const { return rights_; }

    // The save button: false when a check failed, or when the first
    // operator has no password yet, which the password dialog then asks for
    // (and the save goes on once one is chosen); the write follows the hash,
    // so `saved` tells when it is done.
    bool save();
    // "حذف کاربر": the role check, then the question.
    void askDelete();

    widgets::CustomTextField* nameField() const;
    widgets::CustomTextField* phoneField() const;
    PassTextField* currentPasswordField() const { return currentPasswordField_; }
    QLabel* passwordNote() const { return passwordNote_; }
    widgets::DropListModel* roleList() const { return roleList_; }
    QWidget* deleteButton() const { return deleteButton_; }
    widgets::BusyCover* busyCover() const { return busy_; }
    bool isSaving() const { return saving_; }

signals:
    // After each save attempt: whether the operator was written.
    void saved(bool written);

protected:
    void rebuild() override;
    // The form is made anew in the new language, everything typed kept.
    void retranslate() override;

private:
    struct Fields;

    // The form in the language now in use; a second call replaces the first.
    void build();
    void buildPictureAndRole(QVBoxLayout* column);
    void buildFields(QVBoxLayout* column);
    void buildPasswordRow(QVBoxLayout* column);
    void buildSaveRow(QVBoxLayout* column);
    QList<QWidget*> buildActions();
    void readRights();
    void applyRights();
    void refreshRoles();
    // The steps of a save after the form's checks.
    void checkCurrentPassword();
    void hashNewPassword();
    void write(const std::optional<QString>& passwordHash);
    void endSave(bool written);
    void refuse();
    // The line under the password: how it is set, that one was chosen, or
    // that the admin needs one.
    void notePassword(bool adminNeedsOne = false);
    // A new shop's first operator, saved without a password.
    bool addsAdminWithoutPassword();
    void askAdminPassword();

    UserSetup setup_;
    UserStore store_;
    std::shared_ptr<const model::User> edited_;
    std::unique_ptr<Fields> fields_;
    std::optional<QString> picturePath_;
    std::optional<QString> selectedType_;
    std::vector<QString> choices_;
    OperatorAccess::Rights rights_;
    bool wrongCurrentPassword_ = false;
    PassTextField* currentPasswordField_ = nullptr;
    QWidget* changePassword_ = nullptr;
    QLabel* passwordNote_ = nullptr;
    QWidget* manageTypes_ = nullptr;
    imaging::ItemImageHolder* pictureSlot_ = nullptr;
    widgets::DropListModel* roleList_ = nullptr;
    QWidget* deleteButton_ = nullptr;
    widgets::CustomButton* saveButton_ = nullptr;
    QWidget* frame_ = nullptr;
    widgets::BusyCover* busy_ = nullptr;
    bool saving_ = false;
};

}  // namespace user
