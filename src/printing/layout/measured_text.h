#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <thread>

#include "text_style.h"
#include "thread_flag.h"

class QPainter;

namespace printing {

// One text shaped in its own direction (right to left unless its first
// letter is Latin) and broken into lines at a width, in points. A text that
// does not fit on one line keeps half an em free on its open side, away
// from the next column.
// Shaping happens once; painting reuses the lines, on the thread that shaped
// them. Shaped text holds the font engines of its thread, which serve that
// thread alone, so a part of a document drawn on another thread shapes the
// text again there, into the same lines, and lets it go once drawn.
class MeasuredText {
public:
    MeasuredText(const QString& text, const TextStyle& style, qreal width);

    // While one lives on a thread, texts made there keep their measures but
    // not their shaped lines, which would hold the thread's font engines past
    // its work: a helper laying out part of a document, whose text is drawn
    // on other threads (and shaped again there) after the helper has gone.
    struct MeasuringOnly;
    using MeasuresOnly = ThreadFlag<MeasuringOnly>::Scope;

    qreal width() const { return width_; }
    qreal height() const { return height_; }
    // The widest line, which is never more than the width its lines break at.
    qreal usedWidth() const { return usedWidth_; }
    int lineCount() const { return lineCount_; }

    void paint(QPainter& painter, const QPointF& topLeft) const;

    // The width the text takes on one line, unbroken.
    static qreal naturalWidth(const QString& text, const QFont& font);
    // The width of the text's longest word: less would break inside a word.
    static qreal longestWordWidth(const QString& text, const QFont& font);

private:
    // Lays the text out at the line width, smaller or cut as the style
    // says; whether it shows whole at its own size.
    bool arrange(const QString& text, const TextStyle& style);
    // Lays the text out afresh; how many of its characters the lines hold.
    int layOut(const QString& text, const QFont& font, const TextStyle& style);
    struct Lines {
        int end = 0;  // how many of the text's characters the lines hold
        int count = 0;
        qreal height = 0;
        qreal usedWidth = 0;
    };
    // The shown text shaped and broken into its lines on the calling thread.
    Lines shape(QTextLayout& layout) const;
    void draw(QPainter& painter, const QTextLayout& layout, const QPointF& topLeft) const;

    std::shared_ptr<QTextLayout> layout_;  // none when measured only
    int lineCount_ = 0;
    // What shaping the shown text again takes.
    QString text_;
    QFont font_;
    QTextOption option_;
    int maxLines_ = 0;
    qreal leading_ = 0;
    std::thread::id shapedOn_;
    QColor color_;
    qreal width_ = 0;
    qreal lineWidth_ = 0;  // where the lines break: the width, less the open room of a text that fills it
    qreal inset_ = 0;      // where the lines start within the width
    qreal height_ = 0;
    qreal usedWidth_ = 0;
};

}  // namespace printing
