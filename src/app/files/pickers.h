#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace app {

// Asks the user for one path; none when the user cancels. Helpers take it as
// an argument so tests can answer in the user's place.
using PathPicker = std::function<std::optional<QString>()>;

// The platform's picker for one file of any type.
std::optional<QString> pickFileWithDialog();

// The platform's picker limited to picture files.
std::optional<QString> pickPictureWithDialog();

// The platform's folder picker.
std::optional<QString> chooseDirectory();

}  // namespace app
