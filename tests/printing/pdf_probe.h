#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

// Reads a PDF back the way a person's tools would (poppler's pdftotext,
// pdffonts and pdfinfo), so the tests check what a reader gets out of it.
namespace pdf_probe {

// The text of every page, folded: presentation forms to letters, bidi marks
// and joiners dropped, Arabic letter variants to their Persian forms, digits
// to ASCII.
QString text(const QByteArray& pdf);
// The text of every page as a reader copies it out, only the direction marks
// that pdftotext adds around each run taken away: no folding of letters,
// digits or half-spaces.
QString copiedText(const QByteArray& pdf);
// The characters of a copied text that a reader never typed: joined letter
// forms (but the rial sign, which is typed so) and Arabic-Indic digits.
QString strangers(const QString& copied);
// A text folded as `text` folds, without blanks, brackets and colons: for
// comparing letters in order whatever the line breaks and the mirroring.
QString letters(const QString& text);
// Every number in the folded text, with its grouping, decimal point, date
// slashes or time colon: "250,000", "1.5", "1403/01/01", "14:05".
std::set<QString> numbers(const QString& folded);
// Whether every word of the phrase shows in the folded text with its letters
// in order. A wrapped cell may put other text between two of its words.
bool hasWords(const QString& folded, const QString& phrase);

// One word as pdftotext -bbox places it: the glyphs that touch on one line
// (a blank parts two words), their page (from 1), their box in points from
// the page's top left, and their text in reading order, as copied out.
struct Word {
    int page = 0;
    QRectF box;
    QString text;
};
std::vector<Word> words(const QByteArray& pdf);

struct Font {
    QString name;
    QString type;
    bool embedded = false;
};
std::vector<Font> fonts(const QByteArray& pdf);

// One drawing of a picture as pdfimages lists it: its page, the picture's
// object (the same for each drawing of one picture), its size in pixels and
// how the file encodes it ("jpeg", "image" for deflated pixels...).
struct Image {
    int page = 0;
    int object = 0;
    QSize pixels;
    QString encoding;
};
std::vector<Image> images(const QByteArray& pdf);

// Page sizes in points, rounded as pdfinfo prints them.
std::vector<QSizeF> pageSizes(const QByteArray& pdf);
// A paper size in millimetres, in points.
QSizeF millimetres(qreal width, qreal height);
// Whether a page is the paper's size within a hundredth of a point (a height
// of 0 asks for the width alone).
bool sameSize(const QSizeF& page, const QSizeF& paper);

// Renders one page to PNG for a look by eye; the path of the picture.
QString renderPage(const QByteArray& pdf, const QString& pngBase, int page = 1, int dpi = 110);

}  // namespace pdf_probe
