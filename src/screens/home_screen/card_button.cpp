/*
 * Draws a picture card in layers and sizes it from one scale factor. scaledSize() turns the card's
 * size and margins into the widget's fixed size, and boxRect() takes the same scaled margin off
 * again to find the rounded box. paintEvent() lays down white, picture, wash, title, ink, chosen
 * mark and focus ring in that order, so later layers cover earlier ones. The shadow goes
 * separately through paintShadow(), with the parent's painter.
 */
#include "card_button.h"

#include <QPainter>
#include <algorithm>
#include <QPainterPath>

#include "assets/bundled_assets.h"
#include "common/widgets/brand.h"
#include "common/widgets/soft_shadow.h"
#include "common/widgets/controls/control_colors.h"

namespace home {

namespace {

const widgets::SoftShadow kShadow{QColor(0, 0, 0, 138), QPointF(2, 4), 3};
constexpr int kTitleSize = 18;
constexpr int kTitlePadding = 10;
const QColor& kFocusRing = widgets::kTealAccent;
constexpr qreal kChosenWidth = 3;
constexpr qreal kBadgeRadius = 12;

// A round badge with a tick, in the card's top corner away from its title.
void paintChosenBadge(QPainter& painter, const QRectF& box, qreal scale) {
    // The radius shrinks with the card but stops at 8: at scale 0.5, 12 * 0.5 = 6 is raised to 8.
    const qreal r = std::max<qreal>(8, kBadgeRadius * scale);
    const QPointF centre = box.topLeft() + QPointF(r + 6 * scale, r + 6 * scale);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(widgets::kBrandColor);
    painter.drawEllipse(centre, r, r);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-0.45 * r, 0.02 * r));
    tick.lineTo(centre + QPointF(-0.12 * r, 0.35 * r));
    tick.lineTo(centre + QPointF(0.48 * r, -0.32 * r));
    painter.setPen(QPen(Qt::white, std::max<qreal>(1.6, 0.2 * r), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

}  // namespace

// The base reads the sizes from the argument before params_ takes it over by move, and picture_
// reads the file name from params_, so params_ must stay declared ahead of picture_.
CardButton::CardButton(Params params, QWidget* parent)
    : InkButton(std::max(params.width, params.height), QColor(255, 255, 255, 70), parent),
      params_(std::move(params)),
      picture_(assets::path(QStringLiteral("assets/images/") + params_.picture)) {
    setFixedSize(scaledSize(scale_));
    if (params_.onTap) connect(this, &QAbstractButton::clicked, this, [this] { params_.onTap(); });
}

QSize CardButton::scaledSize(qreal scale) const {
    // A 400 by 100 card takes 410 by 110 at scale 1 and 205 by 55 at scale 0.5.
    return {qRound((params_.width + 2 * kMargin) * scale), qRound((params_.height + 2 * kMargin) * scale)};
}

void CardButton::setScale(qreal scale) {
    scale_ = scale;
    setFixedSize(scaledSize(scale));
}

QRectF CardButton::boxRect() const {
    const qreal margin = kMargin * scale_;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

void CardButton::paintShadow(QPainter& painter) const {
    kShadow.paint(painter, boxRect().translated(pos()), params_.cornerRadius);
}

void CardButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = boxRect();
    const qreal radius = params_.cornerRadius;

    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, Qt::white);
    // The save and the restore below confine the rounded clip to the picture and the wash.
    painter.save();
    painter.setClipPath(shape);
    if (hasPicture()) {
        // The picture keeps its proportions and overflows one way: 800 by 400 in a 400 by 100 box
        // becomes 400 by 200, and the clip cuts 50 off the top and the bottom.
        const QSizeF covered = QSizeF(picture_.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(box.center() - QPointF(covered.width(), covered.height()) / 2, covered);
        painter.drawPixmap(target, picture_, picture_.rect());
    }
    QLinearGradient wash(box.bottomRight(), params_.upright ? box.topRight() : box.topLeft());
    wash.setColorAt(0.1, widgets::kBrandColor);
    wash.setColorAt(0.6, Qt::transparent);
    painter.fillRect(box, wash);
    painter.restore();

    QFont font = this->font();
    // The title's size does not follow the scale, so a shrunken card elides a long title sooner.
    font.setPixelSize(kTitleSize);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF textRect = box.adjusted(kTitlePadding, kTitlePadding, -kTitlePadding, -kTitlePadding);
    // AlignAbsolute keeps the title at the right; without it Qt would mirror AlignRight in a
    // right-to-left layout.
    painter.drawText(textRect, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(text(), Qt::ElideRight, textRect.width()));

    paintInk(painter, shape);
    qreal focusInset = 1.25;
    if (isChosen()) {
        // A pen straddles its path, so an inset of half its width keeps the ring's outer edge on
        // the box's edge.
        const qreal half = kChosenWidth / 2;
        painter.setPen(QPen(widgets::kBrandColor, kChosenWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(half, half, -half, -half), radius, radius);
        // A white line inside the ring parts it from a dark picture.
        const qreal inner = kChosenWidth + 0.75;
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawRoundedRect(box.adjusted(inner, inner, -inner, -inner), radius - 2, radius - 2);
        paintChosenBadge(painter, box, scale_);
        // The inset becomes 5.75, so the 2.5 wide focus ring covers 4.5 to 7 from the edge, just
        // inside the white line that ends at 4.5.
        focusInset += kChosenWidth + 1.5;
    }
    if (showsFocusRing()) {
        painter.setPen(QPen(kFocusRing, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(focusInset, focusInset, -focusInset, -focusInset), radius, radius);
    }
}

}  // namespace home
