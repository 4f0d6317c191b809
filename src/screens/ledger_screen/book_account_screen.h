#pragma once

#include <QString>
#include <optional>
#include <set>
#include <string>

#include "app/shell/page.h"
#include "ledger_routes.h"
#include "services/ledger_rows.h"

class QListView;
class QStackedWidget;
class QToolButton;

namespace widgets {
class CustomAppBar;
class CustomFloatActionButton;
class CustomSearchBar;
class CustomToggleButton;
class TextController;
}  // namespace widgets

namespace ledger {

class LedgerInfoPanelDesktop;
class LedgerListModel;
class LedgerTile;

// The book accounts of one type, searched, sorted and filtered. A tap
// selects an account, shown in a side panel beside a list wider than 500;
// on a narrower list the tap expands the row instead. It follows
// "credit_db", and clears the filter when it ends.
class BookAccountScreen final : public app::Page {
    Q_OBJECT
public:
    inline static const QString kEmptyText = QStringLiteral("حسابی یافت نشد!");
    static constexpr int kListWidth = 550;
    // The list measure above which the side panel shows and a tap no longer expands.
    static constexpr int kPanelWidth = 500;

    explicit BookAccountScreen(LedgerSetup setup, QWidget* parent = nullptr);
    ~BookAccountScreen() override;

    void setType(const QString& type);
    void setSearch(const QString& text);
    void setSortLabel(const QString& label);
    void tapLedger(const std::string& ledgerId);
    void toggleExpanded(const std::string& ledgerId);
    // The tile's "حذف": the role check, then the question.
    void askDelete(const std::string& ledgerId);
    // The filter button: the search is emptied, then the filter dialog opens.
    void openFilter();
    // "افزودن حساب": the filter is cleared, then the editor opens for a new account.
    void openAdd();

    const QString& type() const { return type_; }
    const QString& sortLabel() const { return sortLabel_; }
    const std::string& selectedId() const { return selected_; }
    QListView* listView() const { return list_; }
    LedgerListModel* model() const { return model_; }
    LedgerTile* tile() const { return tile_; }
    widgets::CustomAppBar* appBar() const { return appBar_; }
    widgets::CustomSearchBar* searchBar() const { return searchBar_; }
    widgets::CustomToggleButton* typeToggle() const { return toggle_; }
    QToolButton* filterButton() const { return filterButton_; }
    widgets::CustomFloatActionButton* addButton() const { return addButton_; }
    LedgerInfoPanelDesktop* sidePanel() const { return sidePanel_; }
    bool showsEmptyHolder() const;

protected:
    void rebuild() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isWide() const;
    void build();
    void refreshList();
    void refreshSidePanel();
    void placeAddButton();

    LedgerSetup setup_;
    std::optional<LedgerRows> rows_;
    QString type_ = kCustomerType;
    QString searchText_;
    QString sortLabel_ = sort_labels::kModifiedDate;
    std::string selected_;
    std::set<std::string> expanded_;
    std::unique_ptr<widgets::TextController> searchField_;

    widgets::CustomAppBar* appBar_ = nullptr;
    QToolButton* filterButton_ = nullptr;
    widgets::CustomSearchBar* searchBar_ = nullptr;
    widgets::CustomToggleButton* toggle_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QListView* list_ = nullptr;
    LedgerListModel* model_ = nullptr;
    LedgerTile* tile_ = nullptr;
    QWidget* body_ = nullptr;
    LedgerInfoPanelDesktop* sidePanel_ = nullptr;
    widgets::CustomFloatActionButton* addButton_ = nullptr;
};

}  // namespace ledger
