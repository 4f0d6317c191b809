#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "app/shell/page.h"
#include "app/shell/route.h"
#include "bill_routes.h"
#include "page_kit/lists/list_page_parts.h"
#include "panels/bill_actions.h"
#include "services/bill_list_state.h"
#include "parts/shared_bills.h"
#include "services/record_box.h"

class QLabel;

namespace widgets {
class CustomToggleButton;
}

namespace bill {
class BillListModel;
}

namespace bill {

class BillInfoPanelDesktop;

// The stored bills of one kind, searched and sorted, painted by a delegate
// however many there are. A tap selects a bill and shows it beside the list
// on wider windows; on a narrow window it opens the row's actions instead.
// Opened with a key the page is a picker and closes with the tapped bill.
// Edit, print and delete act on the bill as stored now, and the list
// follows "bill_db", so a bill saved or deleted anywhere shows at once.
class BillListScreen final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kListWidth = 550;
    // Wide enough that a row keeps its number and payable beside a side panel.
    static constexpr int kListMinimumWidth = 370;
    BillListScreen(std::optional<app::PageKey> key, BillSetup setup, QWidget* parent = nullptr);
    ~BillListScreen() override;

    // The labels of the sort menu, the first the starting one.
    static QStringList sortLabels();

    void setSearch(const QString& text);
    void setSortLabel(const QString& label);
    // "sale" or "cost".
    void setType(const QString& type);
    // A tap on the body of a model row, and on its arrow.
    void tapRow(int row);
    void toggleRow(int row);
    void openAddBill();
    // A row's "حذف": the role check, then the question.
    void deleteRow(int row);

    const bill::BillListState& state() const { return state_; }
    const QString& type() const { return type_; }
    const QString& sortLabel() const { return frame_->query().sortLabel(); }
    QString title() const;
    // The type bar's label of "sale" or "cost" in the language in use.
    static QString typeLabel(const QString& type);
    QListView* listView() const { return list_; }
    bill::BillListModel* model() const { return model_; }
    widgets::CustomSearchBar* searchBar() const { return frame_->searchBar(); }
    widgets::CustomToggleButton* typeToggle() const { return typeToggle_; }
    bool showsEmptyHolder() const;
    // The bills are being prepared on a worker; the rows come when they are.
    bool isPreparing() const { return bills_.isPreparing(); }
    BillInfoPanelDesktop* sidePanel() const;
    widgets::CustomFloatActionButton* addButton() const { return frame_->addButton(); }

protected:
    void rebuild() override;
    // The bars, the add button and the empty text in the new language; the
    // search, the sort and the chosen type stay.
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildTypeBar();
    void refreshList();
    void markSelected();
    void placeRowActions();
    void deleteBill(const std::string& id);
    void refreshSidePanel();

    BillSetup setup_;
    const services::RecordBox<model::Bill> box_;  // for reading; writes go through BillStore
    SharedBills& bills_;  // the run's, shared by every bill list
    BillActions actions_;
    bill::BillListState state_;
    QString type_;

    lists::ListFrame* frame_ = nullptr;
    widgets::CustomToggleButton* typeToggle_ = nullptr;
    std::vector<QLabel*> typeLabels_;  // one per bill type, in the toggle
    QListView* list_ = nullptr;
    bill::BillListModel* model_ = nullptr;
    lists::ListStack* stack_ = nullptr;
    std::optional<lists::DetailsSlot> details_;
};

}  // namespace bill
