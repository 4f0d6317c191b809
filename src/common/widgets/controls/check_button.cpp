/*
 * Paints a chip that shows a value and, when on, a tick before its label. A click hands the
 * opposite value to the callback and changes nothing itself; the look moves on when setValue() is
 * called. sizeHint() and paintEvent() share the same spacing and have to be changed together.
 */
#include "check_button.h"

#include <QPainter>

#include "button_face.h"
#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "control_colors.h"

namespace widgets {

namespace {

constexpr int kChipHeight = 26;
constexpr int kLabelPadding = 5;
constexpr int kCheckSide = 14;
constexpr qreal kRadius = 5;

}  // namespace

CheckButton::CheckButton(Params params, QWidget* parent) : QAbstractButton(parent), params_(std::move(params)) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setText(params_.label);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (params_.onChanged) params_.onChanged(!params_.value);
    });
}

void CheckButton::setValue(bool value) {
    // An unchanged value costs neither a new layout nor a repaint.
    if (value == params_.value) return;
    params_.value = value;
    updateGeometry();  // the tick takes room beside the label
    update();
}

void CheckButton::setLabel(const QString& label) {
    params_.label = label;
    setText(label);
    updateGeometry();
    update();
}

// Built from the widget's present font, so the family still follows the application, and used for
// both measuring and painting.
QFont CheckButton::labelFont() const {
    QFont f = font();
    f.setPixelSize(10);
    return f;
}

// A label 40 wide needs 40 + 10 + 8 = 58 when off and 18 more, 76, when on. The default padding
// makes the height 26 + 10 = 36.
QSize CheckButton::sizeHint() const {
    const int text = QFontMetrics(labelFont()).horizontalAdvance(params_.label);
    const int check = params_.value ? kCheckSide + 4 : 0;
    const QMargins& p = params_.padding;
    return {text + check + 2 * kLabelPadding + 8 + p.left() + p.right(), kChipHeight + p.top() + p.bottom()};
}

void CheckButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The padding lies outside the chip but inside the widget, so clicks there count too. The half
    // pixel keeps the outline sharp.
    const QRectF chip = QRectF(rect().marginsRemoved(params_.padding)).adjusted(0.5, 0.5, -0.5, -0.5);
    // Lightens the brand fill when on and darkens the pale one when off.
    const QColor hoverTint = params_.value ? QColor(255, 255, 255, 30) : QColor(0, 0, 0, 12);
    ButtonFace{.fill = params_.value ? kBrandColor : QColor(255, 255, 255, 138),
               .tint = underMouse() || isDown() ? hoverTint : QColor(Qt::transparent),
               .border = params_.value ? kTealAccent : QColor(Qt::gray),
               .borderWidth = hasFocus() ? 1.2 : 0.2,
               .radius = kRadius}
        .paint(painter, chip);

    // The tick leads the label in reading order.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // 4 + 5 on each side, the 18 that sizeHint() adds to the text.
    QRectF content = chip.adjusted(4 + kLabelPadding, 0, -4 - kLabelPadding, 0);
    if (params_.value) {
        const qreal x = rtl ? content.right() - kCheckSide : content.left();
        paintMaterialIcon(painter, QRectF(x, chip.center().y() - kCheckSide / 2.0, kCheckSide, kCheckSide),
                          QStringLiteral("check"), Qt::white);
        // Takes the tick and its gap, 14 + 4, off the side where reading starts, so the label
        // centres in the rest.
        content = rtl ? content.adjusted(0, 0, -kCheckSide - 4, 0) : content.adjusted(kCheckSide + 4, 0, 0, 0);
    }
    painter.setFont(labelFont());
    painter.setPen(params_.value ? QColor(Qt::white) : kBlack54);
    painter.drawText(content, Qt::AlignCenter, params_.label);
}

}  // namespace widgets
