#pragma once

#include <QWidget>

#include "app/shell/navigator.h"

namespace app {

// The application's one window: the navigator fills it.
class RootWindow final : public QWidget {
    Q_OBJECT
public:
    explicit RootWindow(const RouteTable& routes, QWidget* parent = nullptr);
    Navigator& navigator() { return *navigator_; }

private:
    Navigator* navigator_;
};

}  // namespace app
