#include "scroll_body.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace widgets {

namespace {

constexpr int kLeastHeight = 48;

}  // namespace

ScrollBody::ScrollBody(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    viewport()->setAutoFillBackground(false);
    setWidget(content);
    // setWidget paints the content's background; the card shows through instead.
    content->setAutoFillBackground(false);
}

QSize ScrollBody::sizeHint() const {
    const QSize content = widget()->sizeHint();
    return {content.width(), heightForWidth(content.width())};
}

QSize ScrollBody::minimumSizeHint() const {
    return {widget()->minimumSizeHint().width(), std::min(kLeastHeight, sizeHint().height())};
}

int ScrollBody::heightForWidth(int width) const {
    const QWidget* content = widget();
    if (!content->hasHeightForWidth()) return content->sizeHint().height();
    // Measured as wide as the content is beside a scroll bar: a scroll bar
    // once shown (while the card was still being placed) narrows the content,
    // a text that fitted on one line wraps onto two, and the scroll area then
    // keeps the bar and hides that line. At this height it lets the bar go.
    return content->heightForWidth(std::max(0, width - verticalScrollBar()->sizeHint().width()));
}

bool ScrollBody::eventFilter(QObject* watched, QEvent* event) {
    // The card's layout keeps this area's height for a width until told otherwise.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace widgets
