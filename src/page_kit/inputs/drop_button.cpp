/*
 * Paints the closed face of a drop list on one widget: a card with an elided label and an arrow,
 * or a bare icon. The setters only store what is to be shown and ask for a repaint, so whoever
 * owns the menu has to report its opening and closing through setOpen(). The shadow is painted
 * inside the widget's own rectangle, which is why both size hints and the painting take the same
 * margin from shadowRoom() and must stay in step.
 */
#include "drop_button.h"

#include <QPainter>
#include <cmath>

#include "app/l10n/app_localizations.h"
#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/soft_shadow.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kArrowSize = 24;
constexpr int kSide = 10;

}  // namespace

DropButton::DropButton(Look look, QWidget* parent) : QAbstractButton(parent), look_(std::move(look)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QString DropButton::hint() { return app::AppLocalizations::current().noItem(); }

void DropButton::setLook(const Look& look) {
    look_ = look;
    // Both size hints are computed from the look, so the layout has to ask for them again.
    updateGeometry();
    update();
}

void DropButton::setShown(const std::optional<QString>& label) {
    shown_ = label;
    setToolTip(widgets::plainToolTip(label.value_or(QString())));
    update();
}

void DropButton::setOpen(bool open) {
    open_ = open;
    update();
}

// Room left on each side for the shadow. An elevation of 3 gives ceil(6) + 1 = 7, so a 200 by 35
// look asks for 214 by 49; a flat or icon-only button needs none.
int DropButton::shadowRoom() const {
    return !isIconOnly() && look_.elevation > 0 ? int(std::ceil(look_.elevation * 2)) + 1 : 0;
}

QSize DropButton::sizeHint() const {
    const int room = shadowRoom();
    // An icon alone needs no more width than height.
    const int width = isIconOnly() ? look_.height : look_.width;
    return {width + 2 * room, look_.height + 2 * room};
}

QSize DropButton::minimumSizeHint() const {
    const int room = shadowRoom();
    // Two sides of 10, the arrow's 24 and 40 for the label make 84; a look narrower than that
    // keeps its own width.
    const int width = isIconOnly() ? look_.height : std::min(look_.width, kSide * 2 + kArrowSize + 40);
    return {width + 2 * room, look_.height + 2 * room};
}

void DropButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int room = shadowRoom();
    // The thin border is 0.5 wide and centred on the box's edge, so a quarter pixel of inset keeps
    // its outer half inside the widget.
    const QRectF box = QRectF(rect()).adjusted(room + 0.25, room + 0.25, -room - 0.25, -room - 0.25);
    if (room > 0) SoftShadow{QColor(0, 0, 0, 50), QPointF(0, look_.elevation), look_.elevation}.paint(painter, box, look_.radius);

    QColor fill = isIconOnly() ? QColor(Qt::transparent) : look_.backgroundColor;
    painter.setPen(QPen(hasFocus() ? kBrandColor : look_.borderColor, hasFocus() ? 1 : 0.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, look_.radius, look_.radius);
    // The translucent black goes over the fill, so hovering and pressing darken whatever
    // background the look has.
    if (underMouse() || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, isDown() ? 24 : 12));
        painter.drawRoundedRect(box, look_.radius, look_.radius);
    }

    if (isIconOnly()) {
        const int side = std::min(22, int(box.height()) - 8);
        const QRect iconRect(int(box.center().x()) - side / 2, int(box.center().y()) - side / 2, side, side);
        look_.icon.paint(&painter, iconRect);
        return;
    }

    // The arrow at the far end, the label from the start.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF arrow(rtl ? box.left() + kSide / 2.0 : box.right() - kSide / 2.0 - kArrowSize,
                       box.center().y() - kArrowSize / 2.0, kArrowSize, kArrowSize);
    paintMaterialIcon(painter, arrow, open_ ? QStringLiteral("keyboard_arrow_up") : QStringLiteral("keyboard_arrow_down"),
                      open_ ? kBrandColor : QColor(0, 0, 0, 66));
    // Only the edge facing the arrow moves, to 4 pixels short of it; the other edge keeps its 10
    // pixels.
    QRectF text = box.adjusted(kSide, 0, -kSide, 0);
    if (rtl)
        text.setLeft(arrow.right() + 4);
    else
        text.setRight(arrow.left() - 4);

    // The hint has the entries' size: a larger one read as a different control.
    QFont font = this->font();
    font.setPixelSize(int(look_.fontSize));
    painter.setPen(shown_ ? QColor(0, 0, 0, 222) : QColor(0, 0, 0, 97));
    painter.setFont(font);
    const QString shown = shown_.value_or(hint());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeading,
                     QFontMetrics(font).elidedText(shown, Qt::ElideRight, int(text.width())));
}

}  // namespace widgets
