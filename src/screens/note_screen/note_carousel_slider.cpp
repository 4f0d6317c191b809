/*
 * Shows today's reminders through three reused tiles, however many there are. A change in the
 * sources schedules a rebuild, which remakes the list, resets the turn to the new count and fills
 * the tiles. From then on the turn drives the display: `moved` shifts and resizes the tiles during
 * a transition, and `turned` loads them with the items around the new middle page.
 */
#include "note_carousel_slider.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/role_check.h"
#include "common/widgets/carousel_turn.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"
#include "services/shop_data.h"
#include "widgets/to_do_tile.h"

namespace note {

namespace {

constexpr qreal kPageShare = 0.8;
constexpr qreal kEnlarge = 0.5;  // a side page loses this share of the height the middle one gains

}  // namespace

NoteCarouselSlider::NoteCarouselSlider(const NoteSetup& setup, std::function<void()> onBack, QWidget* parent)
    : app::Page(QStringLiteral("NoteCarouselSlider"), parent),
      setup_(setup),
      onBack_(std::move(onBack)),
      actions_(setup, *this, {}),
      sources_(sharedOrOwn(setup)) {
    connect(sources_.get(), &ToDoSourceCache::changed, this, [this] { scheduleRebuild(); });
    stage_ = new QWidget(this);
    stage_->setFixedHeight(kHeight);
    // Their order is fixed: index 1 is the middle page for `place`, `fillTiles` and `currentTile`.
    // The tiles keep their roles while the items pass through them.
    for (int i = 0; i < 3; ++i) tiles_.push_back(new ToDoTile({}, stage_));
    empty_ = new widgets::PlainLabel(this);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setFixedHeight(kHeight / 2);
    empty_->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 140); font-size: 13px;"));

    auto* button = new QPushButton(widgets::materialIcon(QStringLiteral("notes"), QColor(0x37, 0x62, 0x81)),
                                   QString(), this);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: #376281; font-size: 13px; padding: 4px 12px; }"));
    connect(button, &QPushButton::clicked, this, &NoteCarouselSlider::openList);
    showAll_ = button;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(0);
    column->addWidget(stage_);
    column->addWidget(empty_);
    column->addWidget(showAll_, 0, Qt::AlignHCenter);

    turn_ = new widgets::CarouselTurn(kTurnMs, kTransitionMs, QEasingCurve::OutCubic, this);
    connect(turn_, &widgets::CarouselTurn::moved, this, &NoteCarouselSlider::place);
    connect(turn_, &widgets::CarouselTurn::turned, this, &NoteCarouselSlider::fillTiles);

    // Has to come last, as it writes to the labels, the tiles and the turn made above.
    rebuild();
}

NoteCarouselSlider::~NoteCarouselSlider() = default;

ToDoTile* NoteCarouselSlider::currentTile() const { return count() > 0 ? tiles_[1] : nullptr; }

void NoteCarouselSlider::rebuild() {
    // A write's events are on their way: the tiles are made once they are here.
    if (sources_->awaitingEvents()) return;
    app::guard(this, QStringLiteral("NoteCarouselSlider - rebuild error"), [this] {
        // Assigned once the whole list is made, so a failure on the way leaves the former items in
        // place.
        items_ = ToDoTools::getCurrentDayToDoList(widgets::nowFrom(setup_.clock), sources_->sources());
    });
    // Texts are set here, so a switch of language (a rebuild) reaches them.
    const auto& texts = app::AppLocalizations::current();
    empty_->setText(texts.nothingToRemind());
    showAll_->setText(texts.allReminders());
    // Comes before `fillTiles`, which indexes `items_` by the turn's pages: a page left from a
    // longer list could lie past the end of a shorter one.
    turn_->reset(count());
    stage_->setVisible(count() > 0);
    empty_->setVisible(count() == 0);
    fillTiles();
}

void NoteCarouselSlider::advance() { turn_->advance(); }

int NoteCarouselSlider::currentIndex() const { return turn_->current(); }

void NoteCarouselSlider::fillTiles() {
    // Without reminders there is no item to index; `rebuild` has hidden the stage by then.
    if (count() == 0) return;
    for (int i = 0; i < 3; ++i) {
        // A copy, which the callbacks below capture too, so a tap still acts on the reminder shown
        // after `items_` has been replaced.
        const ToDoItem item = items_[std::size_t(turn_->pageAt(i))];
        tiles_[i]->setParams({.data = ToDoTools::tileData(item),
                              .onCheck = [this, item](bool done) { actions_.check(item, done); },
                              .onTap = [this, item] { actions_.tap(item); }});
    }
    // The items have moved on by a page, so the tiles must go back to the positions of the current
    // shift.
    place();
}

// The middle page stands in the centre at full height; its neighbours peek
// in at the sides, lower by the enlargement. While turning, every page moves
// one page width towards the start and the next one grows into the middle.
void NoteCarouselSlider::place() {
    // On a stage 400 wide a page takes 320 and rests at 40. Left to right, the previous tile then
    // stands at -280 and the next at 360, so 40 pixels of each show; right to left the two swap
    // sides.
    const qreal pageWidth = stage_->width() * kPageShare;
    const qreal centreLeft = (stage_->width() - pageWidth) / 2;
    const qreal towardsStart = layoutDirection() == Qt::RightToLeft ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
        // Halfway through a turn the middle tile is at -0.5 and the next at 0.5, so both are
        // equally high.
        const qreal position = (i - 1) - turn_->shift();  // 0 in the middle
        // Capped at 1, so the tile moving out beyond the side position shrinks no further.
        const qreal distance = std::min<qreal>(1, std::abs(position));
        // A side page is 100 * (1 - 0.5 * 0.3) = 85 high, and one halfway to the middle 92.5.
        const qreal height = kHeight * (1 - kEnlarge * 0.3 * distance);
        const qreal left = centreLeft - towardsStart * position * pageWidth;
        tiles_[i]->setGeometry(QRectF(left, (kHeight - height) / 2, pageWidth, height).toRect());
        // A single reminder would be its own neighbour on both sides, so the side tiles are
        // hidden.
        tiles_[i]->setVisible(count() > 1 || i == 1);
    }
}

void NoteCarouselSlider::openList() {
    app::Navigator* navigator = this->navigator();
    if (!navigator) return;
    // The list can close after this page is gone, so the callback checks a guarded pointer before
    // using it.
    const auto back = [self = QPointer<NoteCarouselSlider>(this)] {
        if (self && self->onBack_) self->onBack_();
    };
    // A false result means the list did not open and will not report its closing, so the callback
    // runs here instead.
    if (!app::goTo(*navigator, setup_.users, kNoteListRoute, app::NoArgument{}, true, back)) back();
}

// The tiles are in no layout; without this call they would keep the geometry of the former width.
void NoteCarouselSlider::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    place();
}

}  // namespace note
