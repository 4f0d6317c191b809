#pragma once

#include "common/widgets/custom_dialog.h"

namespace app {
class WareProvider;
}
namespace widgets {
class CustomTextField;
}

namespace ware {

// Adds a group name to the groups in memory and selects it, so the next ware
// saved from the editor goes into it. Nothing is stored: the group exists
// once a ware is saved with it. A name already among the groups is refused.
class CreateGroupPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    explicit CreateGroupPanel(app::WareProvider& groups, QWidget* parent = nullptr);

    widgets::CustomTextField* nameField() const { return field_; }
    // Closes with the new name when the field passes its checks.
    void submit();

private:
    app::WareProvider& groups_;
    widgets::CustomTextField* field_;
};

}  // namespace ware
