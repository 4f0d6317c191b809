#pragma once

#include <QWidget>

#include "app/shell/navigator.h"

namespace app {

// The application's one window: the navigator fills it.
class RootWindow final : public QWidget {
    Q_OBJECT
public:
    // A first size that suits a desktop, when the screen has room for it.
    static constexpr QSize kFirstSize{1200, 800};
    static constexpr QSize kMinimumSize{400, 600};

    explicit RootWindow(const RouteTable& routes, QWidget* parent = nullptr);
    Navigator& navigator() { return *navigator_; }

    // Switches the language for the rest of the run (never stored: every
    // start is Persian): texts, reading direction, and every open page
    // rebuilt. An unsupported language throws and changes nothing.
    void setLocale(const QLocale& locale);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Navigator* navigator_;
    bool fitted_ = false;
};

}  // namespace app
