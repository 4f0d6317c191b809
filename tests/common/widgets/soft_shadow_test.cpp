#include <QPainter>
#include <QtTest>

#include "common/widgets/blur.h"
#include "common/widgets/soft_shadow.h"
#include "support/qt_test_main.h"

namespace {

// The shadow blurred whole at its own size, as each size once was.
QImage blurredWhole(const widgets::SoftShadow& shadow, QSize size, qreal radius) {
    const int pad = shadow.padding();
    QImage shape(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter p(&shape);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow.color);
    p.drawRoundedRect(QRectF(pad, pad, size.width(), size.height()), radius, radius);
    p.end();
    return widgets::gaussianBlur(shape, shadow.sigma).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage painted(const widgets::SoftShadow& shadow, QSize size, qreal radius) {
    const int pad = shadow.padding();
    QImage image(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    shadow.paint(p, QRectF(QPointF(pad, pad), QSizeF(size)), radius);
    p.end();
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                             std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

}  // namespace

class SoftShadowTest : public QObject {
    Q_OBJECT
private slots:
    // However tall a row or card grows, its shadow is the one blurred at its
    // own size, though it is made of one blurred shape per look.
    void everySizeLooksAsIfBlurredWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("sigma");
        QTest::addColumn<QColor>("color");
        QTest::newRow("list card") << QSize(420, 72) << 12.0 << 4.0 << QColor(0, 0, 0, 30);
        QTest::newRow("tall figure card") << QSize(300, 610) << 16.0 << 3.0 << QColor(16, 24, 40, 60);
        QTest::newRow("square corners") << QSize(800, 64) << 0.0 << 3.0 << QColor(16, 24, 40, 60);
        QTest::newRow("just above the smallest nine") << QSize(57, 57) << 12.0 << 4.0 << QColor(0, 0, 0, 30);
        QTest::newRow("too small for nine") << QSize(40, 300) << 12.0 << 4.0 << QColor(0, 0, 0, 30);
        QTest::newRow("wide blur") << QSize(500, 200) << 20.0 << 8.0 << QColor(0, 0, 0, 40);
    }
    void everySizeLooksAsIfBlurredWhole() {
        QFETCH(QSize, size);
        QFETCH(qreal, radius);
        QFETCH(qreal, sigma);
        QFETCH(QColor, color);
        const widgets::SoftShadow shadow{.color = color, .offset = {0, 0}, .sigma = sigma};
        const QImage whole = blurredWhole(shadow, size, radius);
        const QImage nine = painted(shadow, size, radius);
        QCOMPARE(nine.size(), whole.size());
        QVERIFY2(largestDifference(nine, whole) <= 2, qPrintable(QString::number(largestDifference(nine, whole))));
    }
};

TARVO_QTEST(SoftShadowTest)
#include "soft_shadow_test.moc"
