/*
 * Runs a step-by-step tour as a layer over a page. start() covers the page and shows the first
 * step whose control is visible, next() looks for a later one, and finish() closes the tour when
 * none is left or the user ends it. index_ names the current step and over_ marks the end, after
 * which current() gives null and the geometry and painting methods return early. The hole and the
 * box are not stored but computed from the control's place whenever they are asked for.
 */
#include "tour_overlay.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "common/widgets/brand.h"
#include "common/widgets/controls/control_colors.h"

namespace home {

namespace {

const QColor kShade(0, 0, 0, 204);  // black at 80 %
constexpr int kBoxPadding = 10;
constexpr qreal kBoxRadius = 12;
constexpr int kTourTitleSize = 16;
constexpr int kTextSize = 12;
constexpr int kTitleGap = 6;
constexpr int kTourEdge = 20;

// The search begins at the parent, so a widget that is itself a scroll area does not count as its
// own.
QScrollArea* scrollAreaAround(QWidget* widget) {
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
    return nullptr;
}

}  // namespace

TourOverlay::TourOverlay(std::vector<TourTarget> targets, QWidget* page)
    : CoveringLayer(page), targets_(std::move(targets)) {
    setObjectName(QStringLiteral("tourOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    end_ = new QPushButton(app::AppLocalizations::current().endTour(), this);
    end_->setObjectName(QStringLiteral("tourEnd"));
    end_->setCursor(Qt::PointingHandCursor);
    end_->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: transparent; border: 1px solid rgba(255, 255, 255, 0.55);"
        " border-radius: 16px; padding: 6px 20px; font-size: 15px; font-weight: 600; }"
        "QPushButton:hover, QPushButton:focus { background: rgba(255, 255, 255, 0.16); }"));
    connect(end_, &QPushButton::clicked, this, &TourOverlay::finish);
    hide();
}

// A destroyed control has turned its QPointer null. One merely scrolled out of view still counts
// as visible, and showStep() brings it into sight.
bool TourOverlay::isOnPage(const TourTarget& target) { return target.control && target.control->isVisible(); }

bool TourOverlay::start() {
    const auto first = std::find_if(targets_.begin(), targets_.end(), isOnPage);
    if (first == targets_.end()) {
        // Even a tour without steps emits finished() and schedules its deletion, so a caller must
        // not keep the overlay after false.
        finish();
        return false;
    }
    cover();
    showStep(std::size_t(first - targets_.begin()));
    return true;
}

const TourTarget* TourOverlay::current() const { return over_ ? nullptr : &targets_[index_]; }

void TourOverlay::showStep(std::size_t index) {
    index_ = index;
    // Scrolls before the repaint, because the hole follows the control's new place. The vertical
    // margin, 2 * 20 + 340 / 2 = 210, asks for room beside the control for the box of words.
    if (QScrollArea* area = scrollAreaAround(targets_[index].control))
        area->ensureWidgetVisible(targets_[index].control, kTourEdge, 2 * kTourEdge + kBoxWidth / 2);
    end_->adjustSize();
    end_->move(width() - kTourEdge - end_->width(), height() - kTourEdge - end_->height());
    update();
}

void TourOverlay::next() {
    if (over_) return;
    for (std::size_t i = index_ + 1; i < targets_.size(); ++i) {
        if (isOnPage(targets_[i])) {
            showStep(i);
            return;
        }
    }
    finish();
}

void TourOverlay::finish() {
    if (over_) return;
    // Set before anything else, so a call back into next() or finish() from a slot of finished()
    // does nothing. Deletion is deferred because this may be running inside the click of end_, a
    // child of the overlay.
    over_ = true;
    uncover();
    emit finished();
    deleteLater();
}

QRectF TourOverlay::holeRect() const {
    const TourTarget* step = current();
    if (!step || !step->control) return {};
    // Maps through the parent, which must be an ancestor of the control, then into the overlay's
    // own coordinates. With the overlay at (0, 0), an 80 by 40 control at (100, 50) gives a 96 by
    // 56 hole at (92, 42).
    const QRect area(step->control->mapTo(parentWidget(), QPoint()), step->control->size());
    return QRectF(area.translated(-pos())).adjusted(-kHolePadding, -kHolePadding, kHolePadding, kHolePadding);
}

QFont TourOverlay::titleFont() const {
    QFont font = this->font();
    font.setPixelSize(kTourTitleSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont TourOverlay::textFont() const {
    QFont font = this->font();
    font.setPixelSize(kTextSize);
    return font;
}

qreal TourOverlay::boxHeight(qreal width) const {
    const TourTarget* step = current();
    const qreal inner = width - 2 * kBoxPadding;
    // Measured with the fonts, inner width and wrapping that paintEvent() draws with; the two must
    // change together or the text no longer fits its box. The caller makes sure there is a current
    // step.
    const QRectF title = QFontMetricsF(titleFont()).boundingRect(QRectF(0, 0, inner, 1e4), Qt::TextWordWrap, step->title);
    const QRectF text = QFontMetricsF(textFont()).boundingRect(QRectF(0, 0, inner, 1e4), Qt::TextWordWrap, step->text);
    return 2 * kBoxPadding + title.height() + kTitleGap + text.height();
}

QRectF TourOverlay::boxRect() const {
    const TourTarget* step = current();
    if (!step) return {};
    const QRectF hole = holeRect();
    const qreal boxWidth = std::min<qreal>(kBoxWidth, width() - 2 * kTourEdge);
    const qreal boxHeight = this->boxHeight(boxWidth);
    const qreal above = hole.top() - kContentPadding - boxHeight;
    const qreal below = hole.bottom() + kContentPadding;
    // The step's own side, unless the box would leave the window there.
    const bool fitsAbove = above >= kTourEdge;
    const bool fitsBelow = below + boxHeight <= height() - kTourEdge;
    // The preferred side gives way only when the box fits on the other side alone. In a window 600
    // high, with a hole from 500 to 560 and a box of 100, below would end at 680, past 580, so
    // even a bottom step goes above, at 380.
    const bool useAbove = step->align == ContentAlign::top ? (fitsAbove || !fitsBelow) : (!fitsBelow && fitsAbove);
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp does
    // not allow. A box too tall for the window starts at the top edge.
    const qreal y = std::clamp(useAbove ? above : below, qreal(kTourEdge), std::max<qreal>(kTourEdge, height() - kTourEdge - boxHeight));
    const qreal x = std::clamp(hole.center().x() - boxWidth / 2, qreal(kTourEdge), std::max<qreal>(kTourEdge, width() - kTourEdge - boxWidth));
    return {x, y, boxWidth, boxHeight};
}

void TourOverlay::paintEvent(QPaintEvent*) {
    const TourTarget* step = current();
    if (!step) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shade;
    shade.addRect(rect());
    QPainterPath hole;
    hole.addRoundedRect(holeRect(), kHoleRadius, kHoleRadius);
    painter.fillPath(shade.subtracted(hole), kShade);

    const QRectF box = boxRect();
    QPainterPath boxShape;
    boxShape.addRoundedRect(box, kBoxRadius, kBoxRadius);
    painter.fillPath(boxShape, QColor(0, 0, 0, 222));
    painter.fillPath(boxShape, widgets::brandGradient(box));
    painter.setPen(QPen(widgets::kTealAccent, 1));
    painter.drawPath(boxShape);

    const QRectF inner = box.adjusted(kBoxPadding, kBoxPadding, -kBoxPadding, -kBoxPadding);
    painter.setFont(titleFont());
    painter.setPen(Qt::white);
    QRectF titleArea;
    // titleArea receives the height the wrapped title really took, which places the text under it.
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, step->title, &titleArea);
    painter.setFont(textFont());
    painter.setPen(QColor(255, 255, 255, 179));
    painter.drawText(inner.adjusted(0, titleArea.height() + kTitleGap, 0, 0),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, step->text);
}

void TourOverlay::coveredResized() {
    if (!over_) showStep(index_);
}

void TourOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
    next();
}

void TourOverlay::keyPressEvent(QKeyEvent* event) {
    // Accepts unused keys as well, so they do not travel on to the page.
    event->accept();
    switch (event->key()) {
        case Qt::Key_Escape:
            finish();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Down:
            next();
            break;
        default:
            break;
    }
}

// Tab moves between the shade and "پایان" only.
bool TourOverlay::focusNextPrevChild(bool) {
    // With just two stops, forward and backward lead to the same place, so the direction is
    // ignored. Returning true tells Qt the focus has been dealt with, which keeps it from moving
    // on to the page.
    if (end_->hasFocus())
        setFocus(Qt::TabFocusReason);
    else
        end_->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace home
