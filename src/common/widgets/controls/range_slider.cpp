/*
 * Maps between values and pixels along one horizontal track and paints the track, ticks, thumbs
 * and value labels from that mapping. A left press goes to dragTo, which picks a thumb and
 * remembers it; moves call dragTo again for the same thumb until the release clears it. A step of
 * the drag changes the stored range, asks for a repaint and reports both ends. Painting and
 * dragging share the same track ends, so a thumb is drawn where it is taken hold of.
 */
#include "range_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/widgets/brand.h"

namespace widgets {

namespace {

constexpr int kSideRoom = 24;  // half a value label beyond each end of the track
constexpr int kTrackY = 44;
constexpr qreal kThumbRadius = 9;
const QColor kInactive{0xC5, 0xCA, 0xE9};

}  // namespace

RangeSlider::RangeSlider(Params params, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rangeSlider"));
    setParams(std::move(params));
}

void RangeSlider::setParams(Params params) {
    params_ = std::move(params);
    // Swapped ends are put in order, as a negative span would count as not movable.
    if (params_.max < params_.min) std::swap(params_.min, params_.max);
    setEnabled(isMovable());
    update();
}

double RangeSlider::trackLeft() const { return kSideRoom + kThumbRadius; }
// The right end stays at least one pixel beyond the left, so valueAt never divides by zero in a
// narrow widget.
double RangeSlider::trackRight() const { return std::max(trackLeft() + 1, width() - kSideRoom - kThumbRadius); }

// At width 320 the track runs from 33 to 287, so 25 of 0 to 100 sits at 33 + 0.25 * 254 = 96.5, or
// at 223.5 from right to left.
double RangeSlider::positionOf(double value) const {
    const double span = params_.max - params_.min;
    double share = span > 0 ? (value - params_.min) / span : 0;
    share = std::clamp(share, 0.0, 1.0);
    if (layoutDirection() == Qt::RightToLeft) share = 1 - share;
    return trackLeft() + share * (trackRight() - trackLeft());
}

double RangeSlider::valueAt(double x) const {
    double share = std::clamp((x - trackLeft()) / (trackRight() - trackLeft()), 0.0, 1.0);
    if (layoutDirection() == Qt::RightToLeft) share = 1 - share;
    // The ends are returned as they are, because the sum below could miss them by a rounding
    // error.
    if (share <= 0) return params_.min;
    if (share >= 1) return params_.max;
    return params_.min + share * (params_.max - params_.min);
}

QString RangeSlider::text(double value) const {
    return params_.format ? params_.format(value) : QString::number(value);
}

void RangeSlider::dragTo(double x, bool pickThumb) {
    if (!isMovable()) return;
    const double value = valueAt(x);
    if (pickThumb) {
        const double toLower = std::abs(x - positionOf(params_.lower));
        const double toUpper = std::abs(x - positionOf(params_.upper));
        // Thumbs on one spot: the side of the press decides which one leaves.
        if (toLower == toUpper) dragged_ = value < params_.lower ? Thumb::lower : Thumb::upper;
        else dragged_ = toLower < toUpper ? Thumb::lower : Thumb::upper;
    }
    // The moving thumb stops at the other one: with the range 20 to 60, pulling the lower thumb to
    // 75 leaves it at 60.
    if (dragged_ == Thumb::lower) params_.lower = std::min(value, params_.upper);
    else if (dragged_ == Thumb::upper) params_.upper = std::max(value, params_.lower);
    else return;
    update();
    if (params_.onChanged) params_.onChanged(params_.lower, params_.upper);
}

void RangeSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragTo(event->position().x(), true);
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event) {
    if (dragged_ != Thumb::none) dragTo(event->position().x(), false);
}

void RangeSlider::mouseReleaseEvent(QMouseEvent*) { dragged_ = Thumb::none; }

QSize RangeSlider::sizeHint() const { return {320, 64}; }
QSize RangeSlider::minimumSizeHint() const { return {160, 64}; }

void RangeSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor active = isMovable() ? kBrandColor : QColor(0x9E, 0x9E, 0x9E);
    const double left = trackLeft(), right = trackRight();
    painter.setPen(QPen(kInactive, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left, kTrackY), QPointF(right, kTrackY));
    // From right to left the lower value lies at the larger x, hence the min and max below.
    const double a = positionOf(params_.lower), b = positionOf(params_.upper);
    painter.setPen(QPen(active, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(std::min(a, b), kTrackY), QPointF(std::max(a, b), kTrackY));
    if (params_.divisions > 0 && isMovable()) {
        painter.setPen(Qt::NoPen);
        // Both ends get a tick, so 20 divisions draw 21.
        for (int i = 0; i <= params_.divisions; ++i) {
            const double x = left + (right - left) * i / params_.divisions;
            const bool inside = x >= std::min(a, b) && x <= std::max(a, b);
            painter.setBrush(inside ? QColor(255, 255, 255, 160) : QColor(active.red(), active.green(), active.blue(), 110));
            painter.drawEllipse(QPointF(x, kTrackY), 1.5, 1.5);
        }
    }
    QFont font = this->font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const auto& [x, value] : {std::pair{a, params_.lower}, std::pair{b, params_.upper}}) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(active);
        painter.drawEllipse(QPointF(x, kTrackY), kThumbRadius, kThumbRadius);
        const QString label = text(value).trimmed();
        const int w = metrics.horizontalAdvance(label) + 12;
        QRectF bubble(x - w / 2.0, 4, w, 22);
        // A label near an edge slides inward to stay whole; the inner max keeps the clamp's bounds
        // in order when the label is wider than the widget.
        bubble.moveLeft(std::clamp(bubble.left(), 0.0, std::max(0.0, width() - bubble.width())));
        painter.setPen(Qt::NoPen);
        painter.setBrush(active);
        painter.drawRoundedRect(bubble, 6, 6);
        painter.setPen(Qt::white);
        painter.drawText(bubble, Qt::AlignCenter, label);
    }
}

}  // namespace widgets
