#include "drawn_text.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "font_facts.h"

namespace printing {

namespace {

thread_local DrawnText* currentRecord = nullptr;

constexpr QChar kHalfSpace(0x200C);

// The glyphs one character of a line was shaped into, with their face.
struct Shaped {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    bool rightToLeft = false;

    // The same glyphs at the same places: one cluster, not two equal letters.
    bool sameAs(const Shaped& other) const {
        return glyphs == other.glyphs && positions == other.positions && font.familyName() == other.font.familyName() &&
               font.styleName() == other.font.styleName();
    }
};

Shaped shape(const QTextLine& line, int from, int length) {
    Shaped shaped;
    for (const QGlyphRun& run : line.glyphRuns(from, length)) {
        if (shaped.glyphs.isEmpty()) {
            shaped.font = run.rawFont();
            shaped.rightToLeft = run.isRightToLeft();
        }
        shaped.glyphs += run.glyphIndexes();
        shaped.positions += run.positions();
    }
    return shaped;
}

}  // namespace

DrawnText* DrawnText::current() { return currentRecord; }

DrawnText::Scope::Scope(DrawnText& record) : previous_(currentRecord) { currentRecord = &record; }

DrawnText::Scope::~Scope() { currentRecord = previous_; }

void DrawnText::drawLine(QPainter& painter, const QTextLayout& layout, const QTextLine& line, const QPointF& topLeft) {
    const QString& text = layout.text();
    // Shaping each character apart is most of what drawing a text costs; a
    // catalogue repeats its captions, units and descriptions on every tile.
    // A line shapes as part of its whole text (a word broken across lines
    // stays joined), so the whole text and the line's place in it name it. A
    // line with a half-space is drawn here each time, so it is never skipped.
    if (!QStringView(text).mid(line.textStart(), line.textLength()).contains(kHalfSpace)) {
        const QString key = FontFacts::of(layout.font()).key + u'|' +
                            QString::number(int(layout.textOption().textDirection())) + u'|' +
                            QString::number(line.textStart()) + u'|' + QString::number(line.textLength()) + u'|' + text;
        if (notedLines_.contains(key)) return;
        notedLines_.insert(key);
        // Nor is a new line of glyphs all noted before (a name of letters and
        // digits printed already): each glyph keeps the text first noted for it.
        if (notesEveryGlyphOf(line)) return;
    }
    // Characters shaped into the same glyphs form one cluster (a ligature
    // such as lam-alef), which stands for all of them.
    Shaped cluster;
    QString clusterText;
    const auto flush = [&] {
        if (cluster.glyphs.isEmpty() || clusterText.isEmpty()) return;
        const bool onePerCharacter = cluster.glyphs.size() == clusterText.size();
        // A reader spreads a glyph's characters across its width from the
        // left and then reads a right-to-left word backwards, so a ligature's
        // letters are given from the left.
        QString text = clusterText;
        if (cluster.rightToLeft && !onePerCharacter) std::reverse(text.begin(), text.end());
        for (qsizetype g = 0; g < (onePerCharacter ? cluster.glyphs.size() : 1); ++g)
            note(cluster.font, cluster.glyphs[g], onePerCharacter ? clusterText.mid(g, 1) : text);
    };
    const int end = line.textStart() + line.textLength();
    for (int i = line.textStart(); i < end;) {
        const int length = text[i].isHighSurrogate() && i + 1 < end ? 2 : 1;
        const Shaped shaped = shape(line, i, length);
        if (text[i] == kHalfSpace) {
            flush();
            cluster = {};
            clusterText.clear();
            if (!shaped.glyphs.isEmpty())
                drawHalfSpace(painter, shaped.font, topLeft + QPointF(line.cursorToX(i), line.y() + line.ascent()));
        } else if (!clusterText.isEmpty() && shaped.sameAs(cluster)) {
            clusterText += text.mid(i, length);
        } else {
            flush();
            cluster = shaped;
            clusterText = text.mid(i, length);
        }
        i += length;
    }
    flush();
}

void DrawnText::drawHalfSpace(QPainter& painter, const QRawFont& face, const QPointF& baseline) {
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(kHalfSpace));
    const QList<quint32> space = face.glyphIndexesForString(QStringLiteral(" "));
    // A face without a glyph of its own for it keeps the half-space out of the copied text.
    if (glyphs.isEmpty() || glyphs[0] == 0 || glyphs == space) return;
    // Ending where the half-space stands, it lies between the letters on either side.
    const qreal advance = face.advancesForGlyphIndexes(glyphs).value(0).x();
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions({QPointF(-advance, 0)});
    // Some faces draw a mark for it, as an editor shows it; on paper it stays unseen.
    painter.save();
    painter.setPen(Qt::transparent);
    painter.drawGlyphRun(baseline, run);
    painter.restore();
    note(face, glyphs[0], QString(kHalfSpace));
}

std::vector<DrawnText::Face>::iterator DrawnText::faceOf(const QRawFont& font) {
    return std::find_if(faces_.begin(), faces_.end(), [&](const Face& f) {
        return f.font.familyName() == font.familyName() && f.font.styleName() == font.styleName();
    });
}

bool DrawnText::notesEveryGlyphOf(const QTextLine& line) {
    for (const QGlyphRun& run : line.glyphRuns()) {
        const auto face = faceOf(run.rawFont());
        if (face == faces_.end()) return false;
        for (const quint32 glyph : run.glyphIndexes())
            if (!face->texts.count(glyph)) return false;
    }
    return true;
}

void DrawnText::note(const QRawFont& font, quint32 glyph, const QString& text) {
    auto face = faceOf(font);
    if (face == faces_.end()) face = faces_.insert(faces_.end(), Face{font, {}});
    face->texts.emplace(glyph, text);
}

}  // namespace printing
