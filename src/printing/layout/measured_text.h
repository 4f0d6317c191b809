#pragma once

#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <memory>

#include "text_style.h"

class QPainter;

namespace printing {

// One text shaped in its own direction (right to left unless its first
// letter is Latin) and broken into lines at a width, in points.
// Shaping happens once; painting reuses the lines.
class MeasuredText {
public:
    MeasuredText(const QString& text, const TextStyle& style, qreal width);

    qreal width() const { return width_; }
    qreal height() const { return height_; }
    // The widest line, which is never more than the width asked for.
    qreal usedWidth() const { return usedWidth_; }
    int lineCount() const;

    void paint(QPainter& painter, const QPointF& topLeft) const;

    // The width the text takes on one line, unbroken.
    static qreal naturalWidth(const QString& text, const QFont& font);
    // The width of the text's longest word: less would break inside a word.
    static qreal longestWordWidth(const QString& text, const QFont& font);

private:
    // Lays the text out afresh; how many of its characters the lines hold.
    int layOut(const QString& text, const QFont& font, const TextStyle& style, qreal width);

    std::shared_ptr<QTextLayout> layout_;
    QColor color_;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal usedWidth_ = 0;
};

}  // namespace printing
