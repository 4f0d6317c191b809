#pragma once

#include <QColor>
#include <QMargins>
#include <QRectF>
#include <optional>

class QPainter;

namespace widgets {

// The card of a slidable row: white, a thin grey border, rounded corners, a
// soft shadow and the row waves in the row's colour. CustomTile and the list
// delegate paint rows through it, so both lists look alike.
struct TileCard {
    QColor waveColor;
    qreal waveHeight = 0;
    qreal windowWidth = 0;  // the stronger wave follows the window, not the row
    bool focused = false;
    std::optional<QColor> border{};  // none: thin grey (the brand colour while focused)

    static constexpr qreal kRadius = 12;
    // Room kept around the card for its shadow.
    static QMargins margins() { return {6, 4, 6, 6}; }

    void paint(QPainter& painter, const QRectF& card) const;

private:
    void draw(QPainter& painter, const QRectF& card) const;
};

}  // namespace widgets
