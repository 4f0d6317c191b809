/*
 * Lays out the page frame by hand: place gives the scrolling region and the parts around it their
 * geometry, and runs again on a resize, a direction change, or a show, hide or layout request
 * caught by the event filter. The constructor chooses the region by the body's type: a
 * QAbstractScrollArea keeps its own scrolling under separate headers, while another body joins the
 * headers in a new QScrollArea. The region is made first, since place relies on it and the other
 * parts must stand above it. folded_ carries the state of the headers from one wheel event to the
 * next.
 */
#include "c_scaffold.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "custom_app_bar.h"

namespace widgets {
namespace {

const QColor kPageColor(0xF3, 0xF6, 0xF9);
constexpr int kWheelLinePixels = 20;

QVBoxLayout* column(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The scrolling area shows the page behind it and scrolls only up and down,
// with a slim rounded scroll bar.
void blendIntoPage(QAbstractScrollArea* area) {
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setAutoFillBackground(false);
    area->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 10px; background: transparent; margin: 4px 2px; }"
        "QScrollBar::handle:vertical { background: rgba(55, 98, 129, 90); border-radius: 3px; min-height: 32px; }"
        "QScrollBar::handle:vertical:hover { background: rgba(55, 98, 129, 160); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
}

}  // namespace

CScaffold::CScaffold(Params params, QWidget* parent) : QWidget(parent), params_(params) {
    // A missing body also gives null here and takes the second way, which skips the parts that are
    // null.
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(params_.body);
    region_ = scrolling ? regionAroundScrollingBody(scrolling) : regionScrollingEverything();
    // Each part is raised in turn, so the floating button, coming last, lies over the two bars.
    for (QWidget* overlay : {params_.bottomBar, params_.appBar, params_.floatingButton}) {
        if (!overlay) continue;
        // A part its page hid stays hidden until the page shows it.
        const bool hidden = overlay->isHidden() && overlay->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // setParent hides a widget, so its state is read before and put back after. The attribute
        // is tested too because a new widget without a parent counts as hidden though nobody hid
        // it.
        overlay->setParent(this);
        overlay->installEventFilter(this);
        overlay->raise();
        overlay->setVisible(!hidden);
    }
    place();
}

// Headers stacked over a body that scrolls itself (a list of a model): the
// wheel first folds them away, then scrolls the body; back at the body's top
// it unfolds them again.
QWidget* CScaffold::regionAroundScrollingBody(QAbstractScrollArea* body) {
    auto* region = new QWidget(this);
    auto* layout = column(region);
    headers_ = new QWidget(region);
    auto* headerColumn = column(headers_);
    for (QWidget* header : {params_.firstHeader, params_.secondHeader})
        if (header) headerColumn->addWidget(header);
    layout->addWidget(headers_);
    // The stretch hands the body the height that folding takes from the headers.
    layout->addWidget(body, 1);
    blendIntoPage(body);
    scrollingBody_ = body;
    // Wheel events over a scroll area arrive at its viewport, so the filter has to sit there.
    body->viewport()->installEventFilter(this);
    return region;
}

// Headers and body in one scrolling column.
QWidget* CScaffold::regionScrollingEverything() {
    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    blendIntoPage(area);
    auto* content = new QWidget(area);
    content->setAutoFillBackground(false);
    auto* layout = column(content);
    for (QWidget* part : {params_.firstHeader, params_.secondHeader, params_.body})
        if (part) layout->addWidget(part);
    // Takes up the spare height, so that short contents stay at the top.
    layout->addStretch(1);
    area->setWidget(content);
    return area;
}

// Returns true when the wheel went into the headers, which keeps the event from the body. With 3
// lines a notch, an angle of 120 makes a step of 60 pixels: headers 100 high shrink to 40, then to
// 0, and the third notch returns false and scrolls the body. Unfolding waits until the body's
// scroll bar is back at 0.
bool CScaffold::foldHeaders(const QWheelEvent& wheel) {
    // The full height is asked of the layout, since the headers' own height is already limited by
    // earlier folding.
    const QLayout* column = headers_->layout();
    const int natural = column->hasHeightForWidth() ? column->totalHeightForWidth(headers_->width())
                                                    : column->totalSizeHint().height();
    const int notch = wheel.angleDelta().y();
    const int step = std::abs(notch) * QApplication::wheelScrollLines() * kWheelLinePixels / 120;
    if (notch < 0 && folded_ < natural)
        folded_ = std::min(natural, folded_ + step);
    else if (notch > 0 && folded_ > 0 && scrollingBody_->verticalScrollBar()->value() == 0)
        folded_ = std::max(0, folded_ - step);
    else
        return false;
    headers_->setMaximumHeight(natural - folded_);
    return true;
}

QSize CScaffold::naturalSize(const QWidget* part) {
    return part->sizeHint().expandedTo(part->minimumSize()).boundedTo(part->maximumSize());
}

// A null or hidden part has no height, which is how a hidden bottom bar gives its room back to the
// body.
int CScaffold::heightOf(const QWidget* part) const {
    if (!part || part->isHidden()) return 0;
    if (!part->hasHeightForWidth()) return naturalSize(part).height();
    return std::clamp(part->heightForWidth(width()), part->minimumHeight(), part->maximumHeight());
}

// A CustomAppBar casts its shadow onto the body, so the body starts where its panel ends.
int CScaffold::appBarReach() const {
    if (auto* bar = qobject_cast<CustomAppBar*>(params_.appBar)) return bar->preferredHeight();
    return heightOf(params_.appBar);
}

// In a height of 600 with an app bar reach of 56, a bottom bar of 50 and a 40 high button in its
// lane, the lane is 72 and the region 422 high, ending at 478. The button then stands from 494 to
// 534, with the margin of 16 on both sides of it. The region's height is held at 0 when the window
// is too low for all this.
void CScaffold::place() {
    const int w = width();
    const int h = height();
    if (params_.appBar) params_.appBar->setGeometry(0, 0, w, heightOf(params_.appBar));
    const int bottom = heightOf(params_.bottomBar);
    if (params_.bottomBar) params_.bottomBar->setGeometry(0, h - bottom, w, bottom);
    const int top = appBarReach();
    QWidget* button = params_.floatingButton;
    const QSize size = button ? naturalSize(button) : QSize();
    const int lane = button && params_.floatingLane ? size.height() + 2 * kFloatingMargin : 0;
    region_->setGeometry(0, top, w, std::max(0, h - top - (params_.extendBody ? 0 : bottom) - lane));
    if (button) {
        const int y = h - bottom - kFloatingMargin - size.height();
        int x = kFloatingMargin;  // the start side, left to right
        if (params_.floatingPlace == FloatingPlace::centre) x = (w - size.width()) / 2;
        if (params_.floatingPlace == FloatingPlace::end) x = w - kFloatingMargin - size.width();
        // x is reckoned from the left and mirrored for a right-to-left page: in a width of 400, a
        // 40 wide button at 16 moves to 344.
        button->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(x, y), size)));
    }
}

