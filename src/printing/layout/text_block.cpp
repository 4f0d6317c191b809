/*
 * Measures a text at the width it is given and hands back its height with a function that paints
 * it.
 */
#include "text_block.h"

#include "measured_text.h"

namespace printing {

TextBlock::TextBlock(QString text, TextStyle style, QString tag)
    : text_(std::move(text)), style_(std::move(style)), tag_(std::move(tag)) {}

Laid TextBlock::lay(qreal width) const {
    // Shared with the paint function, so the measured text lives as long as any copy of that
    // function.
    auto measured = std::make_shared<MeasuredText>(text_, style_, width);
    return {QSizeF(width, measured->height()),
            [measured](QPainter& painter, const QPointF& at) { measured->paint(painter, at); }, tag_};
}

qreal TextBlock::naturalWidth() const {
    return text_.isEmpty() ? 0 : MeasuredText::naturalWidth(text_, style_.font);
}

BlockPtr text(const QString& text, const TextStyle& style) { return std::make_shared<TextBlock>(text, style); }

}  // namespace printing
