#include <gtest/gtest.h>

#include <QImage>

#include "printing/layout/embedded_jpegs.h"

using namespace printing;

namespace {

// A stand-in's pixels as a PDF holds them: red, green and blue bytes.
QByteArray standInRgb(const QImage& standIn) {
    QByteArray rgb;
    for (int x = 0; x < standIn.width(); ++x) {
        const QRgb pixel = standIn.pixel(x, 0);
        rgb += char(qRed(pixel));
        rgb += char(qGreen(pixel));
        rgb += char(qBlue(pixel));
    }
    return rgb;
}

}  // namespace

// Each picture's bytes come back whole through its stand-in, whether they were
// held, kept in the temporary file, or some of each.
TEST(EmbeddedJpegs, EachStandInGivesBackItsPicturesBytes) {
    const QByteArray files[] = {QByteArray(100, 'a'), QByteArray(120, 'b'), QByteArray(90, 'c')};
    for (const qint64 mostHeld : {EmbeddedJpegs::kMostHeldBytes, qint64(0), qint64(150)}) {
        EmbeddedJpegs jpegs(mostHeld);
        std::vector<QImage> standIns;
        for (qint64 key = 0; key < 3; ++key)
            standIns.push_back(jpegs.standIn(key - 10, QSize(30 + int(key), 20), files[key]));
        // The same picture again draws the same stand-in, so the file holds it once.
        EXPECT_EQ(jpegs.standIn(-10, QSize(30, 20), files[0]), standIns[0]) << mostHeld;
        for (size_t i = 0; i < standIns.size(); ++i) {
            const std::optional<EmbeddedJpegs::Jpeg> named = jpegs.named(standInRgb(standIns[i]));
            ASSERT_TRUE(named) << mostHeld << " " << i;
            EXPECT_EQ(named->pixels, QSize(30 + int(i), 20));
            EXPECT_EQ(jpegs.bytes(*named), files[i]) << mostHeld << " " << i;
        }
        QImage other(2, 1, QImage::Format_RGB32);
        other.fill(Qt::white);
        EXPECT_FALSE(jpegs.named(standInRgb(other)));
    }
}
