#pragma once

#include <QRawFont>
#include <QSet>
#include <QString>
#include <map>
#include <vector>

class QPainter;
class QPointF;
class QTextLayout;
class QTextLine;

namespace printing {

// What each drawn glyph stands for, noted while a document is painted. A PDF
// writer names a glyph by the first character its font maps to it: a letter's
// joined form, an Arabic-Indic digit where a Persian one was printed, nothing
// at all for a half-space. Copying text out of the file gives back what was
// printed only when its text maps are written from this record instead.
class DrawnText {
public:
    // One face's glyphs and the text each was drawn for.
    struct Face {
        QRawFont font;
        std::map<quint32, QString> texts;
    };

    // Notes the glyphs of a line of the layout with the characters they came
    // from. A half-space shapes to no glyph of its own, so it is drawn as its
    // face's invisible half-space glyph (or the bundled face's) where it stands.
    void drawLine(QPainter& painter, const QTextLayout& layout, const QTextLine& line, const QPointF& topLeft);

    const std::vector<Face>& faces() const { return faces_; }

    // The record of the document painted on this thread, while one is.
    static DrawnText* current();

    // Makes a record the current one for as long as it lives.
    class Scope {
    public:
        explicit Scope(DrawnText& record);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DrawnText* previous_;
    };

private:
    std::vector<Face>::iterator faceOf(const QRawFont& font);
    // Whether every glyph the line draws is noted already.
    bool notesEveryGlyphOf(const QTextLine& line);
    void note(const QRawFont& font, quint32 glyph, const QString& text);
    void drawHalfSpace(QPainter& painter, const QRawFont& face, const QPointF& baseline);

    std::vector<Face> faces_;
    // The lines already noted, by font, direction and text: the same line
    // shapes into the same glyphs, so noting it again would change nothing.
    QSet<QString> notedLines_;
};

}  // namespace printing
