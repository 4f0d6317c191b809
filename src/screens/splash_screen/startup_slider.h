#pragma once

#include <QVector>

#include "app/shell/page.h"

class QPushButton;
class QStackedWidget;

namespace app {
class UserProvider;
}

namespace services {
class Boxes;
}

namespace splash {

class PageDots;
class SlideView;

// The intro slider of the first run: three slides, then the first working
// page. "پایان" skips to the last slide, "بعدی" moves on, "تمام" ends it.
class StartupSlider final : public app::Page {
    Q_OBJECT

public:
    StartupSlider(const app::UserProvider& users, const services::Boxes& boxes, QWidget* parent = nullptr);

    int current() const;
    int count() const { return slides_.size(); }
    const SlideView& slide(int index) const { return *slides_.at(index); }
    void showSlide(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* controls();
    void finish();

    const app::UserProvider& users_;
    const services::Boxes& boxes_;
    QStackedWidget* stack_;
    QVector<SlideView*> slides_;
    PageDots* dots_ = nullptr;
    QPushButton* skip_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* done_ = nullptr;
    qreal pressX_ = 0;
};

}  // namespace splash
