#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/ui_context.h"
#include "common/widgets/back_target.h"
#include "route_argument.h"
#include "services/box_watch.h"

namespace app {

class Navigator;

// A screen reached by route name. It follows the boxes and holders it
// watches with one rebuild per event-loop turn, however many changes arrive,
// and is the context its actions record failures and show messages through.
// A page pushed over another can be left: by the back button its app bar
// then shows and by Escape, both going through navigateBack().
class Page : public QWidget, public UiContext, public widgets::BackTarget {
    Q_OBJECT
public:
    explicit Page(QString routeName, QWidget* parent = nullptr);
    ~Page() override;

    const QString& routeName() const { return routeName_; }
    std::optional<QString> pageRouteName() const override { return routeName_; }
    void queueSnackBar(const QString& text, SnackType type) override;
    // The navigator that holds this page, or for a page shown inside another
    // page (a side panel), the navigator of that page: it opens routes too.
    Navigator* navigator() const;
    // Whether the page stands on the navigator's stack itself, so that
    // closing it leads somewhere.
    bool isOnNavigatorStack() const { return navigator_ != nullptr; }

    // Whether the page stands on top of the navigator's stack over another page.
    bool canNavigateBack() const override;
    // Runs the back action, by default closing the page.
    void navigateBack() override;
    // What leaving by the back button or Escape does instead of closing at
    // once: a page asks about unsaved changes, a list first drops its selection.
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

    // Rebuilds after every change of the box, for as long as the page lives.
    void watch(const services::WatchedBox& box);
    template <class Holder>
    void watchHolder(Holder* holder) {
        connect(holder, &Holder::changed, this, &Page::scheduleRebuild);
    }
    void scheduleRebuild();
    int rebuildCount() const { return rebuilds_; }

    // The interface language changed while the page is open: it turns to the
    // language's direction and shows its texts again (`retranslate`). The
    // navigator calls it on every page it holds and the pages shown inside them.
    void followLanguage();

protected:
    // Refreshes data and labels; editors are kept, not made anew.
    virtual void rebuild() {}
    // Shows the texts in the language now in use. By default a rebuild, for
    // pages that fetch their texts as they rebuild; a page that sets texts
    // once when it is made sets them again here.
    virtual void retranslate() { scheduleRebuild(); }
    // Closes this page and hands the result to whoever opened it.
    void closePage(RouteResult result = {});
    // Escape when the key reaches the page itself (its shortcut takes it
    // whenever the page is shown).
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Navigator;
    // The navigator took the page onto its stack.
    void joinStack(Navigator* navigator);

    QString routeName_;
    Navigator* navigator_ = nullptr;
    std::function<void()> backAction_;
    std::vector<services::BoxWatch> watches_;
    bool rebuildScheduled_ = false;
    int rebuilds_ = 0;
};

}  // namespace app
