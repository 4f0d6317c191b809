/*
 * Paints a rimmed circle with one of two pictures in it. refresh() loads the shop's logo from the
 * path the user provider holds, and whether that gave a picture decides at paint time between the
 * logo and the brand picture, which is loaded once at construction. The provider is read but not
 * watched, so the owner has to call refresh() when its values change.
 */
#include "avatar_holder.h"

#include <QPainter>
#include <QPainterPath>

#include "app/provider/user_provider.h"
#include "assets/bundled_assets.h"
#include "common/widgets/brand.h"

namespace side_bar {

namespace {

constexpr int kBrandPictureHeight = 60;

}  // namespace

AvatarHolder::AvatarHolder(const app::UserProvider& users, QWidget* parent)
    : QWidget(parent), users_(users), brand_(assets::path(kBrandPicture)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
    refresh();
}

void AvatarHolder::refresh() {
    const auto& path = users_.values().logoPath;
    logo_ = path && !path->isEmpty() ? QPixmap(*path) : QPixmap();
    update();
}

// The side is 2 * (50 + 10) = 120 and the height 120 * 1.7 = 204; the extra height is room above
// the circle.
QSize AvatarHolder::sizeHint() const {
    const int side = 2 * (kRimRadius + kPadding);
    return {side, qRound(side * kHeightFactor)};
}

// Measured from the bottom edge: in a widget 200 wide and 204 high the circle starts at x = (200 -
// 100) / 2 = 50 and y = 204 - 10 - 100 = 94.
QRectF AvatarHolder::circleRect() const {
    const qreal side = 2 * kRimRadius;
    return {(width() - side) / 2, height() - kPadding - side, side, side};
}

void AvatarHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF rim = circleRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 179));
    painter.drawEllipse(rim);
    const qreal inset = kRimRadius - kInnerRadius;
    const QRectF inner = rim.adjusted(inset, inset, -inset, -inset);
    painter.setBrush(widgets::kBrandColor);
    painter.drawEllipse(inner);

    if (showsLogo()) {
        QPainterPath clip;
        clip.addEllipse(inner);
        painter.setClipPath(clip);
        // The logo is scaled until it covers the inner circle, and the clip cuts the surplus: for
        // a circle 96 across, a 400 by 200 logo becomes 192 by 96.
        const QSizeF covered = QSizeF(logo_.size()).scaled(inner.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawPixmap(QRectF(QPointF(), covered).translated(inner.center() - QPointF(covered.width(), covered.height()) / 2),
                           logo_, logo_.rect());
    } else if (!brand_.isNull()) {
        // The null test above also keeps the height in this division from being zero.
        const QSizeF shown(kBrandPictureHeight * qreal(brand_.width()) / brand_.height(), kBrandPictureHeight);
        painter.drawPixmap(QRectF(inner.center() - QPointF(shown.width(), shown.height()) / 2, shown), brand_,
                           brand_.rect());
    }
}

}  // namespace side_bar
