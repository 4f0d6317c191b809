#include "navigator.h"

#include <QTimer>

#include "app/l10n/language_switch.h"
#include "common/jobs/release.h"
#include "common/widgets/cached_look.h"

namespace app {

Navigator::Navigator(const RouteTable& routes, QWidget* parent)
    : QWidget(parent), routes_(routes), layout_(new QStackedLayout(this)) {
    connect(&LanguageSwitch::instance(), &LanguageSwitch::changed, this, &Navigator::followLanguage);
}

void Navigator::followLanguage() {
    for (const Entry& entry : stack_) {
        entry.page->followLanguage();
        for (Page* inner : entry.page->findChildren<Page*>()) inner->followLanguage();
    }
}

void Navigator::show(std::unique_ptr<Page> page, ResultCallback onResult) {
    Page* raw = page.release();
    raw->joinStack(this);
    // On the stack before it shows: its app bar asks then whether it can be left.
    stack_.push_back({raw, std::move(onResult)});
    layout_->addWidget(raw);
    layout_->setCurrentWidget(raw);
    emit currentPageChanged(raw);
    giveMemoryBackSoon();
}

bool Navigator::open(const QString& route, const RouteArgument& argument, ResultCallback onResult) {
    if (!allows(route, true)) return false;
    show(routes_.build(route, argument), std::move(onResult));
    return true;
}

bool Navigator::replaceAllWith(const QString& route, const RouteArgument& argument) {
    if (!allows(route, true)) return false;
    auto page = routes_.build(route, argument);
    std::vector<Entry> below = std::move(stack_);
    stack_.clear();
    show(std::move(page), {});
    for (auto& entry : below) close(entry.page);
    return true;
}

void Navigator::pop(RouteResult result) {
    if (stack_.size() <= 1) return;
    pop(stack_.back().page, std::move(result));
}

void Navigator::pop(Page* page, RouteResult result) {
    if (stack_.size() <= 1 || stack_.back().page != page) return;
    closeTop(std::move(result));
    // The way back passes the guard as well: a page opened while it was
    // allowed does not come back once it is refused (told once).
    bool told = false;
    while (stack_.size() > 1 && !allows(stack_.back().page->routeName(), !told)) {
        told = true;
        closeTop({});
    }
}

void Navigator::closeTop(RouteResult result) {
    Entry top = std::move(stack_.back());
    stack_.pop_back();
    close(top.page);
    layout_->setCurrentWidget(stack_.back().page);
    emit currentPageChanged(stack_.back().page);
    if (top.onResult) top.onResult(result);
    // The cards drawn at the left page's sizes would stay in the picture
    // cache up to its limit; the uncovered page draws its own again once, in
    // a few milliseconds.
    widgets::dropCachedLooks();
    giveMemoryBackSoon();
}

void Navigator::close(Page* page) {
    layout_->removeWidget(page);
    // Closed, not merely hidden: what the page told of its end outlives it.
    // A page is no window, so its close never counts towards quitting.
    page->setAttribute(Qt::WA_QuitOnClose, false);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->close();
}

void Navigator::giveMemoryBackSoon() {
    // After the deletions queued so far, the closed page's among them.
    QTimer::singleShot(0, this, [] { jobs::run(&jobs::giveMemoryBack); });
}

bool Navigator::canPop(const Page* page) const { return stack_.size() > 1 && stack_.back().page == page; }

Page* Navigator::currentPage() const { return stack_.empty() ? nullptr : stack_.back().page; }

}  // namespace app
