#pragma once

#include <QString>
#include <optional>
#include <string>

#include "services/settings/settings_state.h"

namespace settings_kit {

// Binds a row to a text field of the record; a field of none shows `none`.
template <typename Record>
Binding<QString> textField(SettingsState<Record>& state, std::optional<std::string> Record::*field, QString none = {}) {
    return {[&state, field, none] {
                const auto& value = state.record().*field;
                return value ? QString::fromStdString(*value) : none;
            },
            [&state, field](const QString& text) { state.edit().*field = text.toStdString(); }};
}

// Binds a switch to a flag of the record; a flag of none shows `none`.
template <typename Record>
Binding<bool> flagField(SettingsState<Record>& state, std::optional<bool> Record::*field, bool none) {
    return {[&state, field, none] { return (state.record().*field).value_or(none); },
            [&state, field](const bool& on) { state.edit().*field = on; }};
}

// Binds a row to a value held as the row shows it (a typed text, a choice).
template <typename Record, typename T>
Binding<T> valueField(SettingsState<Record>& state, T Record::*field) {
    return {[&state, field] { return state.record().*field; }, [&state, field](const T& value) { state.edit().*field = value; }};
}

}  // namespace settings_kit
