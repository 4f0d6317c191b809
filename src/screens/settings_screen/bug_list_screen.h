#pragma once

#include "app/shell/page.h"
#include "page_kit/lists/list_page_parts.h"
#include "settings_routes.h"

namespace widgets {
class ActionButton;
class DynamicButton;
}

namespace settings {

class BugListModel;

// The error log: its latest entries first, trimmed to the latest 200 each
// time it is shown, every entry in full on a tap; the share button exports
// the log into the documents folder and a chosen folder, and "پاک کردن"
// clears it after asking. It follows "bug_db", so a new entry shows at once.
class BugListScreen final : public app::Page {
    Q_OBJECT
public:
    explicit BugListScreen(SettingsSetup setup, QWidget* parent = nullptr);
    ~BugListScreen() override;

    void tapRow(int row);
    // The export; true once the file is written.
    bool share();
    void askClear();

    QListView* list() const { return list_; }
    BugListModel* model() const { return model_; }
    bool showsEmpty() const;
    widgets::DynamicButton* shareButton() const { return shareButton_; }

protected:
    void rebuild() override;
    void retranslate() override;

private:
    SettingsSetup setup_;
    lists::ListFrame* frame_;
    lists::ListStack* stack_;
    QListView* list_;
    BugListModel* model_;
    widgets::DynamicButton* shareButton_;
    widgets::ActionButton* clearButton_;
};

}  // namespace settings
