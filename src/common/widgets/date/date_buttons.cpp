/*
 * Paints three kinds of button on top of QAbstractButton, which supplies the clicks and the
 * pressed state. The constructors share one setup for cursor, hover, focus and font, and each
 * paint method uses one helper for the tint and focus ring before drawing its icon. Where there is
 * a text, the size hint adds up the same icon, gap and text widths that painting lays out, so a
 * change to one needs the other.
 */
#include "date_buttons.h"

#include <QPainter>

#include "app/l10n/language_switch.h"
#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "date_card.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr qreal kPressRadius = 10;
constexpr int kButtonHeight = 44;
constexpr int kStepPad = 10;
constexpr int kStepIcon = 20;
constexpr int kStepGap = 6;
constexpr int kTextPad = 12;
constexpr int kTextGap = 8;

// The hover attribute makes Qt repaint as the pointer enters or leaves, without which the tint
// would lag behind. The font set here is also the one the size hints measure.
void prepare(QAbstractButton& button, int pixelSize, QFont::Weight weight) {
    button.setCursor(Qt::PointingHandCursor);
    button.setAttribute(Qt::WA_Hover);
    button.setFocusPolicy(Qt::StrongFocus);
    QFont font = button.font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    button.setFont(font);
}

// The tint behind a button under the pointer or pressed, and the focus ring.
void paintPress(QPainter& painter, const QAbstractButton& button, const QRectF& shape, qreal radius) {
    // Disabled wins over pressed, and pressed over hovered. With focus alone the alpha is 0, so
    // only the ring shows.
    const qreal alpha = !button.isEnabled() ? 0.0 : button.isDown() ? 0.16 : button.underMouse() ? 0.08 : 0.0;
    painter.setPen(button.hasFocus() ? QPen(date_card::brandTint(0.5), 1.5) : Qt::NoPen);
    painter.setBrush(date_card::brandTint(alpha));
    if (alpha > 0 || button.hasFocus()) painter.drawRoundedRect(shape, radius, radius);
}

}  // namespace

DateStepButton::DateStepButton(const QString& caption, Side side, QWidget* parent)
    : QAbstractButton(parent), side_(side) {
    setText(caption);
    setAccessibleName(caption);
    prepare(*this, 12, QFont::Normal);
}

QSize DateStepButton::sizeHint() const {
    // A caption 30 wide gives 10 + 20 + 6 + 30 + 10 = 76.
    return {kStepPad + kStepIcon + kStepGap + fontMetrics().horizontalAdvance(text()) + kStepPad, kButtonHeight};
}

void DateStepButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPress(painter, *this, QRectF(rect()).adjusted(1, 1, -1, -1), kPressRadius);
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const bool iconRight = side_ == Side::right;
    const QRect icon(iconRight ? width() - kStepPad - kStepIcon : kStepPad, (height() - kStepIcon) / 2, kStepIcon,
                     kStepIcon);
    // At a width of 76 with a caption 30 wide, a right-hand icon starts at 46 and the caption at
    // 10; a left-hand icon starts at 10 and the caption at 36. The + 1 is there because
    // QRect::right() is the last pixel inside, here 29.
    const QRect caption(iconRight ? icon.left() - kStepGap - textWidth : icon.right() + 1 + kStepGap, 0, textWidth,
                        height());
    paintMaterialIcon(painter, icon, iconRight ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"),
                      kBrandColor);
    painter.setPen(date_card::kMuted);
    painter.drawText(caption, Qt::AlignCenter, text());
}

DateTextButton::DateTextButton(Look look, QWidget* parent) : QAbstractButton(parent), look_(std::move(look)) {
    // Reads the member, since the parameter has already been moved from.
    prepare(*this, look_.pixelSize, look_.weight);
}

QSize DateTextButton::sizeHint() const {
    const int icon = look_.pixelSize + 3;
    const int height = look_.outlined ? fontMetrics().height() + 14 : kButtonHeight;
    return {kTextPad + icon + kTextGap + fontMetrics().horizontalAdvance(text()) + kTextPad, height};
}

void DateTextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = look_.outlined ? shape.height() / 2 : kPressRadius;
    // The white chip goes down first; painted after the tint, it would cover it.
    if (look_.outlined) {
        painter.setPen(QPen(date_card::brandTint(0.35), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(shape, radius, radius);
    }
    paintPress(painter, *this, shape, radius);
    const int iconSide = look_.pixelSize + 3;
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int rowWidth = iconSide + kTextGap + textWidth;
    // Centres icon, gap and text as one row and works back from its right edge. With 15 pixel type
    // and a text 80 wide, the row is 18 + 8 + 80 = 106; in a button 130 wide it ends at 118, so
    // the icon starts at 100 and the text at 12.
    const int right = (width() + rowWidth) / 2;
    const QRect icon(right - iconSide, (height() - iconSide) / 2, iconSide, iconSide);
    paintMaterialIcon(painter, icon, look_.icon, date_card::brandTint(0.85));
    painter.setPen(look_.outlined ? kBrandColor : date_card::kInk);
    // The text reads in the interface language's direction, "06 Shahrivar
    // 1402" as "۰۶ شهریور ۱۴۰۲", though the slider lays its row out right to left.
    painter.setLayoutDirection(app::LanguageSwitch::direction());
    painter.drawText(QRect(right - rowWidth, 0, textWidth, height()), Qt::AlignCenter, text());
}

DateIconButton::DateIconButton(const QString& icon, const QString& name, QWidget* parent)
    : QAbstractButton(parent), icon_(icon) {
    prepare(*this, 12, QFont::Normal);
    setToolTip(widgets::plainToolTip(name));
    setAccessibleName(name);
    setFixedSize(sizeHint());
}

void DateIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The inset leaves 32 by 32 of the fixed 34, so a radius of half the height makes a circle.
    paintPress(painter, *this, shape, shape.height() / 2);
    QRectF icon(0, 0, 24, 24);
    icon.moveCenter(shape.center());
    QColor color = kBrandColor;
    if (!isEnabled()) color.setAlphaF(0.3f);
    paintMaterialIcon(painter, icon, icon_, color);
}

}  // namespace widgets
