#pragma once

#include <QString>
#include <optional>

namespace app {

// The preference "show-tutorial": absent until the intro slider was shown
// once (which writes false), written true once the home page's guided tour
// had its turn.
class TutorialPreference {
public:
    // The preferences file under the data folder (Address::preferencesFile).
    TutorialPreference() = default;
    // A settings file of its own, for tests.
    explicit TutorialPreference(QString iniFile) : iniFile_(std::move(iniFile)) {}

    std::optional<bool> read() const;
    void write(bool show) const;

private:
    QString iniFile_;
};

}  // namespace app
