#pragma once

#include "page_kit/settings/bound_controls.h"
#include "page_kit/settings/field.h"

namespace settings_kit {

// A settings row with an on/off switch.
class SwitchItem final : public Field {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        Binding<bool> value{};
        Edited onChanged{};  // after the value is set
    };
    static constexpr qreal kScale = 0.8;

    explicit SwitchItem(Params params, QWidget* parent = nullptr);
    widgets::ToggleSwitch* toggle() const { return toggle_; }

private:
    SwitchItem(const QString& label, Bound<widgets::ToggleSwitch> bound, QWidget* parent);
    widgets::ToggleSwitch* toggle_;
};

}  // namespace settings_kit
