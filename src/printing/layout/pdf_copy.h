#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <vector>

namespace printing {

// Writes a PDF into a device object by object, noting where each one
// starts, and ends it with the cross-reference table and the trailer. A
// number never begun is listed as free. A short write throws
// std::runtime_error.
class PdfCopy {
public:
    // Object numbers below `size`.
    PdfCopy(QIODevice& out, int size);

    void write(QByteArrayView bytes);
    void beginObject(int number);
    void endObject();
    // The trailer's dictionary, whose /Size must be the size given.
    void finish(QByteArrayView trailer);

private:
    QIODevice& out_;
    qint64 written_ = 0;
    std::vector<qint64> offsets_;
};

}  // namespace printing
