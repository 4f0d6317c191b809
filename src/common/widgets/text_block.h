#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace widgets {

// How a text that needs more lines than it may take ends.
enum class TextOverflow { ellipsis, fade };

// A paragraph laid out for one width, shared by the text controls and the
// list row painter so that a row painted by a delegate and a row made of
// controls wrap, cut and shrink their texts alike.
class TextBlock {
public:
    struct Style {
        QFont font;
        int maxLines = 0;  // 0: as many as the text needs
        Qt::LayoutDirection direction = Qt::RightToLeft;
        Qt::Alignment alignment = Qt::AlignLeading;
        TextOverflow overflow = TextOverflow::ellipsis;
        bool breakLongWords = true;  // else a word wider than the line overflows it
    };

    TextBlock(const QString& text, const Style& style, qreal width);
    ~TextBlock();
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;

    qreal height() const { return height_; }
    qreal width() const { return width_; }
    // The widest line, without the cut.
    qreal naturalWidth() const { return naturalWidth_; }
    // More text remains than the lines show.
    bool isCut() const { return cut_; }
    // Every line fits the width and nothing is cut.
    bool fits() const { return !cut_ && naturalWidth_ <= width_ + 0.5; }

    void draw(QPainter& painter, const QPointF& topLeft, const QColor& color) const;

private:
    Qt::Alignment visualAlignment() const;
    void drawLines(QPainter& painter, const QPointF& topLeft) const;

    Style style_;
    qreal width_;
    Qt::LayoutDirection reading_;  // the text's own; the style's direction places it
    std::unique_ptr<QTextLayout> layout_;
    int shownLines_ = 0;
    qreal height_ = 0;
    qreal naturalWidth_ = 0;
    bool cut_ = false;
    QString ellipsisLine_;  // the last line, elided, when cut with an ellipsis
};

// One line of a record's text painted in a row: read in its own direction
// whatever the page's, standing at the page's start side of `box` (or at
// the side `alignment` names, as leading or trailing), cut at its own end
// with an ellipsis when too long, and centred in the box's height. The
// width it takes.
qreal drawTextLine(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
                  Qt::LayoutDirection page, Qt::Alignment alignment = Qt::AlignLeading);

// The largest pixel size from `largest` down to `smallest` in steps of `step`
// at which the text fits the width in the style's lines without breaking a
// word; `smallest` when none does.
int fittingPixelSize(const QString& text, TextBlock::Style style, qreal width, int largest, int smallest, int step = 1);

}  // namespace widgets
