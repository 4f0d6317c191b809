/*
 * Turns a PDF as first written into its final form, and joins finished PDFs into one. Finishing
 * maps the written file and collects replacement bodies by object number, first for the fonts,
 * then for stored streams that nothing else replaces. It then copies the objects out under their
 * old numbers, taking for each its replacement, its exact page, its picture or its bytes as they
 * stand. Joining shares none of this state: it hands whole pages to qpdf and lets it write the
 * result.
 */
#include "pdf_finish.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

#include "device_pipeline.h"
#include "file_window_source.h"
#include "pdf_copy.h"
#include "stored_deflate.h"
#include "work_in_parallel.h"
#include "written_pdf.h"

namespace printing {

namespace {

// A font's text map: the text each glyph (by its number in the font) stands for.
using TextMap = std::map<unsigned, QString>;

// Four hex digits make one UTF-16 unit, so "00410042" reads as "AB" and a character outside the
// basic plane arrives as two surrogates. Fewer than four digits left at the end are dropped.
QString textOfHex(const QString& hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

QString hexOfText(const QString& text) {
    QString hex;
    for (const QChar c : text) hex += QString::asprintf("%04X", c.unicode());
    return hex;
}

// Reads the ranges and single entries of a ToUnicode CMap.
TextMap readTextMap(const QString& cmap) {
    TextMap map;
    // The lazy match ends each block at its own end marker; a greedy one would swallow everything
    // between the first block and the last.
    static const QRegularExpression ranges(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // The third group is either a bracketed list, with one text per code, or a single text from
    // which the whole range counts up.
    static const QRegularExpression range(QStringLiteral("<(\\w+)>\\s*<(\\w+)>\\s*(\\[[^\\]]*\\]|<\\w*>)"));
    static const QRegularExpression hex(QStringLiteral("<(\\w*)>"));
    for (const auto& block : ranges.globalMatch(cmap))
        for (const auto& entry : range.globalMatch(block.captured(1))) {
            const unsigned first = entry.captured(1).toUInt(nullptr, 16);
            const unsigned last = entry.captured(2).toUInt(nullptr, 16);
            const QString target = entry.captured(3);
            if (target.startsWith(u'[')) {
                unsigned code = first;
                // The list's own length decides how many codes are filled, counting up from the
                // first; the range's stated end is not consulted.
                for (const auto& item : hex.globalMatch(target)) map[code++] = textOfHex(item.captured(1));
                continue;
            }
            const QString start = textOfHex(target.mid(1, target.size() - 2));
            // Only the last UTF-16 unit counts up: <0003> <0005> <0041> gives 3 "A", 4 "B" and 5
            // "C". An empty start is passed over, as it has no last unit to raise.
            for (unsigned code = first; code <= last && !start.isEmpty(); ++code) {
                QString text = start;
                text.back() = QChar(char16_t(text.back().unicode() + (code - first)));
                map[code] = text;
            }
        }
    // Single entries are read after the ranges, so one that names the same code replaces what a
    // range gave it.
    static const QRegularExpression singles(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression single(QStringLiteral("<(\\w+)>\\s*<(\\w*)>"));
    for (const auto& block : singles.globalMatch(cmap))
        for (const auto& entry : single.globalMatch(block.captured(1)))
            map[entry.captured(1).toUInt(nullptr, 16)] = textOfHex(entry.captured(2));
    return map;
}

// Writes the map as a CMap of single entries, even where the one read used ranges: a drawn text
// may be several characters long and need not follow its neighbour's.
std::string writeTextMap(const TextMap& map) {
    QString cmap = QStringLiteral(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    std::vector<std::pair<unsigned, QString>> entries;
    // Codes without text are left out before the blocks are cut, because each block states its
    // number of entries ahead of them.
    for (const auto& [code, text] : map)
        if (!text.isEmpty()) entries.emplace_back(code, text);
    // A CMap block holds at most a hundred entries.
    for (size_t i = 0; i < entries.size(); i += 100) {
        // With 250 entries the blocks hold 100, 100 and 50.
        const size_t count = std::min<size_t>(100, entries.size() - i);
        cmap += QString::number(count) + QStringLiteral(" beginbfchar\n");
        for (size_t k = i; k < i + count; ++k)
            cmap += QString::asprintf("<%04X> <", entries[k].first) + hexOfText(entries[k].second) + QStringLiteral(">\n");
        cmap += QStringLiteral("endbfchar\n");
    }
    cmap += QStringLiteral("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return cmap.toStdString();
}

// The glyph the writer named by this text: the first character its font maps to that glyph.
quint32 glyphOf(const DrawnText::Face& face, const QString& named) {
    // No text gives glyph 0, as does a font that returns no glyphs. A leading high surrogate is
    // taken together with the unit after it, since half a pair names no character.
    if (named.isEmpty()) return 0;
    const QList<quint32> glyphs = face.font.glyphIndexesForString(named.left(named.front().isHighSurrogate() ? 2 : 1));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

// The drawn face a PDF font was made from: the face its name spells
// (family, then style unless regular: "Titr-Bold"), else of the faces of its
// family the one that drew most of its glyphs.
const DrawnText::Face* faceOf(const QString& fontName, const TextMap& named, const DrawnText& drawn) {
    const DrawnText::Face* best = nullptr;
    size_t bestScore = 0;
    for (const DrawnText::Face& face : drawn.faces()) {
        const QString family = QString(face.font.familyName()).remove(u' ');
        // Spaces are removed from the family before comparing, and a prefix is enough here, since
        // a style may follow it; the score below decides between the faces that pass.
        if (!fontName.startsWith(family, Qt::CaseInsensitive)) continue;
        const QString style = QString(face.font.styleName()).remove(u' ');
        const bool spelled = fontName.compare(family + u'-' + style, Qt::CaseInsensitive) == 0 ||
                             (fontName.compare(family, Qt::CaseInsensitive) == 0 && style.compare(u"Regular") == 0);
        // Each named glyph adds at most 1, so the bonus for a spelled name outweighs any count of
        // glyphs: with 10 named glyphs a spelled face scores at least 11 and another at most 10.
        size_t score = spelled ? named.size() + 1 : 0;
        for (const auto& [code, text] : named) score += face.texts.count(glyphOf(face, text));
        // On a tie the earlier face stays. A face that scores 0 is never chosen, so the result can
        // be null, which drawnTextMap accepts.
        if (score > bestScore) {
            best = &face;
            bestScore = score;
        }
    }
    return best;
}

// Replaces the text the writer gave each code with the text recorded when that glyph was drawn.
// The codes stay the same, as the page drawings refer to them; without a face, or for a glyph with
// no record, the writer's text is kept.
TextMap drawnTextMap(const TextMap& named, const DrawnText::Face* face) {
    TextMap map;
    for (const auto& [code, text] : named) {
        // Without a face this iterator belongs to no map, so the test below must check the face
        // before comparing it.
        const auto drawn = face ? face->texts.find(glyphOf(*face, text)) : std::map<quint32, QString>::const_iterator();
        if (face && drawn != face->texts.end())
            map[code] = drawn->second;
        else
            map[code] = text == u"\t" ? QStringLiteral(" ") : text;  // a space's glyph is first found as a tab
    }
    return map;
}

// Six capitals and a plus sign before a subset's name, the same for the
// same font and glyphs, different between the fonts of one file.
QString subsetTag(const QString& fontName, int part, int index, const std::string& textMap) {
    // The part and the font's index go into the digest, so that equal fonts in different parts, or
    // two alike in one file, are still given different input.
    const QByteArray digest = QCryptographicHash::hash(fontName.toUtf8() + QByteArray::number(part) + '/' +
                                                           QByteArray::number(index) + QByteArray::fromStdString(textMap),
                                                       QCryptographicHash::Md5);
    QString tag;
    // The cast keeps the remainder from being negative where char is signed: a byte of 27 leaves 1
    // and gives "B".
    for (int i = 0; i < 6; ++i) tag += QChar(u'A' + quint8(digest[i]) % 26);
    return tag + u'+';
}

// A name written as a PDF name: its slash, and #xx for what a name cannot hold.
QByteArray pdfName(const QByteArray& text) {
    QByteArray name("/");
    for (const char c : text) {
        // Taken as unsigned, the bytes of a UTF-8 letter are 128 or more and are escaped one by
        // one; a space becomes #20.
        const auto byte = quint8(c);
        if (byte <= ' ' || byte >= 127 || QByteArrayView("#/()<>[]{}%").contains(c))
            name += '#' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        else
            name += c;
    }
    return name;
}

// What a file's objects become: by object number, the body written in place of the writer's.
using NewBodies = std::map<int, QByteArray>;

// Gives one font a text map made from what was drawn, and a tagged name. It only adds to the
// bodies, leaving the mapped file as it is; finishPdf writes them out later.
void finishFont(const WrittenPdf& pdf, const WrittenPdf::Object& font, int part, int index, const DrawnText& drawn,
                NewBodies& bodies) {
    const QByteArrayView dictionary = WrittenPdf::dictionary(font);
    const WrittenPdf::Object* toUnicode =
        pdf.find(WrittenPdf::referenced(WrittenPdf::value(dictionary, "/ToUnicode").value_or("")));
    const WrittenPdf::Object* cidFont =
        pdf.find(WrittenPdf::referenced(WrittenPdf::value(dictionary, "/DescendantFonts").value_or("")));
    const std::optional<QByteArrayView> baseFont = WrittenPdf::value(dictionary, "/BaseFont");
    const std::optional<QByteArray> data = toUnicode ? pdf.streamData(*toUnicode) : std::nullopt;
    // Nothing has been added to the bodies yet, so a font that lacks one of these pieces is copied
    // wholly unchanged rather than half renamed.
    if (!data || !cidFont || WrittenPdf::dictionary(*cidFont).isEmpty() || !baseFont || !baseFont->startsWith('/'))
        return;
    static const QRegularExpression oldTag(QStringLiteral("^[A-Z]{6}\\+"));
    // An old tag is taken off first: faceOf compares the bare name with the family, and the new
    // name must not carry two tags.
    const QString name = QString::fromUtf8(WrittenPdf::nameText(baseFont->sliced(1))).remove(oldTag);
    const TextMap named = readTextMap(QString::fromLatin1(*data));
    const std::string cmap = writeTextMap(drawnTextMap(named, faceOf(name, named, drawn)));
    // The new map is stored plain, so its dictionary names no filter. The length counts the map
    // alone, without the line break before endstream.
    bodies[toUnicode->number] = "<< /Length " + QByteArray::number(qsizetype(cmap.size())) + " >>\nstream\n" +
                                QByteArray::fromStdString(cmap) + "\nendstream";

    const QByteArray tagged = pdfName((subsetTag(name, part, index, cmap) + name).toUtf8());
    // The font, its descendant and the descriptor all receive the same tagged name, so that they
    // go on naming one font.
    bodies[font.number] = WrittenPdf::withValue(font.body, dictionary, "/BaseFont", tagged);
    const QByteArrayView cidDictionary = WrittenPdf::dictionary(*cidFont);
    bodies[cidFont->number] = WrittenPdf::withValue(cidFont->body, cidDictionary, "/BaseFont", tagged);
    const WrittenPdf::Object* descriptor =
        pdf.find(WrittenPdf::referenced(WrittenPdf::value(cidDictionary, "/FontDescriptor").value_or("")));
    if (descriptor && !WrittenPdf::dictionary(*descriptor).isEmpty())
        bodies[descriptor->number] =
            WrittenPdf::withValue(descriptor->body, WrittenPdf::dictionary(*descriptor), "/FontName", tagged);
}

// Four decimals are always written first, so the trimming of zeros stops at the point: 100 passes
// through "100.0000" and "100." to "100", never to "1".
QByteArray pdfPointsText(double points) {
    QByteArray text = QByteArray::number(points, 'f', 4);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

// The writer rounds a page to whole points and draws from its top edge, so
// the exact page keeps that top and moves the bottom.
QByteArray exactPageBody(const WrittenPdf::Object& page, QByteArrayView dictionary, const QSizeF& size) {
    // For a box of [0 0 595 842] and a page of 595.276 by 841.89 points, the top stays 842 and the
    // result is [0 0.11 595.276 842].
    const std::optional<QByteArrayView> box = WrittenPdf::value(dictionary, "/MediaBox");
    const QList<QByteArray> numbers =
        box ? box->sliced(1, box->size() - 2).toByteArray().simplified().split(' ') : QList<QByteArray>();
    // A box that is missing, lacks four numbers or has an unreadable top leaves the page as the
    // writer made it.
    bool ok = numbers.size() == 4;
    const double top = ok ? numbers[3].toDouble(&ok) : 0;
    if (!ok) return page.body.toByteArray();
    return WrittenPdf::withValue(
        page.body, dictionary, "/MediaBox",
        "[0 " + pdfPointsText(top - size.height()) + ' ' + pdfPointsText(size.width()) + ' ' + pdfPointsText(top) + ']');
}

// The picture a stand-in names, when the image is one of the record's.
std::optional<EmbeddedJpegs::Jpeg> standInJpeg(const WrittenPdf& pdf, const WrittenPdf::Object& image,
                                               QByteArrayView dictionary, const EmbeddedJpegs& jpegs) {
    if (WrittenPdf::value(dictionary, "/Width") != "2" || WrittenPdf::value(dictionary, "/Height") != "1")
        return std::nullopt;
    const std::optional<QByteArray> pixels = pdf.streamData(image);
    return pixels ? jpegs.named(*pixels) : std::nullopt;
}

// The streams the writer stored while the pages were drawn (every page's
// drawing, the fonts' files), each deflated into its object's new body on
// several threads at once. Objects already given new bodies are left out.
void deflateStoredStreams(const WrittenPdf& pdf, const std::map<int, EmbeddedJpegs::Jpeg>& standIns,
                          std::map<int, QByteArray>& bodies) {
    std::vector<std::pair<const WrittenPdf::Object*, QByteArrayView>> stored;
    for (const WrittenPdf::Object& object : pdf.objects()) {
        if (bodies.count(object.number) || standIns.count(object.number)) continue;
        const std::optional<QByteArrayView> bytes = pdf.streamBytes(object);
        if (bytes && StoredDeflate::isStored(*bytes) &&
            WrittenPdf::value(WrittenPdf::dictionary(object), "/Filter") == "/FlateDecode")
            stored.emplace_back(&object, *bytes);
    }
    std::vector<QByteArray> deflated(stored.size());
    // Each call writes only its own slot of a list sized beforehand, so no lock is needed. The map
    // of bodies, which could not be shared like that, is filled afterwards on the calling thread.
    workInParallel(stored.size(), [&](size_t k) { deflated[k] = StoredDeflate::deflated(stored[k].second); });
    for (size_t k = 0; k < stored.size(); ++k) {
        // One that cannot be deflated stays stored, which any reader reads as well.
        if (deflated[k].isEmpty()) continue;
        // The filter stays as it was, since stored and compressed blocks are both deflate data;
        // only the length changes.
        const QByteArrayView dictionary = WrittenPdf::dictionary(*stored[k].first);
        bodies[stored[k].first->number] =
            WrittenPdf::withValue(dictionary, dictionary, "/Length", QByteArray::number(deflated[k].size())) +
            "\nstream\n" + deflated[k] + "\nendstream";
    }
}

}  // namespace

// Throws std::runtime_error on failure, and as the objects go straight to the device, it may by
// then hold the beginning of a file.
void finishPdf(const QString& writtenPath, const DrawnText& drawn, const QSizeF& pageSize, QIODevice& out, int part,
               const EmbeddedJpegs* jpegs) {
    QFile file(writtenPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot finish the PDF: " + file.errorString().toStdString());
    // An empty file is not mapped and fails in the same way as a mapping refused. The parsed PDF
    // views these bytes without owning them, so the file must stay open until the copy is
    // finished.
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    if (!mapped) throw std::runtime_error("cannot finish the PDF: " + file.errorString().toStdString());
    try {
        const WrittenPdf pdf(QByteArrayView(mapped, file.size()));
        // The fonts first, in the order of their numbers: a font's descriptor and text map stand before it.
        std::vector<const WrittenPdf::Object*> fonts;
        for (const WrittenPdf::Object& object : pdf.objects()) {
            const QByteArrayView dictionary = WrittenPdf::dictionary(object);
            if (WrittenPdf::value(dictionary, "/Type") == "/Font" &&
                WrittenPdf::value(dictionary, "/Subtype") == "/Type0")
                fonts.push_back(&object);
        }
        // A font's place in this order becomes the index in its subset tag, so the order must not
        // depend on how the objects are listed.
        std::sort(fonts.begin(), fonts.end(), [](const auto* a, const auto* b) { return a->number < b->number; });
        NewBodies bodies;
        for (size_t i = 0; i < fonts.size(); ++i) finishFont(pdf, *fonts[i], part, int(i), drawn, bodies);

        // The pictures' stand-ins, by object number.
        std::map<int, EmbeddedJpegs::Jpeg> standIns;
        for (const WrittenPdf::Object& object : pdf.objects()) {
            const QByteArrayView dictionary = WrittenPdf::dictionary(object);
            if (!jpegs || WrittenPdf::value(dictionary, "/Subtype") != "/Image") continue;
            if (std::optional<EmbeddedJpegs::Jpeg> jpeg = standInJpeg(pdf, object, dictionary, *jpegs))
                standIns.emplace(object.number, std::move(*jpeg));
        }
        // This must follow both steps above, since it leaves out the objects they have claimed.
        deflateStoredStreams(pdf, standIns, bodies);

        // No object is added, dropped or renumbered, so the written file's size and trailer still
        // hold for the copy.
        PdfCopy copy(out, pdf.size());
        copy.write(pdf.head());
        for (const WrittenPdf::Object& object : pdf.objects()) {
            copy.beginObject(object.number);
            const QByteArrayView dictionary = WrittenPdf::dictionary(object);
            const auto found = bodies.find(object.number);
            const auto standIn = standIns.find(object.number);
            if (found != bodies.end()) {
                copy.write(found->second);
            } else if (WrittenPdf::value(dictionary, "/Type") == "/Page") {
                copy.write(exactPageBody(object, dictionary, pageSize));
            } else if (standIn != standIns.end()) {
                const EmbeddedJpegs::Jpeg& jpeg = standIn->second;
                // A picture's bytes are fetched only when its object's turn comes, so the pictures
                // are not all held at once.
                const QByteArray bytes = jpegs->bytes(jpeg);
                if (bytes.isEmpty()) throw std::runtime_error("a picture's bytes could not be read back");
                copy.write("<<\n/Type /XObject\n/Subtype /Image\n/Width " + QByteArray::number(jpeg.pixels.width()) +
                           "\n/Height " + QByteArray::number(jpeg.pixels.height()) +
                           "\n/BitsPerComponent 8\n/ColorSpace /DeviceRGB\n/Filter /DCTDecode\n/Length " +
                           QByteArray::number(bytes.size()) + "\n>>\nstream\n");
                copy.write(bytes);
                copy.write("\nendstream");
            } else {
                copy.write(object.body);
            }
            copy.endObject();
        }
        copy.finish(pdf.trailer());
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("cannot finish the PDF: ") + e.what());
    }
}

// Appends the pages of each input in the order given. All inputs are opened before the writer is
// made, so one that cannot be read throws before any page is written.
void joinPdf(const QStringList& inputs, QIODevice& out) {
    // The source documents must stay open until the result is written: their
    // pages are copied from them as it is written.
    std::vector<std::unique_ptr<QPDF>> sources;
    // Declared after the sources, the joined document is destroyed before them.
    QPDF joined;
    joined.emptyPDF();
    QPDFPageDocumentHelper pages(joined);
    for (const QString& input : inputs) {
        auto source = std::make_unique<QPDF>();
        // qpdf would otherwise print its warnings to the error stream; errors still arrive as
        // exceptions.
        source->setSuppressWarnings(true);
        try {
            source->processInputSource(std::make_shared<FileWindowSource>(input));
            // The false asks for the page to be added at the end; true would put it first and
            // reverse the order.
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages()) pages.addPage(page, false);
        } catch (const std::exception& e) {
            throw std::runtime_error("cannot read the PDF " + input.toStdString() + ": " + e.what());
        }
        sources.push_back(std::move(source));
    }
    try {
        // The writer keeps only a pointer to the pipeline, which therefore stands before it and
        // outlives it.
        DevicePipeline pipeline(out);
        QPDFWriter writer(joined);
        writer.setOutputPipeline(&pipeline);
        writer.write();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("cannot write the joined PDF: ") + e.what());
    }
}

}  // namespace printing
