#pragma once

#include <QString>
#include <optional>

namespace app {
class UserProvider;
}

namespace splash {

inline constexpr const char* kSliderRoute = "StartupSlider";
inline constexpr const char* kLoginRoute = "/choose-user-screen";
inline constexpr const char* kHomeRoute = "/homeScreen";

// The preference "show-tutorial": absent until the intro slider was shown
// once, written true later by the home page's guided tour.
class TutorialPreference {
public:
    // The application's own settings (organisation "brelmont", application "tarvo").
    TutorialPreference() = default;
    // A settings file of its own, for tests.
    explicit TutorialPreference(QString iniFile) : iniFile_(std::move(iniFile)) {}

    std::optional<bool> read() const;
    void write(bool show) const;

private:
    QString iniFile_;
};

// The first working page: the login page when operators exist and none is
// signed in, otherwise the home page.
QString workingPageRoute(const app::UserProvider& users);

// What the splash opens: the intro slider on the very first run (marking it
// shown), otherwise the first working page.
QString firstPageRoute(const TutorialPreference& preference, const app::UserProvider& users);

}  // namespace splash
