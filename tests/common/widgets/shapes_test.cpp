#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "common/shape/bar_waves.h"
#include "common/shape/modern_shapes_painter.h"
#include "common/shape/row_waves.h"
#include "common/widgets/blur.h"

using namespace widgets;

namespace {

struct Probe {
    QPointF point;
    bool inside;
};

void expectShape(const QPainterPath& path, std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes)
        EXPECT_EQ(path.contains(probe.point), probe.inside) << "at " << probe.point.x() << ", " << probe.point.y();
}

QImage paintedModernShapes(const QColor& color) {
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ModernShapesPainter(color).paint(painter, image.rect());
    return image;
}

}  // namespace

// A row 300 wide with the height 60: the patch stands 12 high at the right
// edge and meets the bottom edge 90 from the left.
TEST(RowWave, StandsOnTheBottomRightCorner) {
    expectShape(rowWavePath({300, 60}), {
                                            {{299.5, 48.5}, true},
                                            {{299.5, 47.5}, false},
                                            {{91, 59.8}, true},
                                            {{89, 59.8}, false},
                                            {{10, 59.8}, false},
                                        });
}

// A bar area of 200 × 50: the top of the wave at (100, 0), its foot at (40, 50).
TEST(BarWave, HugsTheLeftEdge) {
    expectShape(barWavePath({200, 50}), {
                                            {{99, 0.5}, true},
                                            {{101, 0.5}, false},
                                            {{39.5, 49.5}, true},
                                            {{41.5, 49.5}, false},
                                            {{0.2, 1}, false},  // the rounded top left corner
                                            {{2, 25}, true},
                                        });
}

TEST(ModernShapes, OnlyTheStrokesFollowTheColour) {
    const QImage red = paintedModernShapes(Qt::red);
    const QImage blue = paintedModernShapes(Qt::blue);
    const QPoint onTopStroke(80, 12);       // halfway along the upper stroke
    const QPoint inTopLeftBlob(10, 10);      // purple blob, away from the strokes
    const QPoint inBottomRightBlob(190, 90); // indigo blob
    EXPECT_NE(red.pixel(onTopStroke), blue.pixel(onTopStroke));
    EXPECT_EQ(red.pixel(inTopLeftBlob), blue.pixel(inTopLeftBlob));
    EXPECT_NE(qAlpha(red.pixel(inTopLeftBlob)), 0);
    EXPECT_EQ(red.pixel(inBottomRightBlob), blue.pixel(inBottomRightBlob));
    EXPECT_NE(qAlpha(red.pixel(inBottomRightBlob)), 0);
}

// Clamped edges: a plain picture stays plain to its borders, whatever the
// reduction a wide blur works at.
TEST(GaussianBlur, KeepsAPlainPicturePlainToItsEdges) {
    for (qreal sigma : {1.0, 5.0, 10.0}) {
        QImage plain(123, 77, QImage::Format_ARGB32_Premultiplied);
        plain.setDevicePixelRatio(2);
        plain.fill(QColor(0x37, 0x62, 0x81));
        const QImage result = gaussianBlur(plain, sigma);
        ASSERT_EQ(result.size(), plain.size());
        EXPECT_EQ(result.devicePixelRatio(), 2);
        for (const QPoint p : {QPoint(0, 0), QPoint(122, 76), QPoint(61, 38), QPoint(0, 76)})
            EXPECT_EQ(result.pixel(p), plain.pixel(p)) << "sigma " << sigma << " at " << p.x() << ", " << p.y();
    }
}

TEST(GaussianBlur, SoftensAnEdgeEvenly) {
    QImage step(200, 20, QImage::Format_ARGB32_Premultiplied);
    step.fill(Qt::black);
    QPainter(&step).fillRect(100, 0, 100, 20, Qt::white);
    const QImage result = gaussianBlur(step, 10);
    int previous = -1;
    for (int x = 0; x < 200; ++x) {
        const int level = qRed(result.pixel(x, 10));
        EXPECT_GE(level, previous) << "at " << x;
        previous = level;
    }
    EXPECT_NEAR(qRed(result.pixel(100, 10)), 128, 30);
    EXPECT_LT(qRed(result.pixel(75, 10)), 40);
    EXPECT_GT(qRed(result.pixel(125, 10)), 215);
}
