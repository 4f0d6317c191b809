#pragma once

#include <memory>

#include "app/shell/page.h"
#include "splash_setup.h"

namespace splash {

// The first page of every ordinary start: the marks over the brand gradient
// while the start-up data loads, then the first working page in its place.
class SplashScreen final : public app::Page {
    Q_OBJECT

public:
    explicit SplashScreen(std::shared_ptr<const SplashSetup> setup, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void moveOn();

    std::shared_ptr<const SplashSetup> setup_;
    bool started_ = false;
};

}  // namespace splash
