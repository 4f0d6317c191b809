#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

#include "common/widgets/blur.h"
#include "common/widgets/cached_look.h"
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

// Room around the shadow for its offset to move it into.
constexpr int kRoom = 8;

// The shadow painted under a card whose top left corner is `kRoom` in from
// the shadow's own padding.
QImage painted(const widgets::SoftShadow& shadow, QSize size, qreal radius) {
    const int pad = shadow.padding();
    QImage image(size + QSize(2 * (pad + kRoom), 2 * (pad + kRoom)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    shadow.paint(p, QRectF(QPointF(pad + kRoom, pad + kRoom), QSizeF(size)), radius);
    p.end();
    return image;
}

// The whole blur where the card's shadow belongs: moved from under the card
// by the offset.
QImage placed(const QImage& whole, QPointF offset) {
    QImage image(whole.size() + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(QPointF(kRoom, kRoom) + offset, whole);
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
    // A look is drawn once and kept until a page is left, when the kept
    // looks are dropped and drawn again at the next paint; other pictures
    // of the cache, such as a ware's photo, stay.
    void droppedLooksAreDrawnAgainAndOtherPicturesStay() {
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        int drawn = 0;
        const auto paint = [&] {
            QPainter p(&image);
            widgets::paintCachedLook(p, QRectF(10, 10, 100, 60), 4, QStringLiteral("test card"),
                                     [&](QPainter& onto, const QRectF& at) {
                                         ++drawn;
                                         onto.fillRect(at, Qt::red);
                                     });
        };
        QPixmap photo(8, 8);
        photo.fill(Qt::blue);
        QVERIFY(QPixmapCache::insert(QStringLiteral("test photo"), photo));
        paint();
        paint();
        QCOMPARE(drawn, 1);
        widgets::dropCachedLooks();
        paint();
        QCOMPARE(drawn, 2);
        QPixmap kept;
        QVERIFY(QPixmapCache::find(QStringLiteral("test photo"), &kept));
    }

    // However tall a row or card grows, its shadow is the one blurred at its
    // own size, though it is made of one blurred shape per look, and it lies
    // where its offset puts it (below the card for the usual downward one).
    void everySizeLooksAsIfBlurredWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("sigma");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QPointF>("offset");
        const QColor faint(0, 0, 0, 30);
        const QColor slate(16, 24, 40, 60);
        QTest::newRow("list card") << QSize(420, 72) << 12.0 << 4.0 << faint << QPointF(0, 2);
        QTest::newRow("tall figure card") << QSize(300, 610) << 16.0 << 3.0 << slate << QPointF(0, 6);
        QTest::newRow("square corners") << QSize(800, 64) << 0.0 << 3.0 << slate << QPointF(3, 2);
        QTest::newRow("just above the smallest nine") << QSize(57, 57) << 12.0 << 4.0 << faint << QPointF(-2, 4);
        QTest::newRow("too small for nine") << QSize(40, 300) << 12.0 << 4.0 << faint << QPointF(0, 2);
        QTest::newRow("wide blur, no offset") << QSize(500, 200) << 20.0 << 8.0 << QColor(0, 0, 0, 40) << QPointF();
    }
    void everySizeLooksAsIfBlurredWhole() {
        QFETCH(QSize, size);
        QFETCH(qreal, radius);
        QFETCH(qreal, sigma);
        QFETCH(QColor, color);
        QFETCH(QPointF, offset);
        const widgets::SoftShadow shadow{.color = color, .offset = offset, .sigma = sigma};
        const QImage whole = placed(blurredWhole(shadow, size, radius), offset);
        const QImage nine = painted(shadow, size, radius);
        QCOMPARE(nine.size(), whole.size());
        QVERIFY2(largestDifference(nine, whole) <= 2, qPrintable(QString::number(largestDifference(nine, whole))));
    }
};

TARVO_QTEST(SoftShadowTest)
#include "soft_shadow_test.moc"
