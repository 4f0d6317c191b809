#pragma once

#include <QBrush>
#include <QMarginsF>
#include <QPen>

#include "block.h"

namespace printing {

// The frame around a box's content.
struct BoxStyle {
    QMarginsF padding = {};  // inside the border
    QMarginsF margin = {};   // free room outside the border
    QBrush background = Qt::NoBrush;  // a gradient in object mode spans the box
    QPen border = Qt::NoPen;
    qreal radius = 0;
    qreal minHeight = 0;     // of the bordered box
};

// One block inside a frame: padding, border, rounded corners, background.
class BoxBlock final : public Block {
public:
    BoxBlock(BlockPtr child, BoxStyle style, QString tag = {});

    Laid lay(qreal width) const override;
    qreal naturalWidth() const override;

private:
    BlockPtr child_;
    BoxStyle style_;
    QString tag_;
};

BlockPtr box(BlockPtr child, const BoxStyle& style, const QString& tag = {});

}  // namespace printing
