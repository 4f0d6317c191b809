/*
 * Checks WrittenPdf, which splits the bytes of a PDF made by Qt's writer into head, numbered
 * objects and trailer, and reads or renumbers what the objects hold. One small document drawn by
 * Qt serves as real input, both whole and deliberately damaged. The helpers for values, references
 * and names are tested on short dictionary texts instead.
 */
#include "printing/layout/written_pdf.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

using namespace printing;

namespace {

// A page of Qt's writer with a text and a picture of two pixels drawn as they are.
QByteArray writtenByQt() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("Tea 12"));
    QImage pixels(2, 1, QImage::Format_RGB32);
    pixels.setPixel(0, 0, 0xFF102030);
    pixels.setPixel(1, 0, 0xFF405060);
    // Without this hint Qt may store the picture as lossy JPEG, and its bytes could not be
    // compared with the pixels set above.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(0, 0, 50, 25), pixels);
    // Ending the painter makes the writer finish the document with its table and trailer; before
    // that the bytes are incomplete.
    painter.end();
    return bytes;
}

}  // namespace

TEST(WrittenPdf, ReadsEveryObjectOfQtsWriterAndItsPicturesPixels) {
    const QByteArray bytes = writtenByQt();
    const WrittenPdf pdf(bytes);
    ASSERT_EQ(WrittenPdf::value(pdf.trailer(), "/Size"), QByteArray::number(pdf.size()));
    // The trailer's /Size also counts object 0, the head of the free list, which is no real
    // object, so one fewer is expected.
    EXPECT_EQ(int(pdf.objects().size()), pdf.size() - 1);
    EXPECT_TRUE(pdf.head().startsWith("%PDF-"));
    const WrittenPdf::Object* root = pdf.find(WrittenPdf::referenced(*WrittenPdf::value(pdf.trailer(), "/Root")));
    ASSERT_TRUE(root);
    EXPECT_EQ(WrittenPdf::value(WrittenPdf::dictionary(*root), "/Type"), "/Catalog");

    int pages = 0, pictures = 0;
    for (const WrittenPdf::Object& object : pdf.objects()) {
        const QByteArrayView dictionary = WrittenPdf::dictionary(object);
        if (WrittenPdf::value(dictionary, "/Type") == "/Page") {
            ++pages;
            EXPECT_TRUE(WrittenPdf::value(dictionary, "/MediaBox").value_or("").startsWith("[0 0 "));
        }
        if (WrittenPdf::value(dictionary, "/Subtype") == "/Image") {
            ++pictures;
            // Three bytes per pixel without alpha: 0xFF102030 and 0xFF405060 become 10 20 30 40 50
            // 60.
            EXPECT_EQ(pdf.streamData(object), QByteArray("\x10\x20\x30\x40\x50\x60", 6));
        }
    }
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(pictures, 1);
}

TEST(WrittenPdf, ValuesAreReadAsWritten) {
    // The texts hold keys that begin alike: /Length1 stands before /Length, so a search by prefix
    // would return 2084 instead of "2529 0 R". Blanks after a value, as in "2084 ", are not part
    // of it.
    const QByteArrayView font =
        "<< /Type /Font\n/Subtype /Type0\n/BaseFont /B#20Titr-Bold\n/Encoding /Identity-H\n"
        "/DescendantFonts [2526 0 R]\n/ToUnicode 2527 0 R>>";
    const QByteArrayView file = "<<\n/Length1 2084 \n/Length 2529 0 R\n/Filter /FlateDecode\n>>";
    const struct {
        QByteArrayView dictionary;
        QByteArrayView key;
        std::optional<QByteArrayView> value;
    } cases[] = {
        {font, "/Subtype", "/Type0"},
        {font, "/BaseFont", "/B#20Titr-Bold"},
        {font, "/DescendantFonts", "[2526 0 R]"},
        {font, "/ToUnicode", "2527 0 R"},
        {font, "/Type", "/Font"},
        {font, "/Width", std::nullopt},
        {file, "/Length", "2529 0 R"},
        {file, "/Length1", "2084"},
        {"<< /MediaBox [0 0 595.000000 842.000000]\n>>", "/MediaBox", "[0 0 595.000000 842.000000]"},
    };
    for (const auto& c : cases) EXPECT_EQ(WrittenPdf::value(c.dictionary, c.key), c.value) << c.key.data();
    // The object number is found with or without array brackets; a bare number is no reference and
    // gives 0. In names, #20 is the hexadecimal escape for a space.
    EXPECT_EQ(WrittenPdf::referenced("[2526 0 R]"), 2526);
    EXPECT_EQ(WrittenPdf::referenced("2527 0 R"), 2527);
    EXPECT_EQ(WrittenPdf::referenced("2527"), 0);
    EXPECT_EQ(WrittenPdf::nameText("B#20Titr-Bold"), "B Titr-Bold");
}

// References move, the same digits in a string or a stream's data do not.
TEST(WrittenPdf, RenumberingMovesOnlyReferences) {
    // Object 3 moves to 2 and any other number goes up by 100, so 26 becomes 126. Numbers outside
    // a reference, such as the widths or the 12 in /F12, must stay.
    const auto moved = [](int n) { return n == 3 ? 2 : n + 100; };
    const struct {
        QByteArrayView body;
        QByteArrayView renumbered;
    } cases[] = {
        {"<<\n/Type /Page\n/Parent 3 0 R\n/Contents 26 0 R\n>>",
         "<<\n/Type /Page\n/Parent 2 0 R\n/Contents 126 0 R\n>>"},
        {"<< /Kids [6 0 R 30 0 R] /Count 2 /Title (7 0 R) /Id <12 0 R> >>",
         "<< /Kids [106 0 R 130 0 R] /Count 2 /Title (7 0 R) /Id <12 0 R> >>"},
        {"<< /Length 5 0 R >>\nstream\n1 0 R\nendstream", "<< /Length 105 0 R >>\nstream\n1 0 R\nendstream"},
        {"[ ]", "[ ]"},
        {"14", "14"},
        {"<< /W [0 [600 260 ]\n] /F12 9 0 R>>", "<< /W [0 [600 260 ]\n] /F12 109 0 R>>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrittenPdf::renumbered({1, c.body}, moved), c.renumbered.toByteArray()) << c.body.data();
}

// A file cut short, or whose table names an object that is not where it says, is refused, never read past its end.
TEST(WrittenPdf, AFileNotLaidOutAsTheWriterLaysItOutIsRefused) {
    const QByteArray whole = writtenByQt();
    // The newline in the search keeps "startxref" from matching; adding 1 steps over it to the
    // table itself.
    const qsizetype xref = whole.lastIndexOf("\nxref") + 1;
    QByteArray renumbered = whole;
    const qsizetype second = renumbered.indexOf("\n2 0 obj") + 1;
    // Same length, so all offsets still hold, but the table's entry for object 2 now leads to an
    // object calling itself 7.
    renumbered[second] = '7';
    QByteArray outside = whole;
    // An entry starts with a ten-digit offset right before " 00000 n", so going back 10 reaches
    // its first digit. The replacement is as long and points far past the end of the file.
    const qsizetype entry = outside.indexOf(" 00000 n", xref) - 10;
    outside.replace(entry, 10, "0999999999");
    for (const QByteArray& broken : {QByteArray(), whole.first(whole.size() / 2), whole.first(xref + 30),
                                     QByteArray(whole).replace("startxref", "startxerf"), renumbered, outside}) {
        EXPECT_THROW(WrittenPdf{broken}, std::runtime_error);
    }
}
