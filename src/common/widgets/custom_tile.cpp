/*
 * Shows a list row whose card slides aside to uncover a pane with a delete button and, when there
 * is a callback for it, a details button. The state is offset_, how far the card has moved: a drag
 * sets it directly, slideTo animates it, and place turns it into geometry for card, pane and
 * buttons. A drag past three quarters of the width dismisses the row: the card slides out, the
 * height collapses, and only then does onDelete run. setParams cancels all of this, so one tile
 * can be given other data.
 */
#include "custom_tile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "material_icon.h"
#include "my_list_tile.h"
#include "slide_action_button.h"
#include "tile_card.h"

namespace widgets {
namespace {

constexpr int kSlideMs = 200;
constexpr int kDismissMs = 300;
constexpr int kLongPressMs = 500;
constexpr int kPaneGap = 6;
constexpr qreal kDismissShare = 0.75;
const QColor kDetailsColor(0x44, 0x8A, 0xFF);
const QColor kDeleteColor(0xF4, 0x43, 0x36);

ListRow rowOf(const CustomTile::Params& p) {
    return {.icon = p.icon,
            .subtitle = p.subtitle,
            .title = p.title,
            .trailingValue = p.trailingValue,
            .trailingLabel = p.trailingLabel,
            .trailingSecondLine = p.trailingSecondLine,
            .caption = p.caption};
}

}  // namespace

// The sliding part: the card with the row on it.
class CustomTile::Card final : public QWidget {
public:
    explicit Card(CustomTile* tile) : QWidget(tile), tile_(tile) {
        auto* layout = new QVBoxLayout(this);
        // The same margins that paintEvent takes off, so the row lies within the painted card.
        layout->setContentsMargins(TileCard::margins());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const TileCard look{.waveColor = tile_->params_.color,
                            .waveHeight = tile_->params_.waveHeight,
                            .windowWidth = qreal(window()->width()),
                            .focused = tile_->hasFocus()};
        look.paint(painter, QRectF(rect()).marginsRemoved(TileCard::margins()));
    }

private:
    CustomTile* tile_;
};

CustomTile::CustomTile(Params params, QWidget* parent)
    : QWidget(parent),
      pane_(new QWidget(this)),
      details_(new SlideActionButton(app::AppLocalizations::current().details(), materialIcon(QStringLiteral("list"), Qt::white), kDetailsColor, pane_)),
      delete_(new SlideActionButton(app::AppLocalizations::current().deleteItem(), materialIcon(QStringLiteral("delete"), Qt::white), kDeleteColor, pane_)),
      card_(new Card(this)),
      listTile_(new MyListTile(rowOf(params), params.slideEnabled, params.tapOpensActions, card_)),
      slide_(new QVariantAnimation(this)),
      collapse_(new QVariantAnimation(this)),
      longPress_(new QTimer(this)) {
    card_->layout()->addWidget(listTile_);

    setMaximumWidth(kMaxWidth);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::StrongFocus);

    // These read params_ at the click, so setParams can swap the callbacks without connecting
    // again.
    connect(details_, &QAbstractButton::clicked, this, [this] { runAction(params_.onDetails); });
    connect(delete_, &QAbstractButton::clicked, this, [this] { runAction(params_.onDelete); });

    slide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setOffset(v.toReal()); });
    // Ordinary opening and closing slides finish here too; only a dismissal goes on to collapse
    // the row.
    connect(slide_, &QVariantAnimation::finished, this, [this] {
        if (!dismissed_) return;
        collapse_->setStartValue(height());
        collapse_->setEndValue(0);
        collapse_->start();
    });
    collapse_->setDuration(kDismissMs);
    collapse_->setEasingCurve(QEasingCurve::InOutCubic);
    // Shrinking the maximum height lets the surrounding layout close the gap step by step.
    connect(collapse_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setMaximumHeight(v.toInt()); });
    connect(collapse_, &QVariantAnimation::finished, this, [this] {
        if (params_.onDelete) params_.onDelete();
    });

    longPress_->setSingleShot(true);
    longPress_->setInterval(kLongPressMs);
    connect(longPress_, &QTimer::timeout, this, [this] {
        if (!pressed_ || dragging_) return;
        // Remembered so that the release after a long press does not count as a tap and close the
        // actions again.
        longPressed_ = true;
        openActions();
    });

    // Comes last: the initialisers above still read params before it is moved, and setParams needs
    // the children, animations and timer.
    setParams(std::move(params));
}

CustomTile::~CustomTile() = default;

