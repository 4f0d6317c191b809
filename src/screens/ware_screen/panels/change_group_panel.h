#pragma once

#include <QString>

#include "common/widgets/custom_dialog.h"
#include "screens/ware_screen/services/prepared_wares.h"

class QLabel;

namespace app {
class UiContext;
class WareProvider;
}  // namespace app
namespace widgets {
class CustomTextField;
}

namespace ware {

class WareStore;

// Gives a new group name to a list of wares (a group, or a selection) and
// reloads the groups. Each ware is read again from the box by its id and
// only its group changes; the wares are written in one batch, and a failed
// write is recorded and shown while the dialog stays open with the text.
class GroupManagePanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    GroupManagePanel(QString subGroup, WareList wares, WareStore& store, app::WareProvider& groups,
                     app::UiContext* context, QWidget* parent = nullptr);

    widgets::CustomTextField* nameField() const { return field_; }
    QLabel* currentNameLabel() const { return current_; }
    // Renames and closes with false when the field passes its check; with no
    // wares there is nothing to rename and nothing happens.
    void apply();

private:
    WareList wares_;
    WareStore& store_;
    app::WareProvider& groups_;
    app::UiContext* context_;
    QLabel* current_;
    widgets::CustomTextField* field_;
};

}  // namespace ware
