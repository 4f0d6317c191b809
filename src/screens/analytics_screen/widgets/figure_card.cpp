#include "figure_card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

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

void FigureCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom - 2, -kShadowRoom, -kShadowRoom);
    widgets::SoftShadow{}.paint(painter, card, kRadius);
    QLinearGradient fill(card.bottomLeft(), card.topRight());
    fill.setColorAt(0, QColor(0xF1, 0xF2, 0xF4));
    fill.setColorAt(1, Qt::white);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    painter.fillPath(shape, fill);
}

}  // namespace analytics
