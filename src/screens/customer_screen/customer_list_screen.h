#pragma once

#include <QString>
#include <optional>

#include "app/shell/page.h"
#include "app/shell/route.h"
#include "customer_setup.h"
#include "services/customer_list_state.h"
#include "services/prepared_customers.h"
#include "services/record_box.h"

class QListView;
class QStackedWidget;
class QToolButton;

namespace widgets {
class CustomFloatActionButton;
class CustomSearchBar;
class EmptyHolder;
class TextController;
}  // namespace widgets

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
    inline static const QString kEmptyText = QStringLiteral("مشتری ای یافت نشد");
    inline static const QString kTitle = QStringLiteral("مشتریان");

    CustomerListScreen(std::optional<app::PageKey> key, CustomerSetup setup, QWidget* parent = nullptr);
    ~CustomerListScreen() override;

    const CustomerListState& state() const { return state_; }
    ListMode mode() const { return state_.mode(); }
    const QString& sortLabel() const { return sortLabel_; }
    const Customers& shownCustomers() const;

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
    widgets::CustomSearchBar* searchBar() const { return searchBar_; }
    widgets::EmptyHolder* emptyHolder() const { return empty_; }
    bool showsEmptyHolder() const;
    SelectionBar* selectionBar() const { return selectionBar_; }
    CustomerInfoPanelDesktop* sidePanel() const { return sidePanel_; }
    widgets::CustomFloatActionButton* addButton() const { return addButton_; }

protected:
    void rebuild() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isNarrow() const;
    void build();
    void refreshList();
    void syncMarks();
    void refreshSidePanel();
    void placeAddButton();
    void openDetailsDialog(const CustomerPtr& customer);

    CustomerSetup setup_;
    services::RecordBox<model::User> box_;
    CustomerListState state_;
    PreparedCustomers prepared_;
    std::optional<QString> search_;
    QString sortLabel_;
    std::unique_ptr<widgets::TextController> searchText_;

    widgets::CustomSearchBar* searchBar_ = nullptr;
    QToolButton* back_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QListView* list_ = nullptr;
    CustomerListModel* model_ = nullptr;
    widgets::EmptyHolder* empty_ = nullptr;
    SelectionBar* selectionBar_ = nullptr;
    QWidget* body_ = nullptr;
    CustomerInfoPanelDesktop* sidePanel_ = nullptr;
    widgets::CustomFloatActionButton* addButton_ = nullptr;
};

}  // namespace customer
