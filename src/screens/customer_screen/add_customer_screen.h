#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/shell/page.h"
#include "customer_setup.h"
#include "services/customer_form.h"
#include "services/customer_names.h"
#include "services/record_box.h"

class QLabel;

namespace imaging {
class ItemImageHolder;
}
namespace widgets {
class CustomFloatActionButton;
class CustomTextField;
class TextController;
}  // namespace widgets

namespace customer {

// The form that adds customers one after another, or changes one customer
// and closes. A save writes the customer before it reports anything: the
// success message (adding) or the closing (changing) follows the write, and
// a failed write is recorded and shown with the form kept as typed.
class AddCustomerScreen final : public app::Page {
    Q_OBJECT
public:
    AddCustomerScreen(std::shared_ptr<const model::User> customer, CustomerSetup setup, QWidget* parent = nullptr);
    ~AddCustomerScreen() override;

    bool isEdit() const { return edited_ != nullptr; }
    CustomerForm form() const;
    void setForm(const CustomerForm& form);
    const std::optional<QString>& picturePath() const { return picturePath_; }
    void setPicturePath(const std::optional<QString>& path);
    // Whether another customer already has the typed name and last name.
    bool showsDuplicateHint() const;

    // The save button: true once the customer was written.
    bool save();

    widgets::CustomFloatActionButton* saveButton() const { return saveButton_; }
    widgets::CustomTextField* nameField() const;
    imaging::ItemImageHolder* pictureSlot() const { return pictureSlot_; }

protected:
    void rebuild() override;
    void retranslate() override;
    void showEvent(QShowEvent* event) override;

private:
    struct Fields;

    // The form in the language now in use; a second call replaces the first
    // form, the typed texts and the picture staying.
    void build();
    bool write();
    void refreshDuplicateHint();

    CustomerSetup setup_;
    const services::RecordBox<model::User> box_;  // for reading; writes go through CustomerStore
    std::shared_ptr<const model::User> edited_;
    std::unique_ptr<Fields> fields_;
    std::optional<QString> picturePath_;
    CustomerNames names_;
    imaging::ItemImageHolder* pictureSlot_ = nullptr;
    QWidget* scaffold_ = nullptr;
    QLabel* duplicateHint_ = nullptr;
    widgets::CustomFloatActionButton* saveButton_ = nullptr;
    bool focusedOnce_ = false;
};

}  // namespace customer
