#include "measured_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <cmath>

#include "point_device.h"

namespace printing {

namespace {

QTextOption rightToLeft(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    return option;
}

}  // namespace

MeasuredText::MeasuredText(const QString& text, const TextStyle& style, qreal width)
    : layout_(std::make_shared<QTextLayout>(text, style.font, &PointDevice::instance())),
      color_(style.color),
      width_(width) {
    layout_->setTextOption(rightToLeft(style.alignment));
    layout_->setCacheEnabled(true);
    const qreal leading = QFontMetricsF(style.font, &PointDevice::instance()).leading();
    layout_->beginLayout();
    qreal y = 0;
    for (int n = 0; style.maxLines == 0 || n < style.maxLines; ++n) {
        QTextLine line = layout_->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + leading;
        usedWidth_ = std::max(usedWidth_, std::min(line.naturalTextWidth(), width));
    }
    layout_->endLayout();
    height_ = std::max<qreal>(0, y - leading);
}

int MeasuredText::lineCount() const { return layout_->lineCount(); }

void MeasuredText::paint(QPainter& painter, const QPointF& topLeft) const {
    painter.setPen(color_);
    layout_->draw(&painter, topLeft);
}

qreal MeasuredText::naturalWidth(const QString& text, const QFont& font) {
    QTextLayout layout(text, font, &PointDevice::instance());
    layout.setTextOption(rightToLeft(Qt::AlignRight));
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1e6);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // A hair of room so that laying the text out at this width never breaks it.
    return std::ceil(widest) + 0.5;
}

}  // namespace printing
