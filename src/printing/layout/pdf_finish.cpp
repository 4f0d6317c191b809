#include "pdf_finish.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

#include "device_pipeline.h"
#include "file_window_source.h"

namespace printing {

namespace {

// A font's text map: the text each glyph (by its number in the font) stands for.
using TextMap = std::map<unsigned, QString>;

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
    static const QRegularExpression ranges(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression range(QStringLiteral("<(\\w+)>\\s*<(\\w+)>\\s*(\\[[^\\]]*\\]|<\\w*>)"));
    static const QRegularExpression hex(QStringLiteral("<(\\w*)>"));
    for (const auto& block : ranges.globalMatch(cmap))
        for (const auto& entry : range.globalMatch(block.captured(1))) {
            const unsigned first = entry.captured(1).toUInt(nullptr, 16);
            const unsigned last = entry.captured(2).toUInt(nullptr, 16);
            const QString target = entry.captured(3);
            if (target.startsWith(u'[')) {
                unsigned code = first;
                for (const auto& item : hex.globalMatch(target)) map[code++] = textOfHex(item.captured(1));
                continue;
            }
            const QString start = textOfHex(target.mid(1, target.size() - 2));
            for (unsigned code = first; code <= last && !start.isEmpty(); ++code) {
                QString text = start;
                text.back() = QChar(char16_t(text.back().unicode() + (code - first)));
                map[code] = text;
            }
        }
    static const QRegularExpression singles(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression single(QStringLiteral("<(\\w+)>\\s*<(\\w*)>"));
    for (const auto& block : singles.globalMatch(cmap))
        for (const auto& entry : single.globalMatch(block.captured(1)))
            map[entry.captured(1).toUInt(nullptr, 16)] = textOfHex(entry.captured(2));
    return map;
}

std::string writeTextMap(const TextMap& map) {
    QString cmap = QStringLiteral(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    std::vector<std::pair<unsigned, QString>> entries;
    for (const auto& [code, text] : map)
        if (!text.isEmpty()) entries.emplace_back(code, text);
    // A CMap block holds at most a hundred entries.
    for (size_t i = 0; i < entries.size(); i += 100) {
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
        if (!fontName.startsWith(family, Qt::CaseInsensitive)) continue;
        const QString style = QString(face.font.styleName()).remove(u' ');
        const bool spelled = fontName.compare(family + u'-' + style, Qt::CaseInsensitive) == 0 ||
                             (fontName.compare(family, Qt::CaseInsensitive) == 0 && style.compare(u"Regular") == 0);
        size_t score = spelled ? named.size() + 1 : 0;
        for (const auto& [code, text] : named) score += face.texts.count(glyphOf(face, text));
        if (score > bestScore) {
            best = &face;
            bestScore = score;
        }
    }
    return best;
}

TextMap drawnTextMap(const TextMap& named, const DrawnText::Face* face) {
    TextMap map;
    for (const auto& [code, text] : named) {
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
    const QByteArray digest = QCryptographicHash::hash(fontName.toUtf8() + QByteArray::number(part) + '/' +
                                                           QByteArray::number(index) + QByteArray::fromStdString(textMap),
                                                       QCryptographicHash::Md5);
    QString tag;
    for (int i = 0; i < 6; ++i) tag += QChar(u'A' + quint8(digest[i]) % 26);
    return tag + u'+';
}

void finishFont(QPDFObjectHandle font, int part, int index, const DrawnText& drawn) {
    QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
    QPDFObjectHandle cidFont = font.getKey("/DescendantFonts").getArrayItem(0);
    if (!toUnicode.isStream() || !cidFont.isDictionary()) return;
    static const QRegularExpression oldTag(QStringLiteral("^[A-Z]{6}\\+"));
    const QString name = QString::fromStdString(font.getKey("/BaseFont").getName()).mid(1).remove(oldTag);
    const std::shared_ptr<Buffer> data = toUnicode.getStreamData(qpdf_dl_generalized);
    const TextMap named = readTextMap(QString::fromLatin1(reinterpret_cast<const char*>(data->getBuffer()),
                                                          qsizetype(data->getSize())));
    const std::string cmap = writeTextMap(drawnTextMap(named, faceOf(name, named, drawn)));
    toUnicode.replaceStreamData(cmap, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());

    const QPDFObjectHandle tagged = QPDFObjectHandle::newName("/" + (subsetTag(name, part, index, cmap) + name).toStdString());
    font.replaceKey("/BaseFont", tagged);
    cidFont.replaceKey("/BaseFont", tagged);
    QPDFObjectHandle descriptor = cidFont.getKey("/FontDescriptor");
    if (descriptor.isDictionary()) descriptor.replaceKey("/FontName", tagged);
}

// The writer rounds a page to whole points and draws from its top edge, so
// the exact page keeps that top and moves the bottom.
void setPageBox(QPDFObjectHandle page, const QSizeF& size) {
    QPDFObjectHandle box = page.getKey("/MediaBox");
    if (!box.isArray() || box.getArrayNItems() != 4) return;
    const double top = box.getArrayItem(3).getNumericValue();
    page.replaceKey("/MediaBox", QPDFObjectHandle::newArray({QPDFObjectHandle::newInteger(0),
                                                             QPDFObjectHandle::newReal(top - size.height(), 4),
                                                             QPDFObjectHandle::newReal(size.width(), 4),
                                                             QPDFObjectHandle::newReal(top, 4)}));
}

// Puts the picture's JPEG bytes in place of its stand-in, when the image is one
// of the record's. A picture whose bytes cannot be read back sets `unread`.
void putJpegInPlace(QPDFObjectHandle image, const EmbeddedJpegs& jpegs, bool& unread) {
    QPDFObjectHandle dict = image.getDict();
    QPDFObjectHandle width = dict.getKey("/Width");
    QPDFObjectHandle height = dict.getKey("/Height");
    if (!width.isInteger() || width.getIntValue() != 2 || !height.isInteger() || height.getIntValue() != 1) return;
    const std::shared_ptr<Buffer> data = image.getStreamData(qpdf_dl_generalized);
    const std::optional<EmbeddedJpegs::Jpeg> jpeg =
        jpegs.named(QByteArray(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize())));
    if (!jpeg) return;
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(jpeg->pixels.width()));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(jpeg->pixels.height()));
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    for (const char* key : {"/SMask", "/Mask", "/Decode"}) dict.removeKey(key);
    image.replaceStreamData(
        [&jpegs, &unread, jpeg = *jpeg](Pipeline* pipeline) {
            const QByteArray bytes = jpegs.bytes(jpeg);
            if (bytes.isEmpty()) unread = true;
            pipeline->write(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
            pipeline->finish();
        },
        QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
}

}  // namespace

void finishPdf(const QString& writtenPath, const DrawnText& drawn, const QSizeF& pageSize, QIODevice& out, int part,
               const EmbeddedJpegs* jpegs) {
    bool unread = false;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processInputSource(std::make_shared<FileWindowSource>(writtenPath));
        int index = 0;
        for (QPDFObjectHandle object : pdf.getAllObjects()) {
            if (object.isDictionary() && object.getKey("/Type").isNameAndEquals("/Font") &&
                object.getKey("/Subtype").isNameAndEquals("/Type0"))
                finishFont(object, part, index++, drawn);
            else if (jpegs && object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
                putJpegInPlace(object, *jpegs, unread);
        }
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            setPageBox(page.getObjectHandle(), pageSize);
        DevicePipeline pipeline(out);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&pipeline);
        writer.write();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("cannot finish the PDF: ") + e.what());
    }
    if (unread) throw std::runtime_error("cannot finish the PDF: a picture's bytes could not be read back");
}

void joinPdf(const QStringList& inputs, QIODevice& out) {
    // The source documents must stay open until the result is written: their
    // pages are copied from them as it is written.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF joined;
    joined.emptyPDF();
    QPDFPageDocumentHelper pages(joined);
    for (const QString& input : inputs) {
        auto source = std::make_unique<QPDF>();
        source->setSuppressWarnings(true);
        try {
            source->processInputSource(std::make_shared<FileWindowSource>(input));
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages()) pages.addPage(page, false);
        } catch (const std::exception& e) {
            throw std::runtime_error("cannot read the PDF " + input.toStdString() + ": " + e.what());
        }
        sources.push_back(std::move(source));
    }
    try {
        DevicePipeline pipeline(out);
        QPDFWriter writer(joined);
        writer.setOutputPipeline(&pipeline);
        writer.write();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("cannot write the joined PDF: ") + e.what());
    }
}

}  // namespace printing
