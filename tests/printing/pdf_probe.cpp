/*
 * Reads a finished PDF back through the Poppler command-line tools, so that tests can judge its
 * text, fonts, images, page sizes and look. Each probe writes the bytes to a PdfFile, hands its
 * path to run() and parses what the tool prints; renderPage() leaves a PNG instead. text() folds
 * spellings and digits to one form, on which letters(), numbers() and hasWords() build, while
 * copiedText() and words() take out only the direction marks.
 */
#include "pdf_probe.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/persian_digits.h"

namespace pdf_probe {

namespace {

// A tool that does not start, takes over 60 seconds or ends with a nonzero code makes this throw
// with the tool's error output, so a failed run is not taken for an empty document.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A PDF in a temporary file that lives as long as this object.
class PdfFile {
public:
    explicit PdfFile(const QByteArray& pdf) : file_(QDir::tempPath() + QStringLiteral("/probe-XXXXXX.pdf")) {
        // The flush matters because another process reads the file by its path; bytes still in the
        // buffer would be missing there.
        if (!file_.open() || file_.write(pdf) != pdf.size() || !file_.flush())
            throw std::runtime_error("cannot write the probe file");
    }
    QString path() const { return file_.fileName(); }

private:
    QTemporaryFile file_;
};

QString fold(const QString& raw) {
    // Normalizing comes first because it turns joined letter shapes into plain letters, which the
    // replacements below then catch: U+FEF3 becomes U+064A here and U+06CC there.
    QString text = raw.normalized(QString::NormalizationForm_KC);
    static const QRegularExpression marks(QStringLiteral("[\u200c\u200d\u200e\u200f\u202a-\u202e\u2066-\u2069\u0640]"));
    text.remove(marks);
    text.replace(QChar(0x064A), QChar(0x06CC)).replace(QChar(0x0649), QChar(0x06CC));
    text.replace(QChar(0x0643), QChar(0x06A9));
    text.replace(QChar(0x066B), u'.');  // the Persian decimal separator
    return common::toAsciiDigits(text);
}

}  // namespace

QString text(const QByteArray& pdf) {
    const PdfFile file(pdf);
    return fold(run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file.path(), "-"}));
}

QString copiedText(const QByteArray& pdf) {
    const PdfFile file(pdf);
    static const QRegularExpression directionMarks(QStringLiteral("[\u202a-\u202e\u2066-\u2069]"));
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file.path(), "-"})
        .remove(directionMarks);
}

QString strangers(const QString& copied) {
    QString found;
    for (const QChar c : copied) {
        const char16_t u = c.unicode();
        // Two ranges hold presentation forms of Arabic letters and the third the Arabic-Indic
        // digits; the Persian digits from U+06F0 pass. The rial sign U+FDFC lies in the first
        // range but is a character in its own right.
        if (u != 0xFDFC && ((u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF) || (u >= 0x0660 && u <= 0x0669)))
            found += c;
    }
    return found;
}

QString letters(const QString& text) {
    QString folded = fold(text);
    // Brackets come out of right-to-left lines as their mirror images, and
    // a colon may land on either side of the word it follows.
    static const QRegularExpression blanksAndMarks(QStringLiteral("[\\s()\\[\\]:]+"));
    return folded.remove(blanksAndMarks);
}

std::set<QString> numbers(const QString& folded) {
    std::set<QString> found;
    // A number starts and ends with a digit and may hold separators between, so a full stop after
    // 450,000 is left off and -550,000 loses its sign. The text must be folded first, as only
    // ASCII digits match here.
    static const QRegularExpression digits(QStringLiteral("\\d(?:[\\d,.:/]*\\d)?"));
    for (const auto& match : digits.globalMatch(folded)) found.insert(match.captured());
    return found;
}

bool hasWords(const QString& folded, const QString& phrase) {
    const QString all = letters(folded);
    // Each word is sought by itself, in any order and also inside longer words. One that is only a
    // colon or a bracket becomes empty and is passed over.
    for (const QString& word : phrase.split(u' ', Qt::SkipEmptyParts))
        if (!letters(word).isEmpty() && !all.contains(letters(word))) return false;
    return true;
}

namespace {

bool rightToLeft(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
}

// pdftotext gives right-to-left text one glyph a word, from left to right,
// each glyph's letters reversed; a run of digits comes whole, in its order.
QString logicalText(const std::vector<QString>& pieces) {
    if (std::none_of(pieces.begin(), pieces.end(), rightToLeft)) {
        QString text;
        for (const QString& piece : pieces) text += piece;
        return text;
    }
    QString text;
    // For a word read as 1 2 3 whose last two letters share a glyph, the pieces come as 32 and 1;
    // going backwards and reversing each gives 1, then 23.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        QString part = *piece;
        if (rightToLeft(part)) std::reverse(part.begin(), part.end());
        text += part;
    }
    return text;
}

}  // namespace

