#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "common/widgets/controls/custom_float_action_button.h"
#include "services/lists/list_query.h"

class QHBoxLayout;
class QVBoxLayout;

namespace app {
class Page;
}

namespace widgets {
class CustomAppBar;
class CustomSearchBar;
class TextController;
}  // namespace widgets

namespace lists {

// The frame of a list page, built into the page: the app bar with its
// title, actions and the search and sort bar (leading with the back button
// while the page can be left); the floating add button,
// kept at the start of the bottom edge; and the search and sort label the
// page lists by. The page adds its bars and its body to column().
class ListFrame final : public QObject {
    Q_OBJECT
public:
    struct Search {
        QString hint{};
        QString sortLabel{};  // the starting one
        QStringList sortValues{};
        QStringList sortLabels{};  // none: the values
    };
    struct Params {
        QString title{};
        QList<QWidget*> actions{};  // in the app bar, before the search bar
        std::optional<Search> search{};
        // What the back button and Escape do; none: close the page.
        std::function<void()> onBack{};
        std::optional<widgets::CustomFloatActionButton::Params> add{};
        std::function<int()> addAbove{};  // room under the add button for a bar
        std::function<void()> onQuery{};  // the search or the sort label changed
        std::function<void()> onLayout{};  // the page was resized or shown
    };

    static constexpr QMargins kBodyMargins{8, 8, 8, 8};
    static constexpr int kBodySpacing = 8;
    // The page width a list and a panel beside it take in the body.
    static constexpr int sideBySide(int list, int panel) {
        return list + kBodySpacing + panel + kBodyMargins.left() + kBodyMargins.right();
    }

    ListFrame(app::Page& page, Params params);
    ~ListFrame() override;

    QVBoxLayout* column() const { return column_; }
    // The body under the bars: the list's column in the middle of a row,
    // with room beside it for the details (DetailsSlot at 2), filling the
    // rest of the page.
    QHBoxLayout* addBody(QWidget* listColumn, QMargins margins = kBodyMargins);
    widgets::CustomAppBar* appBar() const { return appBar_; }
    widgets::CustomSearchBar* searchBar() const { return searchBar_; }
    widgets::CustomFloatActionButton* addButton() const { return addButton_; }
    const ListQuery& query() const { return query_; }
    ListQuery& query() { return query_; }

    // The search field follows the text; then onQuery.
    void setSearch(const QString& text);
    // The sort menu follows the label; then onQuery.
    void setSortLabel(const QString& label);
    // The search bar built again: its clear mark follows the text.
    void refreshSearchBar();
    void placeAddButton();
    // The frame's texts in the language now in use, after a switch of it.
    struct Texts {
        QString title;
        QString hint;
        QStringList sortLabels;  // by the sort values' order
        QString add;
    };
    void setTexts(const Texts& texts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();

    app::Page& page_;
    Params params_;
    ListQuery query_;
    std::unique_ptr<widgets::TextController> searchText_;
    QVBoxLayout* column_ = nullptr;
    widgets::CustomAppBar* appBar_ = nullptr;
    widgets::CustomSearchBar* searchBar_ = nullptr;
    widgets::CustomFloatActionButton* addButton_ = nullptr;
};

}  // namespace lists
