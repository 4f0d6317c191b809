/*
 * Keeps a child widget stretched over the widget it covers and holds the keyboard within it. An
 * event filter on the covered widget follows its size and its new children, while the
 * application's focus signal shows when the focus has strayed. The free functions at the end move
 * the focus round the tab stops of a container.
 */
#include "covering_layer.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>

namespace widgets {

CoveringLayer::CoveringLayer(QWidget* covered) : QWidget(covered), covered_(covered) {
    setGeometry(covered->rect());
    covered->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepKeyboard(now); });
}

// Whatever the focus does while the covered widget goes down is no longer
// the layer's business.
CoveringLayer::~CoveringLayer() { disconnect(qApp, nullptr, this, nullptr); }

void CoveringLayer::cover() {
    // Must come before takeKeyboard, which may move the focus; uncover gives it back to this
    // widget.
    previousFocus_ = window()->focusWidget();
    setGeometry(covered_->rect());
    show();
    raise();
    takeKeyboard();
}

void CoveringLayer::uncover() {
    hide();
    if (previousFocus_) previousFocus_->setFocus(Qt::PopupFocusReason);
}

void CoveringLayer::keepKeyboard(QWidget* focused) {
    // Focus that went to a widget outside the covered one, such as another window, is left alone.
    if (!focused || !holdsKeyboard() || !covered_->isAncestorOf(focused)) return;
    const QWidget* area = keyboardArea();
    if (focused != area && !area->isAncestorOf(focused)) takeKeyboard();
}

bool CoveringLayer::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        holdsKeyboard()) {
        // Accepting the override makes Qt deliver Escape as a key press instead of firing a
        // shortcut bound to it.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool CoveringLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != covered_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(covered_->rect());
        coveredResized();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        // A new child is stacked on top of its siblings, so the layer goes above it again.
        if (static_cast<QChildEvent*>(event)->child() != this) raise();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QList<QWidget*> tabChainWithin(const QWidget* container) {
    QList<QWidget*> chain;
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain())
        if (container->isAncestorOf(w) && w->isVisibleTo(container) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            chain << w;
    return chain;
}

bool cycleFocusWithin(const QWidget* container, bool next) {
    const QList<QWidget*> chain = tabChainWithin(container);
    if (chain.isEmpty()) return false;
    const qsizetype count = chain.size();
    const qsizetype at = chain.indexOf(container->window()->focusWidget());
    // Stepping back adds count - 1 to avoid a negative remainder: from 0 of 3, (0 + 2) % 3 is 2.
    // With the focus outside the chain, it starts at the first or last stop.
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace widgets
