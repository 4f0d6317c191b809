#pragma once

#include <QString>
#include <QStringList>

#include "common/widgets/custom_dialog.h"
#include <memory>
#include <optional>

#include "screens/ware_screen/services/prepared_wares.h"
#include "services/backup/backup_boxes.h"
#include "screens/ware_screen/services/ware_store.h"

class QLabel;

namespace app {
class BackupRunner;
class UiContext;
class UserProvider;
class WareProvider;
}  // namespace app
namespace widgets {
class ActionButton;
class CheckButton;
class CounterTextfield;
class CSwitch;
class CustomTextField;
class CustomToggleButton;
class DropListModel;
}  // namespace widgets

namespace ware {

struct BulkEdit;

// Changes many wares at once: the chosen prices by a rule, one discount, the
// default sale price and the tags of every ware in scope. Nothing is written
// until the user confirms; then each ware in scope is read again by its id,
// changed from its stored value and written, all in one batch (a ware gone
// meanwhile is passed over). A failed write is recorded and shown, the
// panel stays open with what was typed. It also renames the group in scope,
// edits the tags to add, and takes a quick backup of the data.
class WareActionsPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    struct Params {
        WareList wares{};         // the wares the panel may change, as the caller showed them
        QString subGroup{};       // "selected", "همه" or a group name: the starting scope
        std::optional<WareStore> store{};         // none: nothing is written
        app::WareProvider* groups = nullptr;
        const app::UserProvider* users = nullptr;  // the currency and the backup folder
        app::UiContext* context = nullptr;         // where failures and the backup's messages show
        QStringList tagSuggestions{};              // the tags the stored wares carry
        std::optional<services::BackupBoxes> backupBoxes{};  // what the quick backup reads; none: no backup
        std::shared_ptr<app::BackupRunner> backups{};       // what writes it
    };

    explicit WareActionsPanel(Params params, QWidget* parent = nullptr);

    const QString& scope() const { return scope_; }
    void setScope(const QString& scope);
    WareList waresInScope() const;
    const QStringList& tagsToAdd() const { return tagsToAdd_; }
    const QStringList& tagsToRemove() const { return tagsToRemove_; }
    QStringList presentTags() const;

    // The edit the fields describe now; throws common::NumberFormatError for
    // a number field that holds no number.
    BulkEdit edit() const;
    // Asks first; "yes" saves and closes.
    void askSave();
    // The save itself, without question: true when every ware was written.
    bool save();
    void openRename();
    void openTags();
    void backup();

    widgets::DropListModel* groupList() const { return groupList_; }
    widgets::ActionButton* renameButton() const { return rename_; }
    widgets::ActionButton* tagsButton() const { return tags_; }
    widgets::ActionButton* saveButton() const { return save_; }
    widgets::ActionButton* backupButton() const { return backup_; }
    QWidget* chipArea() const { return chips_; }
    widgets::CheckButton* priceCheck(int index) const { return checks_[index]; }  // sale, cost, sale2, sale3
    widgets::CSwitch* decreaseSwitch() const { return decrease_; }
    widgets::CustomTextField* fixedField() const { return fixed_; }
    widgets::CounterTextfield* percentField() const { return percent_; }
    widgets::CounterTextfield* coefficientField() const { return coefficient_; }
    widgets::CustomToggleButton* defaultPrice() const { return defaultPrice_; }
    widgets::CSwitch* discountSwitch() const { return discountOn_; }
    widgets::CounterTextfield* discountField() const { return discount_; }

private:
    void build();
    QWidget* buildScopeRow();
    QWidget* buildPriceBox();
    QWidget* buildDefaultPrice();
    QWidget* buildDiscount();
    void refresh();
    void refreshChips();
    void runSave();

    Params params_;
    QString scope_;
    QStringList tagsToAdd_;
    QStringList tagsToRemove_;
    std::optional<int> defaultIndex_;
    bool busy_ = false;

    QWidget* groupRow_ = nullptr;
    widgets::DropListModel* groupList_ = nullptr;
    QWidget* groupButtons_ = nullptr;
    widgets::ActionButton* rename_ = nullptr;
    widgets::ActionButton* tags_ = nullptr;
    QWidget* chips_ = nullptr;
    std::array<widgets::CheckButton*, 4> checks_{};
    QWidget* priceBox_ = nullptr;
    widgets::CSwitch* decrease_ = nullptr;
    widgets::CustomTextField* fixed_ = nullptr;
    widgets::CounterTextfield* percent_ = nullptr;
    widgets::CounterTextfield* coefficient_ = nullptr;
    widgets::CustomToggleButton* defaultPrice_ = nullptr;
    widgets::CSwitch* discountOn_ = nullptr;
    widgets::CounterTextfield* discount_ = nullptr;
    widgets::ActionButton* save_ = nullptr;
    widgets::ActionButton* backup_ = nullptr;
};

}  // namespace ware
