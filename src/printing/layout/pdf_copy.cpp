/*
 * Streams PDF bytes to a device while counting them, so that the count when an object begins
 * becomes its offset in the table written last. The file's head must pass through here too, before
 * the objects, or the offsets would fall short by its length.
 */
#include "pdf_copy.h"

#include <QByteArray>
#include <stdexcept>

namespace printing {

PdfCopy::PdfCopy(QIODevice& out, int size) : out_(out), offsets_(size_t(std::max(size, 1)), -1) {}

void PdfCopy::write(QByteArrayView bytes) {
    if (out_.write(bytes.data(), bytes.size()) != bytes.size())
        throw std::runtime_error("cannot write the PDF: " + out_.errorString().toStdString());
    written_ += bytes.size();
}

void PdfCopy::beginObject(int number) {
    // Entry 0 heads the table's free list, so a size of 5 admits objects 1 to 4.
    if (number <= 0 || size_t(number) >= offsets_.size()) throw std::runtime_error("an object number out of range");
    offsets_[size_t(number)] = written_;
    write(QByteArray::number(number) + " 0 obj\n");
}

void PdfCopy::endObject() { write("\nendobj\n"); }

void PdfCopy::finish(QByteArrayView trailer) {
    const qint64 xref = written_;
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(offsets_.size())) + "\n0000000000 65535 f \n";
    for (size_t number = 1; number < offsets_.size(); ++number)
        table += offsets_[number] < 0 ? QByteArray("0000000000 65535 f \n")
                                      : QByteArray::number(offsets_[number]).rightJustified(10, '0') + " 00000 n \n";
    write(table);
    write("trailer\n");
    write(trailer);
    write("\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
}

}  // namespace printing
