#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/page.h"
#include "other_expenses_routes.h"
#include "page_kit/lists/list_page_parts.h"
#include "services/expense_tools.h"

namespace other_expenses {

class ExpenseInfoPanelDesktop;
class ExpenseListModel;

// The list of other expenses and income: searched, sorted by the two labels,
// and, for the entry tapped, a details dialog on a narrow window or a side
// panel beside the list on a wider one. It follows "expense_db".
class OtherExpensesScreen final : public app::Page {
    Q_OBJECT
public:
    // The side panel's widest.
    static constexpr int kPanelWidth = 500;

    explicit OtherExpensesScreen(const ExpenseSetup& setup, QWidget* parent = nullptr);
    ~OtherExpensesScreen() override;

    void setSearch(const QString& text);
    void setSortLabel(const QString& label);
    // A row's tap.
    void tapRow(int row);
    // The add button.
    void openAdd();

    QListView* list() const { return list_; }
    ExpenseListModel* model() const { return model_; }
    bool showsEmpty() const;
    ExpenseInfoPanelDesktop* sidePanel() const;
    widgets::CustomSearchBar* searchBar() const { return frame_->searchBar(); }

protected:
    void rebuild() override;
    void retranslate() override;

private:
    void refilter();
    void showPanel();
    // Resized: the panel goes on a narrow window and comes back on a wider one.
    void followWidth();

    ExpenseSetup setup_;
    std::vector<SearchableExpense> entries_;

    lists::ListFrame* frame_;
    lists::ListStack* stack_;
    QListView* list_;
    ExpenseListModel* model_;
    std::optional<lists::DetailsSlot> details_;
};

}  // namespace other_expenses
