#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/shell/page.h"
#include "notice_routes.h"
#include "services/notice_store.h"

namespace widgets {
class CarouselTurn;
}

namespace notice {

class NoticeTile;

// Every stored notice, seen ones too, in key order, turning on the home page
// by itself every three seconds: each page 80 % of the width so that its
// neighbours show at the sides, looping endlessly. A tap opens the notice
// page. It follows "notice_db" as a page of its own.
class NoticeCarousel final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kTurnMs = 3000;
    static constexpr int kTransitionMs = 800;
    static constexpr int kCornerRadius = 15;

    NoticeCarousel(const NoticeSetup& setup, std::function<void()> onBack, QWidget* parent = nullptr);
    ~NoticeCarousel() override;

    int count() const { return int(notices_.size()); }
    int currentIndex() const;
    NoticeTile* currentTile() const { return count() > 0 ? tiles_[1] : nullptr; }

    // Turns to the next page, as the timer does.
    void advance();
    void openNotices();

protected:
    void rebuild() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTiles();
    void place();

    NoticeSetup setup_;
    std::function<void()> onBack_;
    std::vector<NoticePtr> notices_;
    QWidget* stage_;
    std::array<NoticeTile*, 3> tiles_{};  // the pages before, at and after the middle
    widgets::CarouselTurn* turn_;
};

}  // namespace notice
