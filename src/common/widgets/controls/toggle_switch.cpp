/*
 * Paints a switch whose look follows one number, knob_, from 0 for off to 1 for on: track colour,
 * knob size and knob place derive from it. A click changes nothing here; it only hands the
 * opposite value to the callback. The owner answers with setValue, which stores the value and
 * slides knob_ to its new end.
 */
#include "toggle_switch.h"

#include <QPainter>
#include <QVariantAnimation>

#include "common/widgets/soft_shadow.h"

namespace widgets {

namespace {

constexpr qreal kTrackWidth = 52;
constexpr qreal kTrackHeight = 32;
constexpr int kSlideMs = 150;
// Off: a pale track with a darker outline and knob, in the cool greys of the
// brand rather than a tint of their own.
const QColor kOffTrack{0xE3, 0xE8, 0xEC};
const QColor kOffMark{0x88, 0x99, 0xA6};

}  // namespace

ToggleSwitch::ToggleSwitch(Params params, QWidget* parent)
    : QAbstractButton(parent), params_(std::move(params)), knob_(params_.value ? 1 : 0),
      slide_(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("switch"));
    slide_->setDuration(kSlideMs);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        knob_ = v.toReal();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // When the owner does not set the value back, the switch stays as it was and the next
        // click reports the same value again.
        if (params_.onChanged) params_.onChanged(!params_.value);
    });
}

void ToggleSwitch::setValue(bool value) {
    if (value == params_.value) return;
    params_.value = value;
    slide_->stop();
    // The slide starts where the knob is now, so a change in the middle of a slide turns back
    // without a jump.
    slide_->setStartValue(knob_);
    slide_->setEndValue(value ? 1.0 : 0.0);
    if (isVisible()) {
        slide_->start();
    } else {
        // A hidden switch takes its end position at once.
        knob_ = value ? 1 : 0;
    }
    update();
}

void ToggleSwitch::setActiveColor(const QColor& color) {
    params_.activeColor = color;
    update();
}

QSize ToggleSwitch::sizeHint() const {
    // At scale 0.7 this gives 40 by 26: 36.4 and 22.4 rounded, plus 4.
    return QSize(qRound(kTrackWidth * params_.scale) + 4, qRound(kTrackHeight * params_.scale) + 4);
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = params_.scale;
    const QRectF track(QPointF((width() - kTrackWidth * s) / 2, (height() - kTrackHeight * s) / 2),
                       QSizeF(kTrackWidth * s, kTrackHeight * s));
    const qreal radius = track.height() / 2;

    QColor on = params_.activeColor;
    const QColor off = kOffTrack;
    QColor fill = QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * knob_,
                                   off.greenF() + (on.greenF() - off.greenF()) * knob_,
                                   off.blueF() + (on.blueF() - off.blueF()) * knob_);
    if (!isEnabled()) fill.setAlphaF(0.4f);
    painter.setPen(knob_ < 0.5 ? QPen(kOffMark, 2 * s) : Qt::NoPen);
    painter.setBrush(fill);
    // The outline is 2 * s wide, so an inset of s keeps it inside the track.
    painter.drawRoundedRect(track.adjusted(s, s, -s, -s), radius - s, radius - s);

    // The knob grows as it travels to the on side, as a switch does.
    const qreal knobRadius = (8 + 4 * knob_) * s;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // At scale 1 the knob's centre travels 20 pixels, from 16 inside one edge to 16 inside the
    // other; from right to left, off lies at the right.
    const qreal startX = track.left() + radius, endX = track.right() - radius;
    const qreal travel = rtl ? 1 - knob_ : knob_;
    const QPointF centre(startX + (endX - startX) * travel, track.center().y());
    const QRectF knob(centre - QPointF(knobRadius, knobRadius), QSizeF(2 * knobRadius, 2 * knobRadius));
    if (knob_ > 0.5) SoftShadow{QColor(0, 0, 0, 50), QPointF(0, 1), 2}.paint(painter, knob, knobRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(knob_ < 0.5 ? kOffMark : QColor(Qt::white));
    painter.drawEllipse(knob);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(on.red(), on.green(), on.blue(), 90), 2 * s));
        painter.drawEllipse(knob.adjusted(-4 * s, -4 * s, 4 * s, 4 * s));
    }
}

}  // namespace widgets
