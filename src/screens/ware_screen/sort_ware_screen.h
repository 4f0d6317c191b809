#pragma once

#include "app/shell/page.h"
#include "services/custom_order.h"
#include "ware_routes.h"
#include "screens/ware_screen/services/ware_store.h"

class QListView;

namespace widgets {
class BusyCover;
class CheckButton;
class CustomAppBar;
class CustomFloatActionButton;
class DropListModel;
}  // namespace widgets

namespace ware {

class SortWareModel;

// The page on which the user sets the custom order of wares by dragging
// them, one by one or, in the grouped view, group by group, or lays them out
// by another sort key to keep that order. Moves change the page's own order
// only: going back leaves every ware as it was. Save writes, in one batch,
// the wares whose place changed, numbered from 0 without gaps, and closes.
class SortWareScreen final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 500;

    SortWareScreen(WareRecords wares, WareStore store, QWidget* parent = nullptr);
    ~SortWareScreen() override;

    const QString& sortKey() const { return sortKey_; }
    void setSortKey(const QString& key);
    void setGrouped(bool grouped);
    // A drag of row `from` dropped before row `before`; the carried row's place afterwards.
    int dropRow(int from, int before);
    // Writes the changed places and closes; a failed write is reported and the page stays.
    void save();

    const CustomOrder& order() const { return order_; }
    SortWareModel* model() const { return model_; }
    QListView* listView() const { return list_; }
    widgets::CheckButton* groupedCheck() const { return grouped_; }
    widgets::DropListModel* sortList() const { return sortList_; }
    widgets::CustomFloatActionButton* saveButton() const { return save_; }
    bool isSaving() const { return saving_; }

protected:
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void refreshBar();
    void placeSaveButton();

    WareStore store_;
    CustomOrder order_;
    QString sortKey_;
    bool saving_ = false;
    SortWareModel* model_;
    QListView* list_ = nullptr;
    widgets::CheckButton* grouped_ = nullptr;
    widgets::DropListModel* sortList_ = nullptr;
    widgets::CustomFloatActionButton* save_ = nullptr;
    widgets::CustomAppBar* appBar_ = nullptr;
    widgets::BusyCover* busy_ = nullptr;
};

}  // namespace ware
