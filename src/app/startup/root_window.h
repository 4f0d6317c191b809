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

    // Switches the language for the rest of the run (never stored: every
    // start is Persian): texts, reading direction, and every open page
    // rebuilt. An unsupported language throws and changes nothing.
    void setLocale(const QLocale& locale);

private:
    Navigator* navigator_;
};

}  // namespace app
