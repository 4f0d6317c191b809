#pragma once

#include <QMarginsF>
#include <QSizeF>

namespace printing {

constexpr qreal kPointsPerMm = 72.0 / 25.4;

// A page size in points and its margins. A height of 0 makes a roll page:
// one page exactly as tall as its content.
struct PageFormat {
    QSizeF size;
    QMarginsF margins;

    bool isRoll() const { return size.height() <= 0; }
    qreal contentWidth() const { return size.width() - margins.left() - margins.right(); }

    static PageFormat roll(qreal widthMm, const QMarginsF& margins) { return {{widthMm * kPointsPerMm, 0}, margins}; }
    static PageFormat sheet(qreal widthMm, qreal heightMm, const QMarginsF& margins) {
        return {{widthMm * kPointsPerMm, heightMm * kPointsPerMm}, margins};
    }
};

}  // namespace printing
