/*
 * Paints the icon card and sizes it from its parameters. The constructor fixes the widget to
 * sizeHint(), and discRect() and titleRect() split that area with the same margins, so a change to
 * one of them must be carried into the others. paintEvent() then stacks shadow, disc, icon, ink,
 * rings and title, later layers lying over earlier ones.
 */
#include "small_card_button.h"

#include <QPainter>
#include <QPainterPath>

#include "app/constants/box_decoration.h"
#include "assets/bundled_assets.h"
#include "common/widgets/brand.h"
#include "common/widgets/soft_shadow.h"

namespace home {

namespace {

constexpr int kTitleLines = 2;
constexpr qreal kInkReach = 40;
const widgets::SoftShadow kShadow{QColor(0, 0, 0, 90), QPointF(2, 2), 3};
const QColor& kSmallFocusRing = widgets::kBrandColor;

// The silver sheen of the editors' cards, at 90 %.
QLinearGradient sheen() {
    // Works on a copy, so the decoration keeps its own stops. Alpha is multiplied, not replaced:
    // an opaque stop ends at 0.9 and a half-clear one at 0.45, and the white painted beneath shows
    // through.
    QLinearGradient gradient = app::boxDecoration().gradient;
    QGradientStops stops = gradient.stops();
    for (auto& stop : stops) stop.second.setAlphaF(stop.second.alphaF() * 0.9);
    gradient.setStops(stops);
    return gradient;
}

}  // namespace

// params_ must stay declared before icon_, which is loaded from params_.icon; the argument has
// already been moved from by then.
SmallCardButton::SmallCardButton(Params params, QWidget* parent)
    : InkButton(kInkReach * 2, QColor(0, 0, 0, 40), parent),
      params_(std::move(params)),
      icon_(assets::path(QStringLiteral("assets/icons/") + params_.icon)) {
    setFixedSize(sizeHint());
    if (params_.onTap) connect(this, &QAbstractButton::clicked, this, [this] { params_.onTap(); });
}

QFont SmallCardButton::titleFont() const {
    QFont font = this->font();
    font.setPixelSize(kTitleSize);
    return font;
}

QSize SmallCardButton::sizeHint() const {
    const int lineHeight = QFontMetrics(titleFont()).height();
    return {params_.width + 2 * kSideMargin,
            kTopMargin + params_.height + kTitleGap + kTitleLines * lineHeight + kTopMargin};
}

QRectF SmallCardButton::discRect() const {
    return {qreal(width() - params_.width) / 2, qreal(kTopMargin), qreal(params_.width), qreal(params_.height)};
}

QRectF SmallCardButton::titleRect() const {
    const QRectF disc = discRect();
    return {0, disc.bottom() + kTitleGap, qreal(width()), height() - disc.bottom() - kTitleGap - kTopMargin};
}

void SmallCardButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF disc = discRect();
    // Limits the corner to half the shorter side: the default 60 on a 100 by 100 disc becomes 50,
    // a full circle.
    const qreal radius = std::min(params_.cornerRadius, std::min(disc.width(), disc.height()) / 2);
    kShadow.paint(painter, disc.adjusted(-1, -1, 1, 1), radius + 1);
    QPainterPath shape;
    shape.addRoundedRect(disc, radius, radius);
    painter.fillPath(shape, Qt::white);
    painter.fillPath(shape, sheen());
    if (hasIcon()) {
        painter.save();
        painter.setClipPath(shape);
        // Fills the disc without distortion: a 200 by 100 picture on a 100 by 100 disc stays 200
        // wide, and the clip cuts 50 off either side.
        const QSizeF covered = QSizeF(icon_.size()).scaled(disc.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawPixmap(QRectF(disc.center() - QPointF(covered.width(), covered.height()) / 2, covered), icon_,
                           icon_.rect());
        painter.restore();
    }
    paintInk(painter, shape);
    if (isChosen()) {
        painter.setPen(QPen(widgets::kBrandColor, 3));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 3 pixel pen, so the whole stroke stays inside the disc.
        painter.drawRoundedRect(disc.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    }
    if (showsFocusRing()) {
        painter.setPen(QPen(kSmallFocusRing, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(disc.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
    }

    QFont title = titleFont();
    if (isChosen()) title.setWeight(QFont::DemiBold);
    painter.setFont(title);
    painter.setPen(isChosen() ? widgets::kBrandColor : QColor(0, 0, 0, 138));
    painter.drawText(titleRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

}  // namespace home
