/*
 * Shows the stored notices as an endless strip built from three reused tiles. The turn object
 * holds the current page and the progress of the movement: while it moves, place() shifts the
 * tiles, and once it has turned, fillTiles() gives them new notices and place() sets them back. A
 * store change comes in through rebuild(), which reloads the list and restarts from there.
 */
#include "notice_carousel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>

#include "app/errors/error_handler.h"
#include "app/shell/role_check.h"
#include "common/screen_type.h"
#include "common/widgets/carousel_turn.h"
#include "parts/notice_looks.h"
#include "widgets/notice_tile.h"

namespace notice {

namespace {

constexpr qreal kPageShare = 0.8;
constexpr int kHeight = kTileHeight + 2 * kTileMargin;

}  // namespace

NoticeCarousel::NoticeCarousel(const NoticeSetup& setup, std::function<void()> onBack, QWidget* parent)
    : app::Page(QStringLiteral("NoticeCarousel"), parent), setup_(setup), onBack_(std::move(onBack)) {
    setObjectName(QStringLiteral("noticeCarousel"));
    stage_ = new QWidget(this);
    stage_->setFixedHeight(kHeight);
    stage_->setMaximumWidth(kWidth);
    stage_->installEventFilter(this);
    // The tiles are children of the stage, which owns them, and live as long as it does; only
    // their looks change.
    for (auto& tile : tiles_) {
        tile = new NoticeTile(stage_);
        tile->setOnTap([this] { openNotices(); });
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 0);
    // At the start side: the right of a right-to-left page.
    row->addWidget(stage_, 1);
    row->addStretch(0);

    turn_ = new widgets::CarouselTurn(kTurnMs, kTransitionMs, QEasingCurve::InOutCubic, this);
    connect(turn_, &widgets::CarouselTurn::moved, this, &NoticeCarousel::place);
    connect(turn_, &widgets::CarouselTurn::turned, this, &NoticeCarousel::fillTiles);

    watch(NoticeStore(setup_.data).notices());
    // The first fill is done by hand; it needs the stage, the tiles and the turn, so it comes
    // last.
    rebuild();
}

NoticeCarousel::~NoticeCarousel() = default;

void NoticeCarousel::rebuild() {
    // If reading throws, the assignment is not reached and the former list stays.
    app::guard(this, QStringLiteral("NoticeCarousel - rebuild error"),
               [this] { notices_ = NoticeStore(setup_.data).notices().values(); });
    // The turn must know the new count before fillTiles(), which uses pageAt() as an index into
    // notices_; an old count could point past the end of a shorter list.
    turn_->reset(count());
    stage_->setVisible(count() > 0);
    fillTiles();
}

void NoticeCarousel::advance() { turn_->advance(); }

int NoticeCarousel::currentIndex() const { return turn_->current(); }

void NoticeCarousel::fillTiles() {
    if (count() == 0) return;
    for (int i = 0; i < 3; ++i) {
        const NoticePtr notice = notices_[std::size_t(turn_->pageAt(i))];
        // The callback handed to lookOf fills all three tiles again, by the page current at that
        // time, so a late call cannot put an old notice's look on a tile that has moved on.
        tiles_[std::size_t(i)]->setLook(lookOf(*notice, setup_.pictures, this, [this] { fillTiles(); }));
    }
    place();
}

// The middle page stands in the centre, its neighbours peek in at the sides;
// while turning, every page moves one page width towards the start.
void NoticeCarousel::place() {
    const qreal pageWidth = stage_->width() * kPageShare;
    const qreal centreLeft = (stage_->width() - pageWidth) / 2;
    const qreal towardsStart = layoutDirection() == Qt::RightToLeft ? 1 : -1;
    // Square where a narrow phone-sized window cuts it at its edges.
    const bool square = stage_->width() < kWidth && common::screenType(window()->width()) == common::ScreenType::mobile;
    for (int i = 0; i < 3; ++i) {
        // On a 600 wide stage a page is 480 wide and the centre one starts at 60. Left to right,
        // the next page starts at 60 + 480 = 540 and shows 60 pixels; at shift 0.5 its position is
        // 0.5 and it starts at 300. Right to left it starts at 60 - 480 = -420 instead.
        const qreal position = (i - 1) - turn_->shift();  // 0 in the middle
        const qreal left = centreLeft - towardsStart * position * pageWidth;
        NoticeTile* tile = tiles_[std::size_t(i)];
        tile->setGeometry(QRectF(left, 0, pageWidth, kHeight).toRect());
        tile->setCornerRadius(square ? 0 : kCornerRadius);
        // A single notice has no neighbours to show, so only the middle tile is visible.
        tile->setVisible(count() > 1 || i == 1);
    }
}

void NoticeCarousel::openNotices() {
    app::Navigator* navigator = this->navigator();
    if (!navigator) return;
    // The carousel may be gone by the time the notice page closes, hence the guarded pointer.
    const auto back = [self = QPointer<NoticeCarousel>(this)] {
        if (self && self->onBack_) self->onBack_();
    };
    // When the page could not be opened, the way back is run here, so the caller's onBack is still
    // told.
    if (!app::goTo(*navigator, setup_.users, kNoticeRoute, app::NoArgument{}, false, back)) back();
}

bool NoticeCarousel::eventFilter(QObject* watched, QEvent* event) {
    // The stage takes its width from the layout after the page was resized.
    if (watched == stage_ && event->type() == QEvent::Resize) place();
    // The event is only observed; the stage still handles its own resize.
    return app::Page::eventFilter(watched, event);
}

}  // namespace notice
