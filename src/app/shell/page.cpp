/*
 * Gives screens their shared behaviour: rebuilds gathered into one queued call, a change of
 * language, and leaving through the navigator. Both Escape paths and the back button meet in
 * navigateBack(), which runs the page's own action or closePage(). Leaving rests on navigator_,
 * which stays null until joinStack().
 */
#include "page.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QShortcut>

#include "app/l10n/language_switch.h"
#include "common/widgets/message_bar.h"
#include "navigator.h"

namespace app {

Page::Page(QString routeName, QWidget* parent) : QWidget(parent), routeName_(std::move(routeName)) {
    setObjectName(routeName_);
}

Page::~Page() = default;

void Page::watch(const services::WatchedBox& box) { watches_.push_back(box.watch([this] { scheduleRebuild(); })); }

void Page::scheduleRebuild() {
    if (rebuildScheduled_) return;
    rebuildScheduled_ = true;
    // Queued on this page: a page that is gone by then is simply not rebuilt.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before rebuild(), so a change arriving while it runs queues another pass
            // instead of being lost.
            rebuildScheduled_ = false;
            ++rebuilds_;
            rebuild();
        },
        Qt::QueuedConnection);
}

void Page::followLanguage() {
    setLayoutDirection(LanguageSwitch::direction());
    retranslate();
}

Navigator* Page::navigator() const {
    if (navigator_) return navigator_;
    // The nearest enclosing page answers, and asks its own parents in turn if it is not on a stack
    // either.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* page = qobject_cast<Page*>(up)) return page->navigator();
    return nullptr;
}

bool Page::canNavigateBack() const { return navigator_ && navigator_->canPop(this); }

void Page::navigateBack() {
    if (!canNavigateBack()) return;
    if (backAction_)
        backAction_();
    else
        closePage();
}

void Page::joinStack(Navigator* navigator) {
    navigator_ = navigator;
    // Open cards and covering layers take Escape first (ShortcutOverride).
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &Page::navigateBack);
}

void Page::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && canNavigateBack()) return navigateBack();
    QWidget::keyPressEvent(event);
}

void Page::queueSnackBar(const QString& text, SnackType type) { widgets::showSnackBar(this, text, type); }

void Page::closePage(RouteResult result) {
    // A page inside another page's panel has no navigator_ of its own, so closing it does nothing
    // and the result is dropped.
    if (navigator_) navigator_->pop(this, std::move(result));
}

}  // namespace app
