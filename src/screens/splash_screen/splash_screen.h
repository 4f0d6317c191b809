#pragma once

#include <memory>

#include "app/shell/page.h"
#include "splash_setup.h"

class QLabel;

namespace splash {

class ScaledPicture;

// The first page of every ordinary start: the marks over the brand gradient
// while the start-up data loads, then the first working page in its place.
class SplashScreen final : public app::Page {
    Q_OBJECT

public:
    explicit SplashScreen(std::shared_ptr<const SplashSetup> setup, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void moveOn();
    void fitMarks();

    std::shared_ptr<const SplashSetup> setup_;
    bool started_ = false;
    ScaledPicture* logo_;
    ScaledPicture* name_;
    ScaledPicture* maker_;
    QLabel* version_;
};

}  // namespace splash
