#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <vector>

#include "printing/layout/block.h"

namespace printing {

// A Code 128 barcode of a serial with the serial written under its bars.
// Persian digits are read as ASCII digits; a serial Code 128 cannot carry
// (Persian letters) is written without bars. Every bar is a whole number of
// a label printer's dots (203 per inch) wide, at least two, and starts on a
// dot, so a printer draws the bars it was given; the bars fill the box, and a
// serial too long for that takes the room up to `maxWidth`. One too long for
// that room too is drawn across it, finer than such a printer can print.
class Code128Block final : public Block {
public:
    // How a serial came out.
    enum class Outcome { bars, notEncodable, tooLong };

    Code128Block(const QString& serial, QColor bars, QSizeF box, qreal maxWidth, QFont textFont);

    Laid lay(qreal width) const override;
    qreal naturalWidth() const override { return box_.width(); }

    Outcome outcome() const { return outcome_; }

private:
    QString text_;
    QColor color_;
    QSizeF box_;
    QFont font_;
    Outcome outcome_ = Outcome::notEncodable;
    qreal barsWidth_ = 0;
    std::vector<QRectF> bars_;  // from the bars' left edge, left to right
};

}  // namespace printing
