/*
 * Keeps the full text apart from the shown text and cuts it afresh whenever the text, mode, width
 * or font changes, so a label that grows gets its words back.
 */
#include "elided_label.h"

#include <QEvent>

namespace widgets {

namespace {

constexpr QChar kEllipsis(0x2026);

// The words of the text that fit the room with the ellipsis after them,
// without the blanks and commas that parted them from the next.
QString wholeWordsFitting(const QString& text, const QFontMetrics& metrics, int room) {
    // Drops one word per round: "red, green, blue" becomes "red, green…", then "red…". If no word
    // fits, the ellipsis stands alone, even when it is wider than the room.
    QString kept = text;
    while (!kept.isEmpty()) {
        const qsizetype blank = kept.lastIndexOf(u' ');
        kept = blank < 0 ? QString() : kept.left(blank);
        while (!kept.isEmpty() && (kept.back().isSpace() || kept.back().isPunct())) kept.chop(1);
        if (metrics.horizontalAdvance(kept + kEllipsis) <= room) break;
    }
    return kept + kEllipsis;
}

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : PlainLabel(parent) {
    setWordWrap(false);
    // With the width hint ignored, the layout sets the width and a long text cannot widen the
    // window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    fullText_ = text;
    setToolTip(plainToolTip(text));
    elide();
}

void ElidedLabel::setWholeWords(bool wholeWords) {
    wholeWords_ = wholeWords;
    elide();
}

QSize ElidedLabel::minimumSizeHint() const { return {0, PlainLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    PlainLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    PlainLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) elide();
}

void ElidedLabel::elide() {
    const int room = contentsRect().width();
    // Before a layout gives the label any width, the full text is set, and isElided is false.
    if (room <= 0 || fontMetrics().horizontalAdvance(fullText_) <= room) return setText(fullText_);
    setText(wholeWords_ ? wholeWordsFitting(fullText_, fontMetrics(), room)
                        : fontMetrics().elidedText(fullText_, Qt::ElideRight, room));
}

}  // namespace widgets
