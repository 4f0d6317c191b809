#pragma once

#include <QString>
#include <optional>

#include "app/shell/page.h"
#include "app/shell/route.h"
#include "customer_setup.h"
#include "page_kit/lists/list_page_parts.h"
#include "services/customer_list_state.h"
#include "services/prepared_customers.h"
#include "services/record_box.h"

namespace customer {

class CustomerInfoPanelDesktop;
class CustomerListModel;
class SelectionBar;

// The customers of "customer_db", searched and sorted, painted by a list
// delegate however many there are. A tap shows a customer (beside the list
// from 500 wide, in a dialog below), or picks it when the page was opened
// with a key; a long press starts a selection whose customers can be
// deleted together. Every action works on the customers as stored now.
class CustomerListScreen final : public app::Page {
    Q_OBJECT
public:
    CustomerListScreen(std::optional<app::PageKey> key, CustomerSetup setup, QWidget* parent = nullptr);
    ~CustomerListScreen() override;

    const CustomerListState& state() const { return state_; }
    ListMode mode() const { return state_.mode(); }
    const QString& sortLabel() const { return frame_->query().sortLabel(); }
    Customers shownCustomers() const;

    void setSearch(const QString& text);
    void setSortLabel(const QString& label);
    void tapRow(int row);
    void longPressRow(int row);
    // Going back: true when it only emptied the selection.
    bool goBack();
    void clearSelection();
    // The selection bar's delete: the role check, then the question.
    void askBulkDelete();
    // "بله": deletes the selected customers in one batch and their pictures.
    bool bulkDelete();
    void openAddCustomer();

    QListView* listView() const { return list_; }
    CustomerListModel* model() const { return model_; }
    widgets::CustomSearchBar* searchBar() const { return frame_->searchBar(); }
    widgets::EmptyHolder* emptyHolder() const;
    bool showsEmptyHolder() const;
    SelectionBar* selectionBar() const { return selectionBar_; }
    CustomerInfoPanelDesktop* sidePanel() const;
    widgets::CustomFloatActionButton* addButton() const { return frame_->addButton(); }

protected:
    void rebuild() override;
    void retranslate() override;

private:
    void build();
    void refreshList();
    void syncMarks();
    void refreshSidePanel();
    void openDetailsDialog(const CustomerPtr& customer);

    CustomerSetup setup_;
    const services::RecordBox<model::User> box_;  // for reading; writes go through CustomerStore
    CustomerListState state_;
    PreparedCustomers prepared_;

    lists::ListFrame* frame_ = nullptr;
    QListView* list_ = nullptr;
    CustomerListModel* model_ = nullptr;
    lists::ListStack* stack_ = nullptr;
    SelectionBar* selectionBar_ = nullptr;
    std::optional<lists::DetailsSlot> details_;
};

}  // namespace customer
