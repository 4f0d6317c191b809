#include "figure_card.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/widgets/cached_look.h"
#include "common/widgets/soft_shadow.h"

namespace analytics {

namespace {

constexpr int kShadowRoom = 6;

}  // namespace

FigureCard::FigureCard(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) {
    const int inset = kShadowRoom + kPadding;
    column_->setContentsMargins(inset, inset, inset, inset);
    column_->setSpacing(6);
}

// The page repaints every card at each change of its range, and a card's
// shadow and shaded fill drawn anew cost more than all its texts: each size
// is drawn once and copied after.
void FigureCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter, size());
}

void FigureCard::prepareLook(const QSize& size) const {
    const qreal ratio = devicePixelRatioF();
    QImage unseen(size * ratio, QImage::Format_ARGB32_Premultiplied);
    unseen.setDevicePixelRatio(ratio);
    QPainter painter(&unseen);
    paintLook(painter, size);
}

void FigureCard::paintLook(QPainter& painter, const QSize& size) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(), size).adjusted(kShadowRoom, kShadowRoom - 2, -kShadowRoom, -kShadowRoom);
    widgets::paintCachedLook(painter, card, kShadowRoom, QStringLiteral("analytics figure card"),
                             [](QPainter& onto, const QRectF& at) {
                                 widgets::SoftShadow{}.paint(onto, at, kRadius);
                                 QLinearGradient fill(at.bottomLeft(), at.topRight());
                                 fill.setColorAt(0, QColor(0xF1, 0xF2, 0xF4));
                                 fill.setColorAt(1, Qt::white);
                                 QPainterPath shape;
                                 shape.addRoundedRect(at, kRadius, kRadius);
                                 onto.fillPath(shape, fill);
                             });
}

}  // namespace analytics
