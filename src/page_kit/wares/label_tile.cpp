/*
 * Draws a clickable chip whose look hangs on one flag in its params: setUnchosen changes it and
 * schedules a repaint, and the paint takes the colour and corner radius from it. Measuring and
 * drawing share labelFont, so the hinted width fits the drawn label.
 */
#include "label_tile.h"

#include <QPainter>
#include <QPainterPath>

namespace widgets {

namespace {

constexpr int kHeight = 26;
constexpr int kPadding = 10;

}  // namespace

LabelTile::LabelTile(Params params, QWidget* parent) : QAbstractButton(parent), params_(std::move(params)) {
    setCursor(Qt::PointingHandCursor);
    setText(params_.label);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (params_.onTap) params_.onTap();
    });
}

void LabelTile::setUnchosen(bool unchosen) {
    if (params_.unchosen == unchosen) return;
    params_.unchosen = unchosen;
    update();
}

QFont LabelTile::labelFont() const {
    QFont f = font();
    f.setPixelSize(11);
    return f;
}

QSize LabelTile::sizeHint() const {
    // A label 40 px wide asks for 60 by 26.
    return {QFontMetrics(labelFont()).horizontalAdvance(params_.label) + 2 * kPadding, kHeight};
}

void LabelTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = params_.unchosen ? 5 : 10;
    QPainterPath card;
    // Half a pixel inwards keeps the smoothed edge within the widget.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(card, currentColor());
    painter.setFont(labelFont());
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, params_.label);
}

}  // namespace widgets
