#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/page.h"
#include "other_expenses_routes.h"
#include "services/expense_tools.h"

class QListView;
class QModelIndex;
class QStackedWidget;

namespace widgets {
class CustomSearchBar;
class CustomFloatActionButton;
}  // namespace widgets

namespace other_expenses {

class ExpenseInfoPanelDesktop;
class ExpenseListModel;

// The list of other expenses and income: searched, sorted by the two labels,
// and, for the entry tapped, a details dialog on a narrow list or a side
// panel beside a list at least 500 wide. It follows "expense_db".
class OtherExpensesScreen final : public app::Page {
    Q_OBJECT
public:
    // The list measure at and above which the side panel shows.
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
    ExpenseInfoPanelDesktop* sidePanel() const { return panel_; }
    widgets::CustomSearchBar* searchBar() const { return search_; }
    const std::optional<std::string>& selectedId() const { return selected_; }

protected:
    void rebuild() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refilter();
    void showPanel();

    ExpenseSetup setup_;
    std::optional<QString> searchText_;
    QString sortLabel_ = ExpenseTools::kModifiedSort;
    std::optional<std::string> selected_;
    std::vector<SearchableExpense> entries_;

    widgets::CustomSearchBar* search_;
    QStackedWidget* body_;
    QListView* list_;
    ExpenseListModel* model_;
    QWidget* panelHolder_;
    ExpenseInfoPanelDesktop* panel_ = nullptr;
    widgets::CustomFloatActionButton* add_;
};

}  // namespace other_expenses
