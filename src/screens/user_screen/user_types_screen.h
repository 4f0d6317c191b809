#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "app/shell/page.h"
#include "screens/user_screen/services/user_store.h"
#include "screens/user_screen/services/user_types_state.h"
#include "user_setup.h"

class QBoxLayout;
class QVBoxLayout;

namespace lists {
class ListFrame;
class ListStack;
}  // namespace lists
namespace widgets {
class CheckButton;
class CustomButton;
class CustomTextField;
class TextController;
}  // namespace widgets

namespace user {

class RuleLabel;

// The user types: add one by name, pick one, allow or deny it each entry of
// the catalogue, delete it. The list is read once on opening and written
// once on leaving; a failed write is recorded and shown, and the page stays
// with every change kept.
class UserTypesScreen final : public app::Page {
    Q_OBJECT
public:

    explicit UserTypesScreen(const UserSetup& setup, QWidget* parent = nullptr);
    ~UserTypesScreen() override;

    const UserTypesState& state() const { return state_; }
    widgets::CustomTextField* nameField() const { return nameField_; }
    // "افزودن به نقش‌ها" with the name typed.
    bool addTyped();
    void select(std::size_t index);
    void setAllowed(const std::string& id, bool allowed);
    // "حذف نقش": the question, saying how many operators hold the type.
    void askDelete();
    // Writes the list and closes; false (and still open) when the write failed.
    bool leave();

    const QList<RuleLabel*>& ruleLabels() const { return labels_; }
    QList<widgets::CheckButton*> chips() const;
    bool showsEmpty() const;

protected:
    void retranslate() override;

private:
    void build();
    void refresh();
    void followWidth();
    QWidget* makePanel(const UserType& type);
    bool save();

    UserSetup setup_;
    UserStore store_;
    UserTypesState state_;
    bool saved_ = false;
    std::unique_ptr<widgets::TextController> name_;
    lists::ListFrame* frame_ = nullptr;
    lists::ListStack* stack_ = nullptr;
    widgets::CustomTextField* nameField_ = nullptr;
    widgets::CustomButton* add_ = nullptr;
    QBoxLayout* row_ = nullptr;
    QWidget* columnHolder_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* panel_ = nullptr;
    QList<RuleLabel*> labels_;
};

}  // namespace user
