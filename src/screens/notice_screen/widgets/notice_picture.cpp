/*
 * Shows one picture whole and centred on a plain ground, or an icon on the brand gradient while
 * the picture is null.
 */
#include "notice_picture.h"

#include <QPainter>

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"

namespace notice {

NoticePicture::NoticePicture(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth when the size policy carries this flag.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void NoticePicture::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void NoticePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    if (picture_.isNull()) {
        painter.fillRect(area, widgets::brandGradient(area));
        const qreal side = area.height() * 0.4;
        widgets::paintMaterialIcon(painter, QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                                   QStringLiteral("notifications"), QColor(255, 255, 255, 200));
        return;
    }
    painter.fillRect(area, QColor(0xEC, 0xEF, 0xF1));
    // Fits the picture without cropping: a square one in an area of 500 by 281 is drawn 281 by
    // 281, with 109.5 pixels of ground left on either side.
    const QSizeF scaled = QSizeF(picture_.size()).scaled(QSizeF(area.width(), area.height()), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(area.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), picture_);
}

}  // namespace notice
