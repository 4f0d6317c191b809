#include "card_button.h"

#include <QPainter>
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

}  // namespace

CardButton::CardButton(Params params, QWidget* parent)
    : InkButton(std::max(params.width, params.height), QColor(255, 255, 255, 70), parent),
      params_(std::move(params)),
      picture_(assets::path(QStringLiteral("assets/images/") + params_.picture)) {
    setText(params_.title);
    setAccessibleName(params_.title);
    setFixedSize(scaledSize(scale_));
    if (params_.onTap) connect(this, &QAbstractButton::clicked, this, [this] { params_.onTap(); });
}

QSize CardButton::scaledSize(qreal scale) const {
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
    painter.save();
    painter.setClipPath(shape);
    if (hasPicture()) {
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
    font.setPixelSize(kTitleSize);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF textRect = box.adjusted(kTitlePadding, kTitlePadding, -kTitlePadding, -kTitlePadding);
    painter.drawText(textRect, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(params_.title, Qt::ElideRight, textRect.width()));

    paintInk(painter, shape);
    if (showsFocusRing()) {
        painter.setPen(QPen(kFocusRing, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(1.25, 1.25, -1.25, -1.25), radius, radius);
    }
}

}  // namespace home
