/*
 * Measures and paints a text through TextBlock: block builds one for a given width at the size
 * pixelSizeFor picks, and the height, the cut test and the painting all go through it, so they
 * agree with each other. No layout is kept between calls; the tooltip is, so refreshTip has to run
 * whenever the text or the width changes.
 */
#include "c_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "blur.h"
#include "plain_label.h"

namespace widgets {

CText::CText(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString CText::shownText() const {
    if (params_.localizedText) return *params_.localizedText;
    return params_.text.value_or(QString());
}

void CText::setText(const QString& text) {
    // A page that sets its texts on every change repaints only those that changed.
    if (params_.text == text && !params_.localizedText) return;
    params_.text = text;
    // The localised text would win over the new one, so it is cleared.
    params_.localizedText.reset();
    updateGeometry();
    refreshTip();
    update();
}

// Only an ellipsis says that more is written: the tooltip shows it.
void CText::refreshTip() {
    // An empty tip removes the one left from a time when the text was cut.
    if (params_.overflow == TextOverflow::ellipsis) setToolTip(widgets::plainToolTip(isCut() ? shownText() : QString()));
}

void CText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refreshTip();
}

TextBlock::Style CText::style(int pixelSize) const {
    TextBlock::Style style;
    style.font = font();
    style.font.setPixelSize(pixelSize);
    style.font.setWeight(params_.weight);
    style.maxLines = params_.maxLines;
    style.direction = params_.direction.value_or(layoutDirection());
    style.alignment = params_.alignment;
    style.overflow = params_.overflow;
    return style;
}

int CText::pixelSizeFor(qreal width) const {
    // Without a smallest size below the normal one there is nothing to search for.
    if (!params_.minSize || *params_.minSize >= params_.size) return params_.size;
    return fittingPixelSize(shownText(), style(params_.size), width, params_.size, *params_.minSize);
}

TextBlock CText::block(qreal width) const { return TextBlock(shownText(), style(pixelSizeFor(width)), width); }

int CText::shownPixelSize() const { return pixelSizeFor(width()); }

bool CText::isCut() const { return block(width()).isCut(); }

QSize CText::sizeHint() const {
    // Measured at the full size, never a shrunken one, with the widest paragraph deciding.
    const QFontMetricsF metrics(style(params_.size).font);
    qreal widest = 0;
    for (const QString& paragraph : shownText().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(paragraph));
    // Rounded up with one pixel to spare: a paragraph 80.2 wide asks for 82.
    const int width = static_cast<int>(std::ceil(widest)) + 1;
    return {width, heightForWidth(width)};
}

QSize CText::minimumSizeHint() const { return {0, heightForWidth(1)}; }

int CText::heightForWidth(int width) const { return static_cast<int>(std::ceil(block(width).height())); }

void CText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const TextBlock text = block(width());
    // Centres the text in spare height; a text taller than the widget starts at 0, so its first
    // lines stay in view.
    const qreal top = std::max<qreal>(0, (height() - text.height()) / 2);
    if (params_.shadow) {
        const TextShadow& shadow = *params_.shadow;
        if (shadow.blurRadius <= 0) {
            text.draw(painter, QPointF(0, top) + shadow.offset, shadow.color);
        } else {
            // A blur radius of 2 gives a sigma of about 1.65 and a pad of 5. The layer is larger
            // than the widget by the pad on every side, so the blur has room to fade out before
            // the layer's edge.
            const qreal sigma = shadow.blurRadius * 0.57735 + 0.5;
            const int pad = static_cast<int>(std::ceil(3 * sigma));
            QImage layer(size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            {
                // This painter ends with its block, before gaussianBlur reads the layer.
                QPainter p(&layer);
                text.draw(p, QPointF(pad, top + pad), shadow.color);
            }
            // Taking the pad off again brings the shadow back under the text, moved only by its
            // offset.
            painter.drawImage(shadow.offset - QPointF(pad, pad), gaussianBlur(layer, sigma));
        }
    }
    text.draw(painter, QPointF(0, top), params_.color);
}

void CText::changeEvent(QEvent* event) {
    // Both the font and the direction enter style, so the size hints may no longer hold.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) updateGeometry();
    QWidget::changeEvent(event);
}

}  // namespace widgets