std::vector<Word> words(const QByteArray& pdf) {
    const PdfFile file(pdf);
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                           QStringLiteral("UTF-8"), file.path(), "-"});
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    static const QRegularExpression directionMarks(QStringLiteral("[\u202a-\u202e\u2066-\u2069]"));
    struct Piece {
        int page;
        QRectF box;
        QString text;
    };
    std::vector<Piece> pieces;
    int page = 0;
    for (const auto& match : tag.globalMatch(html)) {
        if (match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        // The ampersand is decoded last; done first, it could form a new entity that the other
        // replacements would decode again.
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        pieces.push_back({page, QRectF(topLeft, bottomRight), text.remove(directionMarks)});
    }
    // Glyphs that touch on one line, as pdftotext lists them from left to
    // right, are one word; a blank parts them.
    std::vector<Word> found;
    std::vector<QString> parts;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        // While parts is not empty, found has a word, so back() is valid. Tops may differ by less
        // than 0.5 point and the gap must be under 1: after a right edge of 100, a piece at 100.4
        // joins and one at 103 starts a new word.
        const bool joins = !parts.empty() && found.back().page == piece.page &&
                           std::abs(found.back().box.top() - piece.box.top()) < 0.5 &&
                           std::abs(piece.box.left() - found.back().box.right()) < 1;
        if (joins) {
            found.back().box |= piece.box;
        } else {
            if (!parts.empty()) found.back().text = logicalText(parts);
            parts.clear();
            found.push_back({piece.page, piece.box, {}});
        }
        parts.push_back(piece.text);
    }
    // The loop sets a word's text only when the next one starts, so the last word is finished
    // here.
    if (!parts.empty()) found.back().text = logicalText(parts);
    return found;
}

std::vector<Font> fonts(const QByteArray& pdf) {
    const PdfFile file(pdf);
    const QStringList lines = run(QStringLiteral("pdffonts"), {file.path()}).split(u'\n', Qt::SkipEmptyParts);
    std::vector<Font> result;
    // After two header lines: name, type (one or two words), encoding, emb, sub, uni, object, id.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (cells.size() < 7) continue;
        // Counted from the end because the type may be two words: nine cells with CID TrueType put
        // emb at 4, the type in cells 1 and 2 and the encoding in 3.
        const qsizetype emb = cells.size() - 5;
        result.push_back({cells[0], cells.mid(1, emb - 2).join(u' '), cells[emb] == u"yes"});
    }
    return result;
}

std::vector<Image> images(const QByteArray& pdf) {
    const PdfFile file(pdf);
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file.path()}).split(u'\n', Qt::SkipEmptyParts);
    std::vector<Image> result;
    // After two header lines: page, num, type, width, height, color, comp, bpc, enc, interp, object, id...
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (cells.size() < 11) continue;
        result.push_back({cells[0].toInt(), cells[10].toInt(), QSize(cells[3].toInt(), cells[4].toInt()), cells[8]});
    }
    return result;
}

std::vector<QSizeF> pageSizes(const QByteArray& pdf) {
    const PdfFile file(pdf);
    // Given a page range, pdfinfo prints a numbered size line for each page; the high last page
    // takes in the whole document.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("100000"), file.path()});
    std::vector<QSizeF> sizes;
    static const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (const auto& match : size.globalMatch(info))
        sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

// A point is 1/72 inch and an inch 25.4 mm, so 210 mm gives 595.28 points; a height of 0 stays 0.
QSizeF millimetres(qreal width, qreal height) { return QSizeF(width, height) * 72 / 25.4; }

bool sameSize(const QSizeF& page, const QSizeF& paper) {
    return std::abs(page.width() - paper.width()) < 0.01 &&
           (paper.height() == 0 || std::abs(page.height() - paper.height()) < 0.01);
}

QString renderPage(const QByteArray& pdf, const QString& pngBase, int page, int dpi) {
    const PdfFile file(pdf);
    // The singlefile option keeps the page number out of the file name, so the result is pngBase
    // with .png added. Giving the same page as first and last renders just that one, counted from
    // 1.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                     QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                                     QStringLiteral("-l"), QString::number(page), file.path(), pngBase});
    return pngBase + QStringLiteral(".png");
}

}  // namespace pdf_probe
