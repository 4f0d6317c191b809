#pragma once

#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

namespace app {

// What the user sees while the boxes open: the splash's face in a window of
// the first window's size and place, drawn before the window's thread goes
// on to read the shop. The window takes its place once it is shown.
class LaunchCover final : public QWidget {
    Q_OBJECT
public:
    // A cover shown and drawn now.
    static std::unique_ptr<LaunchCover> putUp();

    explicit LaunchCover(QWidget* parent = nullptr);

    // When `putUp` drew it.
    std::optional<std::chrono::steady_clock::time_point> drawnAt() const { return drawnAt_; }

private:
    void showDrawn();

    std::optional<std::chrono::steady_clock::time_point> drawnAt_;
};

}  // namespace app
