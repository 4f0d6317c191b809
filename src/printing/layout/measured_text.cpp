#include "measured_text.h"

#include <QPainter>
#include <QTextOption>
#include <cmath>
#include <unordered_map>

#include "drawn_text.h"
#include "font_facts.h"
#include "point_device.h"

namespace printing {

namespace {

QTextOption rightToLeft(Qt::Alignment alignment, bool wholeWords = false) {
    QTextOption option(alignment);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(wholeWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    return option;
}

// The direction of a text of its own: that of its first letter, so that a
// Latin address reads "12 Azadi St" and not "Azadi St 12"; right to left
// for a text of no letters (numbers, signs), as the page around it.
Qt::LayoutDirection directionOf(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::RightToLeft;
}

// The text laid out in its own direction, on the side of its place that
// the style names. QTextLayout reads an alignment as seen on the page,
// whatever the direction of the text or the absolute flag, so a Latin run
// changes only the order it reads in, never the side it stands on. A
// style that names no side starts at the right, as a right-to-left page.
QTextOption ownDirection(const QString& text, Qt::Alignment alignment, bool wholeWords) {
    Qt::Alignment placed = alignment & ~Qt::AlignAbsolute;
    if (!(placed & Qt::AlignHorizontal_Mask)) placed |= Qt::AlignRight;
    QTextOption option = rightToLeft(placed, wholeWords);
    option.setTextDirection(directionOf(text));
    return option;
}

constexpr QChar kEllipsis(0x2026);

// The room a text that fills its place keeps free on its open side: half
// an em, enough that a reader and a reader's tool see where it ends and the
// next column begins.
qreal openRoom(const QFont& font) { return std::max<qreal>(font.pointSizeF(), 0) / 2; }

// Where the lines broken that much narrower stand in the text's place: the
// free room at the side the text does not keep to.
qreal insetFor(Qt::Alignment alignment, qreal room) {
    if (alignment & Qt::AlignLeft) return 0;
    if (alignment & Qt::AlignHCenter) return room / 2;
    return room;
}

qreal measuredWidestLine(const QString& text, const QFont& font, qreal lineWidth);

}  // namespace

MeasuredText::MeasuredText(const QString& text, const TextStyle& style, qreal width)
    : color_(style.color), width_(width), lineWidth_(width) {
    // A text that wraps, is cut or is drawn smaller fills its place to both
    // edges; the column beside it would then read on into it ("... بطری
    // ۲,۴۵۰,۰۰۰" as one text). Such a text is broken narrower, with the
    // room kept on its open side.
    const qreal room = openRoom(style.font);
    const bool roomToGive = width > 2 * room;
    if (!roomToGive || measuredWidestLine(text, style.font, 1e6) <= width) {
        if (arrange(text, style) || !roomToGive) return;
    }
    lineWidth_ = width - room;
    inset_ = insetFor(ownDirection(text, style.alignment, style.wholeWords).alignment(), room);
    arrange(text, style);
}

bool MeasuredText::arrange(const QString& text, const TextStyle& style) {
    if (!style.wholeWords) return layOut(text, style.font, style) == text.size();
    // Smaller rather than broken: a phone number cut in two reads as another number.
    QFont font = style.font;
    const qreal longest = longestWordWidth(text, font);
    const bool smaller = longest > lineWidth_ && lineWidth_ > 0;
    if (smaller) font.setPointSizeF(font.pointSizeF() * lineWidth_ / longest);
    int kept = layOut(text, font, style);
    // A cut shows: the last whole words that fit, then the ellipsis.
    QString shown = text.left(kept);
    while (kept < text.size() && !shown.isEmpty()) {
        const qsizetype blank = shown.trimmed().lastIndexOf(u' ');
        shown = blank < 0 ? QString() : shown.left(blank).trimmed();
        if (layOut(shown + u' ' + kEllipsis, font, style) == shown.size() + 2) return false;
    }
    if (kept < text.size()) layOut(QString(kEllipsis), font, style);
    return kept == text.size() && !smaller;
}

int MeasuredText::layOut(const QString& text, const QFont& font, const TextStyle& style) {
    text_ = text;
    font_ = font;
    option_ = ownDirection(text, style.alignment, style.wholeWords);
    maxLines_ = style.maxLines;
    leading_ = FontFacts::of(font).leading;
    shapedOn_ = std::this_thread::get_id();
    layout_ = std::make_shared<QTextLayout>(text_, font_, &PointDevice::instance());
    const Lines lines = shape(*layout_);
    if (ThreadFlag<MeasuringOnly>::raised()) layout_.reset();
    lineCount_ = lines.count;
    height_ = lines.height;
    usedWidth_ = lines.usedWidth;
    return lines.end;
}

MeasuredText::Lines MeasuredText::shape(QTextLayout& layout) const {
    layout.setTextOption(option_);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    Lines lines;
    qreal y = 0;
    for (int n = 0; maxLines_ == 0 || n < maxLines_; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth_);
        line.setPosition(QPointF(inset_, y));
        y += line.height() + leading_;
        lines.usedWidth = std::max(lines.usedWidth, std::min(line.naturalTextWidth(), lineWidth_));
        lines.end = line.textStart() + line.textLength();
        ++lines.count;
    }
    layout.endLayout();
    lines.height = std::max<qreal>(0, y - leading_);
    return lines;
}

void MeasuredText::paint(QPainter& painter, const QPointF& topLeft) const {
    if (layout_ && std::this_thread::get_id() == shapedOn_) {
        draw(painter, *layout_, topLeft);
        return;
    }
    QTextLayout own(text_, font_, &PointDevice::instance());
    shape(own);
    draw(painter, own, topLeft);
}

void MeasuredText::draw(QPainter& painter, const QTextLayout& layout, const QPointF& topLeft) const {
    painter.setPen(color_);
    layout.draw(&painter, topLeft);
    if (DrawnText* record = DrawnText::current())
        for (int i = 0; i < layout.lineCount(); ++i) record->drawLine(painter, layout, layout.lineAt(i), topLeft);
}

namespace {

// The widest line of the text broken at a width.
qreal widestLine(const QString& text, const QFont& font, qreal lineWidth) {
    QTextLayout layout(text, font, &PointDevice::instance());
    QTextOption option = rightToLeft(Qt::AlignRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

// The widths measured on this thread, by text, font and line width: a
// document repeats its labels, its currency and many a figure, and a row asks
// for each of its texts' widths more than once while it is laid out.
qreal measuredWidestLine(const QString& text, const QFont& font, qreal lineWidth) {
    // The font by its key, so no font outlives the application in the cache.
    struct Measure {
        QString text;
        QString font;
        qreal lineWidth;
        bool operator==(const Measure&) const = default;
    };
    struct MeasureHash {
        size_t operator()(const Measure& m) const { return qHashMulti(0, m.text, m.font, m.lineWidth); }
    };
    // Enough for every text of a long document's pages in flight; emptied when full.
    constexpr size_t kMostMeasures = 4096;
    thread_local std::unordered_map<Measure, qreal, MeasureHash> measured;
    Measure measure{text, FontFacts::of(font).key, lineWidth};
    const auto found = measured.find(measure);
    if (found != measured.end()) return found->second;
    if (measured.size() >= kMostMeasures) measured.clear();
    const qreal widest = widestLine(text, font, lineWidth);
    measured.emplace(std::move(measure), widest);
    return widest;
}

}  // namespace

// A hair of room so that laying the text out at these widths never breaks it further.
qreal MeasuredText::naturalWidth(const QString& text, const QFont& font) {
    return std::ceil(measuredWidestLine(text, font, 1e6)) + 0.5;
}

// Broken at no width, every line holds one word.
qreal MeasuredText::longestWordWidth(const QString& text, const QFont& font) {
    return std::ceil(measuredWidestLine(text, font, 0)) + 0.5;
}

}  // namespace printing
