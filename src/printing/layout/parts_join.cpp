#include <QFile>
#include <memory>
#include <stdexcept>
#include <sys/mman.h>

#include "pdf_copy.h"
#include "pdf_finish.h"
#include "written_pdf.h"

namespace printing {

namespace {

// One finished part read in place, with the numbers of its catalogue, page tree and information.
struct FinishedPart {
    std::unique_ptr<QFile> file;
    std::unique_ptr<WrittenPdf> pdf;
    int catalogue = 0;
    int pages = 0;
    int information = 0;
    QList<QByteArray> kids;  // its pages' references, as written
    int base = 0;            // what its object numbers are moved up by
};

FinishedPart readFinishedPart(const QString& path) {
    FinishedPart part;
    part.file = std::make_unique<QFile>(path);
    if (!part.file->open(QIODevice::ReadOnly) || part.file->size() == 0)
        throw std::runtime_error("cannot read the PDF part " + path.toStdString());
    const uchar* mapped = part.file->map(0, part.file->size());
    if (!mapped) throw std::runtime_error("cannot read the PDF part " + path.toStdString());
    part.pdf = std::make_unique<WrittenPdf>(QByteArrayView(mapped, part.file->size()));
    const QByteArrayView trailer = part.pdf->trailer();
    part.catalogue = WrittenPdf::referenced(WrittenPdf::value(trailer, "/Root").value_or(""));
    part.information = WrittenPdf::referenced(WrittenPdf::value(trailer, "/Info").value_or(""));
    const WrittenPdf::Object* catalogue = part.pdf->find(part.catalogue);
    part.pages =
        catalogue ? WrittenPdf::referenced(WrittenPdf::value(WrittenPdf::dictionary(*catalogue), "/Pages").value_or(""))
                  : 0;
    const WrittenPdf::Object* pages = part.pdf->find(part.pages);
    const std::optional<QByteArrayView> kids =
        pages ? WrittenPdf::value(WrittenPdf::dictionary(*pages), "/Kids") : std::nullopt;
    if (!kids) throw std::runtime_error("the PDF part " + path.toStdString() + " has no page tree");
    for (const QByteArray& word : kids->sliced(1, kids->size() - 2).toByteArray().simplified().split(' '))
        if (!word.isEmpty()) part.kids.push_back(word);
    // Finding the objects read the whole part; its pages are read again from
    // the system's cache as it is copied, so every part is not held at once.
    ::madvise(const_cast<uchar*>(mapped), size_t(part.file->size()), MADV_DONTNEED);
    return part;
}

}  // namespace

void joinParts(const QStringList& inputs, QIODevice& out) {
    std::vector<FinishedPart> parts;
    int size = 0;
    try {
        for (const QString& input : inputs) {
            parts.push_back(readFinishedPart(input));
            parts.back().base = size == 0 ? 0 : size - 1;
            size = parts.back().base + parts.back().pdf->size();
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("cannot join the PDF's parts: ") + e.what());
    }
    if (parts.empty()) throw std::runtime_error("cannot join the PDF's parts: there are none");
    // The first part's catalogue, page tree and information serve the whole
    // document; the page tree lists every part's pages in order.
    const FinishedPart& first = parts.front();
    QByteArray kids = "[\n";
    int count = 0;
    for (const FinishedPart& part : parts) {
        for (qsizetype k = 0; k + 2 < part.kids.size(); k += 3) {
            kids += QByteArray::number(part.kids[k].toInt() + part.base) + " 0 R\n";
            ++count;
        }
    }
    kids += ']';
    const int pagesOfAll = first.pages;
    const QByteArray trailer =
        WrittenPdf::withValue(first.pdf->trailer(), first.pdf->trailer(), "/Size", QByteArray::number(size));
    PdfCopy copy(out, size);
    copy.write(first.pdf->head());
    for (FinishedPart& part : parts) {
        const bool firstPart = &part == &parts.front();
        const auto number = [&](int n) { return n == part.pages ? pagesOfAll : n + part.base; };
        for (const WrittenPdf::Object& object : part.pdf->objects()) {
            if (!firstPart &&
                (object.number == part.catalogue || object.number == part.pages || object.number == part.information))
                continue;
            copy.beginObject(number(object.number));
            if (firstPart && object.number == part.pages) {
                const QByteArrayView dictionary = WrittenPdf::dictionary(object);
                const QByteArray listed = WrittenPdf::withValue(object.body, dictionary, "/Kids", kids);
                const WrittenPdf::Object all{object.number, listed};
                copy.write(
                    WrittenPdf::withValue(listed, WrittenPdf::dictionary(all), "/Count", QByteArray::number(count)));
            } else if (firstPart) {
                copy.write(object.body);
            } else {
                // Only a dictionary holds references: a stream's data (most of
                // a catalogue's bytes) is written from the part as it stands.
                const QByteArrayView dictionary = WrittenPdf::dictionary(object);
                const WrittenPdf::Object head{object.number, dictionary.isEmpty() ? object.body : dictionary};
                copy.write(WrittenPdf::renumbered(head, number));
                copy.write(object.body.sliced(head.body.size()));
            }
            copy.endObject();
        }
        // A part copied is let go at once, so the parts' bytes are never all
        // held in memory together.
        part.pdf.reset();
        part.file.reset();
    }
    copy.finish(trailer);
}

}  // namespace printing
