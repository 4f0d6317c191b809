/*
 * Lays a scrim over a page with a side panel in a scroll area, and takes the panel's existence as
 * the open state. Opening builds the panel, places it, gives it a blurred picture of the page and
 * then covers the page; closing undoes this. A resize of the page while the drawer is open repeats
 * the placing and the picture. Mouse presses and keys that reach the drawer are accepted, so they
 * do not travel on to the page.
 */
#include "side_bar_drawer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>

#include "app/shell/page.h"
#include "common/widgets/blur.h"
#include "side_bar_panel.h"

namespace side_bar {

namespace {

const QColor kScrim(0, 0, 0, 138);  // black at 54 %

}  // namespace

SideBarDrawer::SideBarDrawer(const app::UserProvider& users, const services::Boxes& boxes, app::Page& page)
    : CoveringLayer(&page), users_(users), boxes_(boxes), page_(page), scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("sideBarDrawer"));
    setFocusPolicy(Qt::StrongFocus);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setFocusPolicy(Qt::NoFocus);
    hide();
    // The scroll bars are hidden, so a control that gets the focus beyond the visible part is
    // scrolled into view here. isOpen() is asked first because panel_ is null while the drawer is
    // closed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isOpen() && now && panel_->isAncestorOf(now)) scroll_->ensureWidgetVisible(now);
    });
}

void SideBarDrawer::openDrawer() {
    if (isOpen()) return;
    makePanel();
    cover();
}

void SideBarDrawer::closeDrawer() {
    if (!isOpen()) return;
    // panel_ is still set during this call, so holdsKeyboard() answers true until uncover() has
    // returned.
    uncover();
    delete scroll_->takeWidget();
    panel_ = nullptr;
}

void SideBarDrawer::rebuild() {
    if (isOpen()) makePanel();
}

void SideBarDrawer::makePanel() {
    // takeWidget() gives the ownership back, so the old panel has to be deleted here; on a first
    // opening it returns null and the delete does nothing.
    delete scroll_->takeWidget();
    panel_ = new SideBarPanel(users_, boxes_, page_, [this] { closeDrawer(); });
    scroll_->setWidget(panel_);
    // The scroll area gives its content a ground; the panel is glass.
    panel_->setAutoFillBackground(false);
    place();
    freeze();
}

// The page as it looks under the scrim, blurred once: the panel's glass.
void SideBarDrawer::freeze() {
    // Rendered child by child rather than grabbed, so that the drawer itself
    // need not hide (and lose the keyboard) to stay out of the picture.
    const qreal ratio = page_.devicePixelRatioF();
    // Sized in device pixels: at a ratio of 1.5 an 800 by 600 page needs 1200 by 900. With the
    // ratio set on the image, the painter still works in page coordinates.
    QImage behind(page_.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    behind.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until it is filled.
    behind.fill(Qt::transparent);
    {
        QPainter painter(&behind);
        // Leaving out the DrawChildren flag draws the page's own ground alone; the loop then adds
        // its visible children from the bottom of the stack to the top, skipping this drawer.
        page_.render(&painter, QPoint(), QRegion(page_.rect()), QWidget::DrawWindowBackground);
        for (QObject* child : page_.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget == this || widget->isWindow() || !widget->isVisible()) continue;
            widget->render(&painter, widget->pos());
        }
        // The panel paints this picture over the drawer's own scrim, so the scrim has to be in the
        // picture as well.
        painter.fillRect(page_.rect(), kScrim);
    }
    // The drawer covers the page from its top left corner, so the picture's coordinates are also
    // the drawer's, and it can serve as the origin.
    panel_->setFrost(widgets::gaussianBlur(behind, kFrostSigma), this);
}

void SideBarDrawer::place() {
    setGeometry(page_.rect());
    // In a window lower than the panel the scroll area shrinks to the window and the panel scrolls
    // inside it; in a higher one the area ends where the panel does.
    const int height = std::min(SideBarPanel::kHeight, this->height());
    const int x = layoutDirection() == Qt::RightToLeft ? width() - SideBarPanel::kWidth : 0;
    scroll_->setGeometry(x, 0, SideBarPanel::kWidth, height);
}

bool SideBarDrawer::event(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) place();
    return CoveringLayer::event(event);
}

// A closed drawer can skip this, because makePanel() places and freezes anew at the next opening.
void SideBarDrawer::coveredResized() {
    if (!isOpen()) return;
    place();
    freeze();
}

void SideBarDrawer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kScrim);
}

void SideBarDrawer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!scroll_->geometry().contains(event->position().toPoint())) closeDrawer();
}

void SideBarDrawer::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Escape) closeDrawer();
}

// Tab stays among the panel's controls.
bool SideBarDrawer::focusNextPrevChild(bool next) {
    if (panel_) widgets::cycleFocusWithin(panel_, next);
    // Tells Qt that the move is dealt with, even when there is no panel, so Tab does not go on to
    // look for a widget outside.
    return true;
}

}  // namespace side_bar
