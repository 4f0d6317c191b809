/*
 * Tests the compression of pictures to JPEG and the small helpers around it: the offered box,
 * typed dimensions, size texts and output file names. A picture is drawn in memory, encoded to
 * file bytes and compressed with a box and a quality, then decoded again so its size and colours
 * can be compared. Rules with many inputs are tables of structs run through parameterised tests,
 * so a new case is one more row.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "support/case_names.h"
#include "page_kit/pictures/compression_settings.h"
#include "page_kit/pictures/image_compressor.h"
#include "page_kit/pictures/image_files.h"

using namespace imaging;

namespace {

// The buffer writes straight into bytes and has to be open before save. The format is passed by
// name because a buffer has no file suffix to take it from.
QByteArray encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture with detail enough that the quality shows in the size.
QImage texture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // The channels repeat at different rates, so neighbouring pixels differ and JPEG has detail to
    // lose. The pixel at x = 1, y = 2 gets 7, 26 and (1 ^ 2) * 5 = 15.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x ^ y) * 5) % 256));
    return image;
}

bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

struct FitCase {
    const char* name;
    QSize picture;
    QSize box;
    QSize expected;
};

class CompressionFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CompressionFit, FitsTheBoxKeepingProportionsAndNeverEnlarges) {
    const FitCase& c = GetParam();
    const auto out = compressImage(encode(texture(c.picture), "PNG"), {c.box.width(), c.box.height(), 70});
    ASSERT_TRUE(out.has_value());
    EXPECT_TRUE(isJpeg(*out));
    EXPECT_EQ(QImage::fromData(*out).size(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CompressionFit,
    ::testing::Values(FitCase{"wide_into_square", {400, 200}, {100, 100}, {100, 50}},
                      FitCase{"tall_into_square", {200, 400}, {100, 100}, {50, 100}},
                      FitCase{"height_binds", {1600, 1200}, {800, 300}, {400, 300}},
                      FitCase{"width_binds", {1600, 1200}, {800, 600}, {800, 600}},
                      FitCase{"smaller_than_box_kept", {300, 200}, {800, 600}, {300, 200}},
                      FitCase{"one_side_over", {1000, 100}, {800, 600}, {800, 80}},
                      FitCase{"thin_strip_keeps_a_pixel", {2000, 2}, {10, 10}, {10, 1}},
                      FitCase{"box_of_one_pixel", {50, 50}, {1, 1}, {1, 1}}),
    case_names::ByName());

// The picture fits the box and is not scaled, so quality alone moves the size. Out-of-range
// qualities must give the same bytes as the nearest bound, 0 or 100.
TEST(Compression, QualityIsCutToItsBoundsAndShowsInTheSize) {
    const QByteArray picture = encode(texture({300, 300}), "PNG");
    const auto size = [&](int quality) { return compressImage(picture, {800, 600, quality}).value().size(); };
    EXPECT_EQ(compressImage(picture, {800, 600, -40}), compressImage(picture, {800, 600, 0}));
    EXPECT_EQ(compressImage(picture, {800, 600, 250}), compressImage(picture, {800, 600, 100}));
    EXPECT_LT(size(0), size(70));
    EXPECT_LT(size(70), size(100));
}

TEST(Compression, TransparentPixelsBecomeWhite) {
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The painter is a temporary, so painting has ended by the time the picture is encoded. Only
    // the left half is filled; the right half stays transparent.
    QPainter(&picture).fillRect(0, 0, 20, 20, QColor(200, 0, 0, 255));
    const QImage out = QImage::fromData(compressImage(encode(picture, "PNG"), {800, 600, 100}).value());
    // Both samples lie 10 pixels from the border at x = 20, where lossy compression blends the
    // colours. The comparisons leave some room for the same reason.
    const QColor clear = out.pixelColor(30, 10);
    const QColor red = out.pixelColor(10, 10);
    EXPECT_GT(clear.red(), 245);
    EXPECT_GT(clear.green(), 245);
    EXPECT_GT(clear.blue(), 245);
    EXPECT_GT(red.red(), 180);
    EXPECT_LT(red.green(), 40);
}

TEST(Compression, BytesThatHoldNoPictureFail) {
    EXPECT_FALSE(compressImage(QByteArray("this is no picture"), {}).has_value());
    EXPECT_FALSE(compressImage(QByteArray(), {}).has_value());
    QByteArray cut = encode(texture({64, 64}), "JPEG");
    // Ten bytes keep the start of a real JPEG but none of its image data, so recognising the
    // format is not enough to succeed.
    cut.truncate(10);
    EXPECT_FALSE(compressImage(cut, {}).has_value());
}

struct DimensionCase {
    const char* name;
    const char* text;
    std::optional<int> expected;
};

// The box offered for a picture is never larger than the picture.
TEST(CompressionSettings, TheBoxIsNoLargerThanThePicture) {
    const CompressionSettings start;
    EXPECT_EQ(start.fittedTo(640, 480), (CompressionSettings{640, 480, 70}));
    // Each side is capped by itself, without keeping proportions: the width 480 comes from the
    // picture, the height 600 from the default.
    EXPECT_EQ(start.fittedTo(480, 640), (CompressionSettings{480, 600, 70}));
    EXPECT_EQ(start.fittedTo(4000, 3000), start);
    EXPECT_EQ(start.fittedTo(-1, -1), start) << "a size that could not be read";
}

class Dimension : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(Dimension, ReadsWholeNumbersAboveZeroInAnyDigits) {
    EXPECT_EQ(readDimension(QString::fromUtf8(GetParam().text)), GetParam().expected) << GetParam().text;
}

// Persian and Arabic-Indic digits are separate characters, so each set has its own row. A sign is
// refused even when it is a plus, and the last text exceeds the largest 32-bit int, 2147483647.
INSTANTIATE_TEST_SUITE_P(Texts, Dimension,
                         ::testing::Values(DimensionCase{"latin_digits", "1200", 1200},
                                           DimensionCase{"persian_digits", "۱۲۰۰", 1200},
                                           DimensionCase{"arabic_indic_digits", "١٢٠٠", 1200},
                                           DimensionCase{"blanks_around", " 640 ", 640},
                                           DimensionCase{"one", "1", 1},
                                           DimensionCase{"empty", "", std::nullopt},
                                           DimensionCase{"zero", "0", std::nullopt},
                                           DimensionCase{"negative", "-5", std::nullopt},
                                           DimensionCase{"plus_sign", "+5", std::nullopt},
                                           DimensionCase{"letter_after", "12a", std::nullopt},
                                           DimensionCase{"fraction", "1.5", std::nullopt},
                                           DimensionCase{"beyond_a_whole_number", "99999999999", std::nullopt}),
    case_names::ByName());

TEST(FileSize, ShowsBytesKilobytesAndMegabytes) {
    // The unit is chosen from the exact byte count, before rounding: 1048575 / 1024 is 1023.999,
    // which shows as 1024.00 but stays in the smaller unit. One byte more moves to the next unit.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 بایت"},          {1023, "1023 بایت"},          {1024, "1.00 کیلوبایت"},
        {1536, "1.50 کیلوبایت"}, {1048575, "1024.00 کیلوبایت"}, {1048576, "1.00 مگابایت"},
        {5767168, "5.50 مگابایت"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(formatFileSize(bytes), QString::fromUtf8(text)) << bytes;
}

TEST(FileNames, AreStampedBesideThePicture) {
    EXPECT_EQ(stampedPathBeside("/home/maryam/pictures/tea.png", kWorkingPrefix, 1700000000123),
              "/home/maryam/pictures/temp_work_1700000000123.jpg");
    // A working file's own name is replaced, not extended, so prefixes do not pile up from one
    // step to the next.
    EXPECT_EQ(stampedPathBeside("/home/maryam/pictures/temp_work_5.jpg", kFinalPrefix, 42),
              "/home/maryam/pictures/final_42.jpg");
}

}  // namespace
