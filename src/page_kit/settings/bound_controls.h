#pragma once

#include <functional>
#include <vector>

#include "common/widgets/controls/counter_textfield.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "services/settings/settings_state.h"

namespace widgets {
class CheckButton;
class ToggleSwitch;
}  // namespace widgets

namespace settings_kit {

// What is done after each edit of a bound control, once its value is set:
// usually a store, sometimes a redraw of what depends on the value.
using Edited = std::function<void()>;

// A control bound to a value, and how it shows that value again once the
// record changed under it (a load, a reset, another control).
template <typename Control>
struct Bound {
    Control* control;
    std::function<void()> refresh;
};

// The application's controls bound to values: an edit sets the binding and
// then runs `edited`; the refresh shows the binding's value. The settings
// rows are built on them, and pages with a layout of their own use them bare.
// A drop list shows its first item for a value that is not among its items.
Bound<widgets::DropListModel> boundDropList(Binding<QString> binding, widgets::DropListModel::Params params,
                                            Edited edited, QWidget* parent);
Bound<widgets::CheckButton> boundCheck(Binding<bool> binding, const QString& label, Edited edited, QWidget* parent);
Bound<widgets::ToggleSwitch> boundToggle(Binding<bool> binding, qreal scale, Edited edited, QWidget* parent);
// The field's text lives in a controller of its own, set by the refresh.
Bound<widgets::CustomTextField> boundTextField(Binding<QString> binding, widgets::CustomTextField::Params params,
                                               Edited edited, QWidget* parent);
// The value follows the counter's text also where the counter rewrites it
// without reporting an edit (brought back within its bounds).
Bound<widgets::CounterTextfield> boundCounter(Binding<QString> binding, widgets::CounterTextfield::Params params,
                                              Edited edited, QWidget* parent);

// The bound controls of one page, shown again together.
class BoundControls {
public:
    template <typename Control>
    Control* add(Bound<Control> bound) {
        refreshers_.push_back(std::move(bound.refresh));
        return bound.control;
    }
    void refresh() const {
        for (const auto& refresh : refreshers_) refresh();
    }

private:
    std::vector<std::function<void()>> refreshers_;
};

}  // namespace settings_kit