void CustomTile::setParams(Params params) {
    params_ = std::move(params);
    // A stopped animation does not emit finished, so a dismissal cut short here never reaches
    // onDelete.
    slide_->stop();
    collapse_->stop();
    dismissed_ = false;
    open_ = false;
    pressed_ = dragging_ = longPressed_ = false;
    // Lifts the limit a collapse may have left, or the reused row would stay flat.
    setMaximumHeight(QWIDGETSIZE_MAX);
    listTile_->setRow(rowOf(params_));
    listTile_->setFlags(params_.slideEnabled, params_.tapOpensActions);
    details_->setVisible(bool(params_.onDetails));
    setAccessibleName(params_.title);
    setOffset(0);
    updateGeometry();
    card_->update();
}

QAbstractButton* CustomTile::detailsButton() const { return params_.onDetails ? details_ : nullptr; }

QAbstractButton* CustomTile::deleteButton() const { return delete_; }

int CustomTile::paneWidth() const { return qRound(paneShare() * width()); }

void CustomTile::openActions() {
    if (!params_.slideEnabled || dismissed_) return;
    // Set before the slide starts, because place shows the pane for an open row even while the
    // offset is still 0.
    open_ = true;
    slideTo(paneWidth(), kSlideMs);
}

void CustomTile::closeActions() {
    if (dismissed_) return;
    open_ = false;
    slideTo(0, kSlideMs);
}

void CustomTile::toggleActions() {
    if (open_)
        closeActions();
    else
        openActions();
}

void CustomTile::setOffset(qreal offset) {
    // Never below 0, so the card cannot be pulled away from the side without a pane.
    offset_ = std::clamp<qreal>(offset, 0, width());
    place();
}

void CustomTile::slideTo(qreal offset, int milliseconds) {
    slide_->stop();
    slide_->setDuration(milliseconds);
    // Starts from where the card is now, so a slide that interrupts another goes on without a
    // jump.
    slide_->setStartValue(offset_);
    slide_->setEndValue(offset);
    slide_->start();
}

void CustomTile::place() {
    const int w = width();
    const int h = height();
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect whole(0, 0, w, h);
    const int shift = qRound(offset_);
    // Laid out left to right with the pane at the end, then mirrored for right to left.
    card_->setGeometry(QStyle::visualRect(direction, whole, QRect(-shift, 0, w, h)));

    const QMargins m = TileCard::margins();
    const int paneW = paneWidth();
    // The pane begins where the card ends. With a width of 400 and a pane of 160, a shift of 100
    // puts it at 300, partly past the edge; a shift of 300 puts it at 100 and widens it to 300, so
    // no gap opens.
    const QRect pane(w - shift, m.top(), std::max(paneW, shift), h - m.top() - m.bottom());
    pane_->setGeometry(QStyle::visualRect(direction, whole, pane));
    const QRect inPane(0, 0, pane.width(), pane.height());
    const bool withDetails = bool(params_.onDetails);
    const int count = withDetails ? 2 : 1;
    // Each button has one gap before it. With a pane of 160, a right margin of 8 and two buttons,
    // each gets (160 - 8 - 12) / 2 = 70.
    const int buttonW = std::max(0, (paneW - m.right() - kPaneGap * count) / count);
    int x = kPaneGap;
    if (withDetails) {
        details_->setGeometry(QStyle::visualRect(direction, inPane, QRect(x, 0, buttonW, pane.height())));
        x += buttonW + kPaneGap;
    }
    // Delete takes all the width that is left, so it grows as the card is dragged beyond the
    // pane's normal width.
    delete_->setGeometry(
        QStyle::visualRect(direction, inPane, QRect(x, 0, std::max(0, pane.width() - m.right() - x), pane.height())));
    // Hidden while closed, so that Tab does not reach buttons lying outside the row.
    pane_->setVisible(open_ || shift > 0);
}

// With a width of 400 and a pane of 160, letting go beyond 300 dismisses, beyond 80 opens, and
// anything less closes.
void CustomTile::settleAfterDrag() {
    if (offset_ > kDismissShare * width())
        dismiss();
    else if (offset_ > paneWidth() / 2.0)
        openActions();
    else
        closeActions();
}

void CustomTile::dismiss() {
    open_ = false;
    // Must be set before the slide ends, since its finished handler tests it. From here on
    // opening, closing and presses are refused until setParams.
    dismissed_ = true;
    slideTo(width(), kDismissMs);
}

