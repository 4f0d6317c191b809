/*
 * Keeps the whole text beside the shown one and cuts it afresh whenever the text, the width or the
 * font changes.
 */
#include "elided_label.h"

#include <QEvent>

#include "common/widgets/plain_label.h"

namespace side_bar {

ElidedLabel::ElidedLabel(QWidget* parent) : widgets::PlainLabel(parent) {
    setWordWrap(false);
    // The layout ignores the text's own width; otherwise the label would ask for a new width each
    // time its text was cut.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    fullText_ = text;
    setToolTip(widgets::plainToolTip(text));
    elide();
}

QSize ElidedLabel::minimumSizeHint() const { return {0, widgets::PlainLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    widgets::PlainLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    widgets::PlainLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) elide();
}

void ElidedLabel::elide() {
    const int room = contentsRect().width();
    // Without any width yet the full text is set, and the next resize cuts it.
    setText(room > 0 ? fontMetrics().elidedText(fullText_, Qt::ElideRight, room) : fullText_);
}

}  // namespace side_bar
