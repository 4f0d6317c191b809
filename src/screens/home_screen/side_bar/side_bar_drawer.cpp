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

SideBarDrawer::SideBarDrawer(const app::UserProvider& users, app::Page& page)
    : QWidget(&page), users_(users), page_(page), scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("sideBarDrawer"));
    setFocusPolicy(Qt::StrongFocus);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setFocusPolicy(Qt::NoFocus);
    hide();
    page.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The page under the scrim takes no keyboard while the drawer is open.
        if (isOpen() && now && now != this && !isAncestorOf(now) && page_.isAncestorOf(now)) setFocus();
        if (isOpen() && now && panel_->isAncestorOf(now)) scroll_->ensureWidgetVisible(now);
    });
}

void SideBarDrawer::openDrawer() {
    if (isOpen()) return;
    previousFocus_ = window()->focusWidget();
    makePanel();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
}

void SideBarDrawer::closeDrawer() {
    if (!isOpen()) return;
    hide();
    delete scroll_->takeWidget();
    panel_ = nullptr;
    if (previousFocus_) previousFocus_->setFocus(Qt::PopupFocusReason);
}

void SideBarDrawer::rebuild() {
    if (isOpen()) makePanel();
}

void SideBarDrawer::makePanel() {
    delete scroll_->takeWidget();
    panel_ = new SideBarPanel(users_, page_, [this] { closeDrawer(); });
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
    QImage behind(page_.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    behind.setDevicePixelRatio(ratio);
    behind.fill(Qt::transparent);
    {
        QPainter painter(&behind);
        page_.render(&painter, QPoint(), QRegion(page_.rect()), QWidget::DrawWindowBackground);
        for (QObject* child : page_.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget == this || widget->isWindow() || !widget->isVisible()) continue;
            widget->render(&painter, widget->pos());
        }
        painter.fillRect(page_.rect(), kScrim);
    }
    panel_->setFrost(widgets::gaussianBlur(behind, kFrostSigma), this);
}

void SideBarDrawer::place() {
    setGeometry(page_.rect());
    const int height = std::min(SideBarPanel::kHeight, this->height());
    const int x = layoutDirection() == Qt::RightToLeft ? width() - SideBarPanel::kWidth : 0;
    scroll_->setGeometry(x, 0, SideBarPanel::kWidth, height);
}

bool SideBarDrawer::event(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) place();
    // A page's own Escape shortcut must not fire under the drawer.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool SideBarDrawer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &page_ && event->type() == QEvent::Resize && isOpen()) {
        place();
        freeze();
    }
    return QWidget::eventFilter(watched, event);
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

QList<QWidget*> SideBarDrawer::focusChain() const {
    QList<QWidget*> chain;
    if (!panel_) return chain;
    for (QWidget* w = panel_->nextInFocusChain(); w && w != panel_; w = w->nextInFocusChain())
        if (panel_->isAncestorOf(w) && w->isVisibleTo(panel_) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain << w;
    return chain;
}

bool SideBarDrawer::focusNextPrevChild(bool next) {
    const QList<QWidget*> chain = focusChain();
    if (chain.isEmpty()) return true;
    const qsizetype count = chain.size();
    const qsizetype at = chain.indexOf(window()->focusWidget());
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace side_bar