// An open row closes first, so a tap on it never runs onTap.
void CustomTile::activate() {
    if (open_)
        closeActions();
    else if (listTile_->takesTaps())
        openActions();
    else if (params_.onTap)
        params_.onTap();
}

void CustomTile::runAction(const std::function<void()>& action) {
    // Takes the keyboard back from the pane's button before closing hides it.
    if (pane_->isAncestorOf(focusWidget())) setFocus();
    closeActions();
    // The action may rebuild or delete this row, so it runs last, from a copy.
    if (const auto run = action) run();
}

QSize CustomTile::sizeHint() const { return {kMaxWidth, heightForWidth(kMaxWidth)}; }

// Layouts ask at the width they offer, which may be more than the tile takes.
int CustomTile::heightForWidth(int width) const { return card_->heightForWidth(std::min(width, maximumWidth())); }

void CustomTile::resizeEvent(QResizeEvent*) {
    // At rest the offset is worked out anew, since the pane's width is a share of the tile's. A
    // running slide keeps its offset, only clamped to the new width.
    if (slide_->state() != QAbstractAnimation::Running) offset_ = dismissed_ ? width() : open_ ? paneWidth() : 0;
    setOffset(offset_);
}

void CustomTile::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) place();
    QWidget::changeEvent(event);
}

void CustomTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || dismissed_) {
        event->ignore();
        return;
    }
    // Catches a moving card where it is; pressOffset_ then makes the drag continue from that
    // point.
    slide_->stop();
    pressed_ = true;
    dragging_ = longPressed_ = false;
    pressPosition_ = event->globalPosition().toPoint();
    pressOffset_ = offset_;
    if (params_.slideEnabled) longPress_->start();
}

void CustomTile::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !params_.slideEnabled) {
        event->ignore();
        return;
    }
    const int dx = event->globalPosition().toPoint().x() - pressPosition_.x();
    // Smaller movements still count as a tap or a long press, so a slightly unsteady hand does not
    // start a drag.
    if (!dragging_ && std::abs(dx) >= QApplication::startDragDistance()) {
        dragging_ = true;
        longPress_->stop();
    }
    // Dragging towards the start side opens: 50 to the left gives +50 in a left-to-right layout,
    // 50 to the right does so in a right-to-left one.
    if (dragging_) setOffset(pressOffset_ + (layoutDirection() == Qt::RightToLeft ? dx : -dx));
}

void CustomTile::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = false;
    longPress_->stop();
    // A drag settles by its distance, and a release inside is a tap. A release outside does
    // nothing but finish the slide that the press may have stopped. After a long press the actions
    // are already opening, so nothing more happens.
    if (dragging_)
        settleAfterDrag();
    else if (!longPressed_ && rect().contains(event->position().toPoint()))
        activate();
    else if (!longPressed_)
        slideTo(open_ ? paneWidth() : 0, kSlideMs);
    dragging_ = false;
}

void CustomTile::contextMenuEvent(QContextMenuEvent* event) {
    if (!params_.slideEnabled || dismissed_) {
        event->ignore();
        return;
    }
    toggleActions();
}

// With its actions open, Escape closes them, not the page the row is on.
bool CustomTile::event(QEvent* event) {
    // Accepting the override makes Qt send Escape here as a normal key press instead of firing a
    // shortcut; keyPressEvent then closes the actions.
    if (event->type() == QEvent::ShortcutOverride && open_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CustomTile::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool menuKey = key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    // The arrow that points to the pane's side opens, and the opposite one closes.
    const int opening = layoutDirection() == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
    const int closing = layoutDirection() == Qt::RightToLeft ? Qt::Key_Right : Qt::Key_Left;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        activate();
    } else if (menuKey && params_.slideEnabled) {
        toggleActions();
        // Focus moves to the pane's first shown button, so the keyboard user can go straight on to
        // an action.
        if (open_) (params_.onDetails ? details_ : delete_)->setFocus(Qt::TabFocusReason);
    } else if (key == Qt::Key_Escape && open_) {
        closeActions();
        setFocus();
    } else if (key == opening && params_.slideEnabled) {
        openActions();
    } else if (key == closing && open_) {
        closeActions();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CustomTile::focusInEvent(QFocusEvent* event) {
    // The card reads the tile's focus while painting, so it has to be repainted when that changes.
    card_->update();
    QWidget::focusInEvent(event);
}

void CustomTile::focusOutEvent(QFocusEvent* event) {
    card_->update();
    QWidget::focusOutEvent(event);
}

}  // namespace widgets
