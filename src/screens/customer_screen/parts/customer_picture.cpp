/*
 * Loads a customer's picture into one of three states and paints it as a cover or as a round
 * avatar. The state chosen in load decides what both paint methods draw, and the person icon
 * stands in wherever there is no picture.
 */
#include "customer_picture.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "common/widgets/material_icon.h"

namespace customer {

namespace {

const QColor kPlaceholderFill(0xE8, 0xEA, 0xF6);
const QColor kPerson(0x9F, 0xA8, 0xDA);

// `share` is the icon's part of the shorter side: a 100 by 100 avatar with 0.7 gets a centred icon
// of 70.
void paintPerson(QPainter& painter, const QRectF& rect, qreal share) {
    painter.fillRect(rect, kPlaceholderFill);
    const qreal side = std::min(rect.width(), rect.height()) * share;
    const QRectF icon(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    widgets::materialIcon(QStringLiteral("person"), kPerson).paint(&painter, icon.toRect());
}

}  // namespace

CustomerPicture CustomerPicture::load(const std::optional<std::string>& image, int longestSide) {
    if (!image || image->empty()) return {};
    const QString path = QString::fromStdString(*image);
    // Checked before decoding, so that a file that is gone counts as no picture and not as a
    // broken one.
    if (!QFileInfo(path).isFile()) return {};
    imaging::Picture picture = imaging::Picture::fromFile(path, longestSide);
    if (picture.isNull()) return {.state = State::broken};
    return {.state = State::picture, .picture = std::move(picture)};
}

// The broken state gets the person too, so a caller that wants something else there must check the
// state first.
void CustomerPicture::paintCover(QPainter& painter, const QRectF& rect) const {
    if (state == State::picture)
        picture.paintCover(painter, rect);
    else
        paintPerson(painter, rect, 0.6);
}

void CustomerPicture::paintAvatar(QPainter& painter, const QRectF& circle) const {
    // Saving keeps the caller's pen, brush and clip, which the info header relies on for its ring.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addEllipse(circle);
    painter.setClipPath(round);
    paintPerson(painter, circle, 0.7);
    if (state == State::picture) picture.paintCover(painter, circle);
    painter.restore();
}

}  // namespace customer
