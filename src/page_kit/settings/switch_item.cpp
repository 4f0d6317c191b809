/*
 * Makes the bound switch without a parent, then hands it to the row, whose layout adopts it and
 * whose refresh shows the bound value again.
 */
#include "switch_item.h"

#include "common/widgets/controls/toggle_switch.h"

namespace settings_kit {

SwitchItem::SwitchItem(Params params, QWidget* parent)
    : SwitchItem(params.label, boundToggle(std::move(params.value), kScale, std::move(params.onChanged), nullptr), parent) {}

SwitchItem::SwitchItem(const QString& label, Bound<widgets::ToggleSwitch> bound, QWidget* parent)
    : Field(label, bound.control, parent), toggle_(bound.control) {
    setRefresh(std::move(bound.refresh));
}

}  // namespace settings_kit
