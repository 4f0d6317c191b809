/*
 * Paints an on/off switch whose thumb slides between two ends. A click only emits the wanted
 * state; the switch itself changes when setOn is called, which moves a position between 0 and 1
 * that painting turns into colours, thumb size and place.
 */
#include "date_range_switch.h"

#include <QPainter>
#include <QVariantAnimation>

#include "common/widgets/brand.h"

namespace widgets {

namespace {

constexpr qreal kTrackWidth = 52;
constexpr qreal kTrackHeight = 32;
constexpr qreal kMargin = 3;  // room for the focus ring

}  // namespace

DateRangeSwitch::DateRangeSwitch(qreal scale, QWidget* parent)
    : QAbstractButton(parent), scale_(scale), slide_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("activeSwitch"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    slide_->setDuration(150);
    slide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toReal();
        update();
    });
    // Leaves on_ alone, so without a setOn in answer the switch stays where it was and the next
    // click asks for the same state again.
    connect(this, &QAbstractButton::clicked, this, [this] { emit flipped(!on_); });
}

void DateRangeSwitch::setOn(bool on) {
    // Comes before the early return, so that a first setOn(false) on a switch already off still
    // sets the description.
    setAccessibleDescription(on ? QStringLiteral("روشن") : QStringLiteral("خاموش"));
    if (on == on_) return;
    on_ = on;
    slide_->stop();
    // Nobody would see the slide of a hidden switch, so it jumps to its end.
    if (!isVisible()) {
        position_ = on ? 1 : 0;
        update();
        return;
    }
    // Starts from the current position, so a reversal halfway does not jump.
    slide_->setStartValue(position_);
    slide_->setEndValue(on ? 1.0 : 0.0);
    slide_->start();
}

QSize DateRangeSwitch::sizeHint() const {
    // At a scale of 0.7 this is 42.4 by 28.4, rounded to 42 by 28.
    return QSizeF(kTrackWidth * scale_ + 2 * kMargin, kTrackHeight * scale_ + 2 * kMargin).toSize();
}

void DateRangeSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(kMargin, kMargin, kTrackWidth * scale_, kTrackHeight * scale_);
    const qreal radius = track.height() / 2;
    const QColor off(0x7C, 0x88, 0x94);

    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x37, 0x62, 0x81, 120), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    }
    // The track fills with the brand colour as the thumb moves over.
    QColor fill = kBrandColor;
    fill.setAlphaF(position_);
    painter.setPen(QPen(position_ > 0.5 ? kBrandColor : off, 1.5 * scale_));
    painter.setBrush(QColor(0xE4, 0xE9, 0xEE));
    painter.drawRoundedRect(track.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    // The thumb grows from 16 to 24 as it turns on, and more under the pointer.
    const qreal grow = underMouse() || isDown() ? 2 : 0;
    const qreal diameter = (16 + 8 * position_ + grow) * scale_;
    const qreal travel = track.width() - track.height();
    // On is toward the end: the left in a right-to-left row.
    const qreal along = track.height() / 2 + travel * position_;
    // At scale 1 the travel is 52 - 32 = 20, so the centre goes from 19 to 39, or from 39 to 19
    // when right to left.
    const QPointF centre(isRightToLeft() ? track.right() - along : track.left() + along, track.center().y());
    QRectF thumb(0, 0, diameter, diameter);
    thumb.moveCenter(centre);
    painter.setBrush(position_ > 0.5 ? QColor(Qt::white) : off);
    painter.drawEllipse(thumb);
}

}  // namespace widgets
