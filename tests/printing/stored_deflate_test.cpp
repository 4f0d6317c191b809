#include "printing/layout/stored_deflate.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace printing;

namespace {

// The zlib stream qCompress makes, without the four bytes of size it puts before it.
QByteArray zlibStreamOf(const QByteArray& plain) { return qCompress(plain).sliced(4); }

}  // namespace

TEST(StoredDeflate, StreamsBegunInAScopeAreStoredThenDeflatedAtTheDefaultLevel) {
    const QByteArray drawing = QByteArray("0 0 m\n10.5 10.25 l\nS\n").repeated(3000);
    const QByteArray usual = zlibStreamOf(drawing);
    EXPECT_FALSE(StoredDeflate::isStored(usual));
    QByteArray stored;
    {
        const StoredDeflate::Scope scope;
        { const StoredDeflate::Scope inner; }  // an inner scope ending leaves the outer one storing
        stored = zlibStreamOf(drawing);
    }
    EXPECT_TRUE(StoredDeflate::isStored(stored));
    EXPECT_GT(stored.size(), drawing.size());
    EXPECT_FALSE(StoredDeflate::isStored(zlibStreamOf(drawing)));  // past the scope, zlib's own way again
    EXPECT_EQ(StoredDeflate::deflated(stored), usual);
}

TEST(StoredDeflate, DamagedStreamsAreNotDeflated) {
    QByteArray stored;
    {
        const StoredDeflate::Scope scope;
        stored = zlibStreamOf(QByteArray("BT /F1 9 Tf ET\n").repeated(500));
    }
    for (const QByteArray& damaged : {stored.first(stored.size() / 2), QByteArray("\x18\x19not zlib"), QByteArray()})
        EXPECT_TRUE(StoredDeflate::deflated(damaged).isEmpty()) << damaged.size();
}