// Widths overlap and heights add up, the floating button counted as a row of its own.
QSize CScaffold::sizeHint() const {
    QSize hint = region_->sizeHint();
    for (const QWidget* part : {params_.appBar, params_.bottomBar, params_.floatingButton}) {
        if (!part || part->isHidden()) continue;
        const QSize size = naturalSize(part);
        hint = {std::max(hint.width(), size.width()), hint.height() + size.height()};
    }
    return hint;
}

void CScaffold::resizeEvent(QResizeEvent*) { place(); }

void CScaffold::changeEvent(QEvent* event) {
    // The floating button's side depends on the direction, so it has to be placed again.
    if (event->type() == QEvent::LayoutDirectionChange) place();
    QWidget::changeEvent(event);
}

bool CScaffold::eventFilter(QObject* watched, QEvent* event) {
    // scrollingBody_ is checked before folding because headers_ exists only beside it. With
    // folding turned off the wheel goes straight to the body.
    if (params_.foldHeaders && scrollingBody_ && watched == scrollingBody_->viewport() && event->type() == QEvent::Wheel)
        return foldHeaders(static_cast<const QWheelEvent&>(*event));
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show || event->type() == QEvent::Hide) place();
    return QWidget::eventFilter(watched, event);
}

void CScaffold::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPageColor);
}

}  // namespace widgets
