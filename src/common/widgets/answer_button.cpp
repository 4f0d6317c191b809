/*
 * Draws a push button entirely by itself: a tinted rounded box, then icon and label as one centred
 * row. QPushButton still supplies the text, icon, focus and pressed state, which paintEvent reads
 * afresh each time. sizeHint and paintEvent share the same measures, so a change to the gap or
 * icon size reaches both.
 */
#include "answer_button.h"

#include <QPainter>
#include <QPainterPath>

namespace widgets {

namespace {

constexpr int kHeight = 42;
constexpr int kIconSide = 20;
constexpr int kGap = 6;
constexpr int kPadding = 18;
constexpr qreal kRadius = 14;

// Sets the alpha outright, whatever alpha the colour had before.
QColor tint(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

}  // namespace

AnswerButton::AnswerButton(const QString& label, const QIcon& icon, const QColor& color, const QColor& textColor,
                           QWidget* parent)
    : QPushButton(icon, label, parent), color_(color), textColor_(textColor) {
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; the tint in paintEvent depends on that.
    setAttribute(Qt::WA_Hover);
    // Enter answers with the focused button, as in a native dialog.
    setAutoDefault(true);
    setIconSize(QSize(kIconSide, kIconSide));
    // Set on the widget itself, so fontMetrics measures the label in the same weight it is drawn
    // in.
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    setFont(bold);
}

QSize AnswerButton::sizeHint() const {
    // A label 60 wide asks for 2 * 18 + 60 + 6 + 20 = 122 by 42.
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return {2 * kPadding + textWidth + kGap + kIconSide, kHeight};
}

void AnswerButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed is tested first, since the pointer is usually over the button at that moment too.
    const qreal alpha = isDown() ? 0.28 : underMouse() ? 0.18 : 0.10;
    // The focus ring's pen is 2 wide and centred on the outline, so an inset of 1 keeps its outer
    // half inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(hasFocus() ? QPen(tint(color_, 0.55), 2) : Qt::NoPen);
    painter.setBrush(tint(color_, alpha));
    painter.drawRoundedRect(box, kRadius, kRadius);

    // Label on the right, icon on its left: the row reads right to left.
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int rowWidth = textWidth + kGap + kIconSide;
    // At the hinted width of 122 a row of 86 starts at 18, the padding; a wider button shares the
    // extra space between both sides.
    const int left = (width() - rowWidth) / 2;
    const QRect iconRect(left, (height() - kIconSide) / 2, kIconSide, kIconSide);
    icon().paint(&painter, iconRect);
    // Replaces the ring's pen, or the absent one, with which the label would take the ring's
    // colour or not appear.
    painter.setPen(textColor_);
    painter.drawText(QRect(left + kIconSide + kGap, 0, textWidth, height()), Qt::AlignCenter, text());
}

}  // namespace widgets
