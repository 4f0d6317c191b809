#pragma once

#include <QVector>

#include "app/shell/page.h"

class QPushButton;
class QStackedWidget;

namespace app {
class UserProvider;
}

namespace services {
class ShopData;
}

namespace splash {

class PageDots;
class SlideView;

// The intro slider of the first run: three slides, then the first working
// page. "Next" moves on; "End" on any slide but the last, and "Done" on the
// last, end it.
class StartupSlider final : public app::Page {
    Q_OBJECT

public:
    StartupSlider(const app::UserProvider& users, const services::ShopData& data, QWidget* parent = nullptr);

    int current() const;
    int count() const { return slides_.size(); }
    const SlideView& slide(int index) const { return *slides_.at(index); }
    void showSlide(int index);

protected:
    // The slides' words and the buttons in the language now in use.
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* controls();
    void finish();
    // One slide on in the reading order (-1: one back).
    void turn(int step);
    int forwardSign() const;

    const app::UserProvider& users_;
    const services::ShopData& data_;
    QStackedWidget* stack_;
    QVector<SlideView*> slides_;
    PageDots* dots_ = nullptr;
    QPushButton* skip_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* done_ = nullptr;
    qreal pressX_ = 0;
};

}  // namespace splash
