#pragma once

#include "app/shell/page.h"
#include "notice_routes.h"
#include "page_kit/lists/list_page_parts.h"

namespace widgets {
class ActionButton;
class Spinner;
}  // namespace widgets

namespace notice {

class NoticeListModel;

// The notices, newest key first, each opened in a dialog that marks it seen
// however it closes; the refresh button fetches them again. It follows
// "notice_db".
class NoticeScreen final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kListWidth = 500;

    explicit NoticeScreen(const NoticeSetup& setup, QWidget* parent = nullptr);
    ~NoticeScreen() override;

    // The refresh button's tap: one more fetch, the spinner shown until
    // every fetch started here has ended.
    void refresh();
    // A row's tap.
    void tapRow(int row);

    bool isLoading() const { return loading_ > 0; }
    bool showsEmpty() const;
    QListView* list() const { return list_; }
    NoticeListModel* model() const { return model_; }
    widgets::ActionButton* refreshButton() const { return refresh_; }
    widgets::Spinner* spinner() const { return spinner_; }

protected:
    void rebuild() override;

private:
    void showLoading();

    NoticeSetup setup_;
    int loading_ = 0;
    lists::ListFrame* frame_;
    lists::ListStack* stack_;
    QListView* list_;
    NoticeListModel* model_;
    widgets::ActionButton* refresh_;
    widgets::Spinner* spinner_;
};

}  // namespace notice
