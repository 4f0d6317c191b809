#include "code128_block.h"

#include <QFontMetricsF>
#include <memory>
#include <zint.h>

#include "common/persian_digits.h"

namespace printing {

namespace {

// The bars of the serial in zint's own units and its drawing's size; empty
// when Code 128 cannot carry the serial.
std::vector<QRectF> encode(const QString& serial, QSizeF& drawing) {
    const QByteArray latin = serial.toLatin1();
    if (serial.isEmpty() || QString::fromLatin1(latin) != serial) return {};
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol) return {};
    symbol->symbology = BARCODE_CODE128;
    symbol->show_hrt = 0;
    // The quiet zone a reader needs is part of the drawing, so it scales
    // with the bars: a short serial's wide bars still have room around them.
    symbol->whitespace_width = 10;
    symbol->input_mode = DATA_MODE;
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(latin.constData()), int(latin.size()), 0);
    if (status >= ZINT_ERROR || !symbol->vector) return {};
    drawing = QSizeF(symbol->vector->width, symbol->vector->height);
    std::vector<QRectF> bars;
    for (const zint_vector_rect* rect = symbol->vector->rectangles; rect; rect = rect->next)
        bars.emplace_back(rect->x, rect->y, rect->width, rect->height);
    return bars;
}

}  // namespace

Code128Block::Code128Block(const QString& serial, QColor bars, QSizeF box, QFont textFont)
    : text_(common::toAsciiDigits(serial)), color_(bars), box_(box), font_(std::move(textFont)) {
    // A long serial is written smaller rather than cut at the box's edges.
    const qreal textWidth = QFontMetricsF(font_).horizontalAdvance(text_);
    if (textWidth > box_.width()) font_.setPointSizeF(font_.pointSizeF() * box_.width() / textWidth);
    QSizeF drawing;
    const std::vector<QRectF> units = encode(text_, drawing);
    if (units.empty() || drawing.isEmpty()) return;
    const qreal textHeight = QFontMetricsF(font_).height();
    const qreal sx = box_.width() / drawing.width();
    const qreal sy = std::max<qreal>(0, box_.height() - textHeight) / drawing.height();
    for (const QRectF& unit : units)
        bars_.emplace_back(unit.x() * sx, unit.y() * sy, unit.width() * sx, unit.height() * sy);
}

Laid Code128Block::lay(qreal) const {
    return {box_,
            [bars = bars_, text = text_, color = color_, box = box_, font = font_](QPainter& painter, const QPointF& at) {
                const qreal textHeight = QFontMetricsF(font).height();
                const qreal barsHeight = bars.empty() ? 0 : box.height() - textHeight;
                painter.save();
                for (const QRectF& bar : bars) painter.fillRect(bar.translated(at), color);
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QRectF(at.x(), at.y() + barsHeight, box.width(), textHeight), Qt::AlignCenter, text);
                painter.restore();
            },
            {}};
}

}  // namespace printing
