/*
 * Builds settings controls tied to a getter and a setter. A user's change is written through the
 * setter first, and then the optional `edited` callback runs, so that callback can already read
 * the new setting. Each builder returns its control with a refresh function that reads the setting
 * again. The refresh holds a plain pointer, so it may be called only while the control lives.
 */
#include "bound_controls.h"

#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "page_kit/inputs/text_controller.h"

namespace settings_kit {

namespace {

void after(const Edited& edited) {
    if (edited) edited();
}

}  // namespace

Bound<widgets::DropListModel> boundDropList(Binding<QString> binding, widgets::DropListModel::Params params,
                                            Edited edited, QWidget* parent) {
    auto* list = new widgets::DropListModel({}, parent);
    auto refresh = [list, get = binding.get] {
        widgets::DropListModel::Params shown = list->params();
        const QString value = get();
        // A stored value that is not among the items shows as the first item, or as empty text
        // when there are none. With items a and b and a stored c, the list shows a, while this
        // refresh leaves c in the setting.
        shown.value = shown.items.contains(value) ? value : shown.items.value(0);
        list->setParams(std::move(shown));
    };
    params.onChanged = [binding, refresh, edited = std::move(edited)](const QString& value) {
        // The refresh replaces the list's parameters and with them this very
        // function: what runs after it must be copied out first.
        const Edited then = edited;
        // Written before the refresh, which reads the setting back: the list then shows what the
        // binding kept, even if that differs from the choice.
        binding.set(value);
        const auto show = refresh;
        show();
        after(then);
    };
    list->setParams(std::move(params));
    // Must follow setParams, because the refresh starts from the list's current parameters and
    // needs their items.
    refresh();
    return {list, refresh};
}

Bound<widgets::CheckButton> boundCheck(Binding<bool> binding, const QString& label, Edited edited, QWidget* parent) {
    // The chip reports a tap and waits for its owner to show the new value.
    auto shown = std::make_shared<QPointer<widgets::CheckButton>>();
    // The callback is built before the chip exists, so it reaches the chip through the shared
    // pointer filled in below. It shows the value read back from the binding, not the tapped one.
    auto* check = new widgets::CheckButton({.label = label,
                                            .value = binding.get(),
                                            .onChanged =
                                                [binding, shown, edited = std::move(edited)](bool on) {
                                                    binding.set(on);
                                                    if (*shown) (*shown)->setValue(binding.get());
                                                    after(edited);
                                                }},
                                           parent);
    *shown = check;
    return {check, [check, get = binding.get] { check->setValue(get()); }};
}

Bound<widgets::ToggleSwitch> boundToggle(Binding<bool> binding, qreal scale, Edited edited, QWidget* parent) {
    auto* toggle = new widgets::ToggleSwitch({.value = binding.get(), .scale = scale}, parent);
    // Set after construction, so the callback can capture the toggle itself. Reading the value
    // back returns the switch to its old state when the binding did not take the change.
    toggle->setOnChanged([toggle, binding, edited = std::move(edited)](bool on) {
        binding.set(on);
        toggle->setValue(binding.get());
        after(edited);
    });
    return {toggle, [toggle, get = binding.get] { toggle->setValue(get()); }};
}

Bound<widgets::CustomTextField> boundTextField(Binding<QString> binding, widgets::CustomTextField::Params params,
                                               Edited edited, QWidget* parent) {
    // Made without a parent because the field does not exist yet; the field becomes its parent
    // once built, so the two are deleted together.
    auto* text = new widgets::TextController(binding.get());
    params.controller = text;
    // Unlike the check and the toggle, the text is not read back here, so what the user typed
    // stays in the field even if the binding stores it differently.
    params.onChanged = [binding, edited = std::move(edited)](const QString& typed) {
        binding.set(typed);
        after(edited);
    };
    auto* field = new widgets::CustomTextField(std::move(params), parent);
    text->setParent(field);
    return {field, [text, get = binding.get] { text->setText(get()); }};
}

Bound<widgets::CounterTextfield> boundCounter(Binding<QString> binding, widgets::CounterTextfield::Params params,
                                              Edited edited, QWidget* parent) {
    params.onChanged = [binding, edited = std::move(edited)](const QString& typed) {
        binding.set(typed);
        after(edited);
    };
    auto* counter = new widgets::CounterTextfield(std::move(params), parent);
    // Filled before the connection below is made, so the initial text is not written back through
    // it.
    counter->setText(binding.get());
    // QLineEdit emits textChanged for text set by code as well as for typing, so such changes
    // reach the binding too. This path does not call `edited`, and the setter may hear the same
    // text twice, so it should bear repeated values.
    QObject::connect(counter->entry(), &QLineEdit::textChanged, counter, [set = binding.set](const QString& text) { set(text); });
    return {counter, [counter, get = binding.get] { counter->setText(get()); }};
}

}  // namespace settings_kit
