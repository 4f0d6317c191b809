/*
 * Reads a bundled picture once and paints it centred, as large as the widget allows. A copy scaled
 * to the screen's pixels is kept between paints.
 */
#include "scaled_picture.h"

#include <QPainter>

#include "assets/bundled_assets.h"

namespace splash {

ScaledPicture::ScaledPicture(const QString& assetName, QWidget* parent)
    : QWidget(parent), assetName_(assetName), picture_(assets::path(assetName)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

qreal ScaledPicture::aspectRatio() const {
    return picture_.isNull() ? 1.0 : qreal(picture_.width()) / picture_.height();
}

QSize ScaledPicture::sizeHint() const { return picture_.isNull() ? QSize(64, 64) : picture_.size() / 4; }

void ScaledPicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF fitted = QSizeF(picture_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // A 200 by 100 picture in a 300 by 300 box is fitted to 300 by 150 and starts 75 down.
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    // Scaled to the device's pixels: a smooth downscale, not a blurry one;
    // and only when that size changes, not on every paint.
    const qreal ratio = devicePixelRatioF();
    // The ratio is compared too: 200 wide at ratio 1 and 100 wide at ratio 2 need the same pixels,
    // but the copy must carry the right ratio to be drawn at the right size.
    if (scaledFor_ != fitted * ratio || scaled_.devicePixelRatio() != ratio) {
        scaledFor_ = fitted * ratio;
        scaled_ = picture_.scaled(scaledFor_.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(target.topLeft(), scaled_);
}

}  // namespace splash
