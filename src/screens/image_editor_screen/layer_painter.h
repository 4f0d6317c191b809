#pragma once

#include <QFont>
#include <QRectF>

#include "edit_operation.h"

class QPainter;

namespace image_editor {

// The drawings, texts and stickers, drawn by the painter in picture
// coordinates: the same code draws them live on the canvas and into the
// picture that is saved.
void paintStroke(QPainter& painter, const Stroke& stroke);
void paintText(QPainter& painter, const TextLayer& text);
void paintSticker(QPainter& painter, const Sticker& sticker);

// The face of the text layers at the given size.
QFont textFont(qreal pixelSize);
// Where a text or a sticker lies, in picture coordinates.
QRectF textBounds(const TextLayer& text);
QRectF stickerBounds(const Sticker& sticker);

// Draws the operation when it is a drawing, a text or a sticker; false for
// the operations that change the whole picture.
bool paintLayer(QPainter& painter, const Operation& operation);

}  // namespace image_editor
