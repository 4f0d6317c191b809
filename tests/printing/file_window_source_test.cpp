/*
 * Runs FileWindowSource and qpdf's FileInputSource side by side over one generated file and
 * expects them to agree. Each round of four steps seeks from the start, seeks from the end, skips
 * to the next line and reads, and every step continues from where the last one left off.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <qpdf/FileInputSource.hh>
#include <random>

#include "printing/layout/file_window_source.h"

using namespace printing;

// The window reads as qpdf's own file source does: the same bytes, offsets
// and ends of lines after the same moves, across the window's edges.
TEST(FileWindowSource, ReadsAsQpdfsOwnFileSource) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.pdf");
    QByteArray bytes;
    // A fixed seed, so every run makes the same file and the same moves.
    std::mt19937 random(7);
    const char* ends[] = {"\n", "\r\n", "\r", "\r\n\r\n\n", ""};
    while (bytes.size() < 200 * 1024) {
        bytes += QByteArray(int(random() % 300), char('a' + random() % 26));
        bytes += ends[random() % 5];
    }
    bytes += "no end of line at the end";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    FileInputSource theirs(QFile::encodeName(path).constData());
    FileWindowSource ours(path);
    const qpdf_offset_t size = bytes.size();
    for (int step = 0; step < 4000; ++step) {
        const qpdf_offset_t at = step % 50 == 0 ? size - 3 : qpdf_offset_t(random() % size);
        switch (step % 4) {
        case 0:
            theirs.seek(at, SEEK_SET);
            ours.seek(at, SEEK_SET);
            break;
        case 1:
            theirs.seek(-(at % 1000), SEEK_END);
            ours.seek(-(at % 1000), SEEK_END);
            break;
        case 2:
            EXPECT_EQ(ours.findAndSkipNextEOL(), theirs.findAndSkipNextEOL()) << step;
            break;
        case 3: {
            // Reads that cross the window's edge, then one byte given back.
            const size_t length = size_t(random() % (100 * 1024));
            // Both start as zeros, so whole buffers stay comparable when a read stops short at the
            // end of the file.
            std::string a(length, '\0'), b(length, '\0');
            ASSERT_EQ(ours.read(b.data(), length), theirs.read(a.data(), length)) << step;
            EXPECT_EQ(a, b) << step;
            EXPECT_EQ(ours.getLastOffset(), theirs.getLastOffset()) << step;
            // A read of length 0 leaves no last byte, and back() on an empty string is undefined.
            ours.unreadCh(b.empty() ? 0 : b.back());
            theirs.unreadCh(a.empty() ? 0 : a.back());
            theirs.seek(10, SEEK_CUR);
            ours.seek(10, SEEK_CUR);
            break;
        }
        }
        // Stops at the first difference, since later steps would start from different places.
        ASSERT_EQ(ours.tell(), theirs.tell()) << step;
    }
    EXPECT_THROW(FileWindowSource(dir.filePath("missing.pdf")), std::runtime_error);
}
