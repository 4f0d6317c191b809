#include "code128_block.h"

#include <QFontMetricsF>
#include <cmath>
#include <memory>
#include <zint.h>

#include "common/persian_digits.h"

namespace printing {

namespace {

// One dot of a label printer, in points, and the fewest dots a bar of one
// module needs for a reader to tell it from its neighbours.
constexpr qreal kPrinterDot = 72.0 / 203;
constexpr int kReadableDots = 2;

// The bars of the serial in zint's own units, its drawing's size and the
// width of its narrowest bar (one module); empty when Code 128 cannot carry
// the serial.
std::vector<QRectF> encode(const QString& serial, QSizeF& drawing, qreal& module) {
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
    module = drawing.width();
    for (const zint_vector_rect* rect = symbol->vector->rectangles; rect; rect = rect->next) {
        bars.emplace_back(rect->x, rect->y, rect->width, rect->height);
        module = std::min<qreal>(module, rect->width);
    }
    return bars;
}

}  // namespace

Code128Block::Code128Block(const QString& serial, QColor bars, QSizeF box, qreal maxWidth, QFont textFont)
    : text_(common::toAsciiDigits(serial)), color_(bars), box_(box), font_(std::move(textFont)) {
    QSizeF drawing;
    qreal module = 0;
    const std::vector<QRectF> units = encode(text_, drawing, module);
    if (!units.empty() && !drawing.isEmpty() && module > 0) {
        const qreal modules = drawing.width() / module;
        // Whole dots a module: as many as the box holds, or as the label's
        // room holds when the box is too narrow for a readable serial.
        const auto dotsIn = [&](qreal width) { return int(std::floor(width / (modules * kPrinterDot))); };
        int dots = dotsIn(box_.width());
        if (dots < kReadableDots) dots = dotsIn(maxWidth);
        outcome_ = dots >= kReadableDots ? Outcome::bars : Outcome::tooLong;
        // A serial too long for that takes the label's whole room: a finer printer may still print it readably.
        const qreal sx = outcome_ == Outcome::bars ? dots * kPrinterDot / module : maxWidth / drawing.width();
        barsWidth_ = drawing.width() * sx;
        box_.setWidth(std::max(box_.width(), barsWidth_));
        const qreal textHeight = QFontMetricsF(font_).height();
        const qreal sy = std::max<qreal>(0, box_.height() - textHeight) / drawing.height();
        for (const QRectF& unit : units)
            bars_.emplace_back(unit.x() * sx, unit.y() * sy, unit.width() * sx, unit.height() * sy);
    }
    // A long serial is written smaller rather than cut at the box's edges.
    const qreal textWidth = QFontMetricsF(font_).horizontalAdvance(text_);
    if (textWidth > box_.width()) font_.setPointSizeF(font_.pointSizeF() * box_.width() / textWidth);
}

Laid Code128Block::lay(qreal) const {
    return {box_,
            [bars = bars_, barsWidth = barsWidth_, text = text_, color = color_, box = box_, font = font_](
                QPainter& painter, const QPointF& at) {
                const qreal textHeight = QFontMetricsF(font).height();
                const qreal barsHeight = bars.empty() ? 0 : box.height() - textHeight;
                // Centred, and starting on a printer's dot of the page.
                const qreal left = std::round((at.x() + (box.width() - barsWidth) / 2) / kPrinterDot) * kPrinterDot;
                painter.save();
                for (const QRectF& bar : bars) painter.fillRect(bar.translated(left, at.y()), color);
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QRectF(at.x(), at.y() + barsHeight, box.width(), textHeight), Qt::AlignCenter, text);
                painter.restore();
            },
            {}};
}

}  // namespace printing
