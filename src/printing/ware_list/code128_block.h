#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <vector>

#include "printing/layout/block.h"

namespace printing {

// A Code 128 barcode of a serial with the serial written under its bars, in
// a box of fixed size. Persian digits are read as ASCII digits; a serial
// Code 128 cannot carry (Persian letters) is written without bars.
class Code128Block final : public Block {
public:
    Code128Block(const QString& serial, QColor bars, QSizeF box, QFont textFont);

    Laid lay(qreal width) const override;
    qreal naturalWidth() const override { return box_.width(); }

    bool hasBars() const { return !bars_.empty(); }

private:
    QString text_;
    QColor color_;
    QSizeF box_;
    QFont font_;
    std::vector<QRectF> bars_;  // in the box, left to right
};

}  // namespace printing
