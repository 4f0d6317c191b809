#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/ui_context.h"
#include "route_argument.h"
#include "services/box_watch.h"

namespace app {

class Navigator;

// A screen reached by route name. It follows the boxes and holders it
// watches with one rebuild per event-loop turn, however many changes arrive,
// and is the context its actions record failures and show messages through.
class Page : public QWidget, public UiContext {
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

private:
    friend class Navigator;

    QString routeName_;
    Navigator* navigator_ = nullptr;
    std::vector<services::BoxWatch> watches_;
    bool rebuildScheduled_ = false;
    int rebuilds_ = 0;
};

}  // namespace app
