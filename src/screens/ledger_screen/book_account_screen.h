#pragma once

#include <QString>
#include <optional>
#include <set>
#include <string>

#include "app/shell/page.h"
#include "ledger_routes.h"
#include "page_kit/lists/list_page_parts.h"
#include "services/ledger_rows.h"

class QToolButton;

namespace widgets {
class CustomAppBar;
class CustomToggleButton;
}  // namespace widgets

namespace ledger {

class LedgerInfoPanelDesktop;
class LedgerListModel;
class LedgerTile;

// The book accounts of one type, searched, sorted and filtered. A tap
// selects an account, shown in a side panel unless the window is narrow;
// on a narrow window the tap expands the row instead. It follows
// "credit_db", and clears the filter when it ends.
class BookAccountScreen final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kListWidth = 550;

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
    const QString& sortLabel() const { return frame_->query().sortLabel(); }
    const std::string& selectedId() const { return frame_->query().selected(); }
    QListView* listView() const { return list_; }
    LedgerListModel* model() const { return model_; }
    LedgerTile* tile() const { return tile_; }
    widgets::CustomAppBar* appBar() const { return frame_->appBar(); }
    widgets::CustomSearchBar* searchBar() const { return frame_->searchBar(); }
    widgets::CustomToggleButton* typeToggle() const { return toggle_; }
    QToolButton* filterButton() const { return filterButton_; }
    widgets::CustomFloatActionButton* addButton() const { return frame_->addButton(); }
    LedgerInfoPanelDesktop* sidePanel() const;
    bool showsEmptyHolder() const;

protected:
    void rebuild() override;
    // The page's own texts in the new language; the rows follow at the rebuild.
    void retranslate() override;

private:
    void build();
    QStringList typeLabels() const;
    void refreshList();
    void refreshSidePanel();

    LedgerSetup setup_;
    std::optional<LedgerRows> rows_;
    QString type_ = kCustomerType;
    std::set<std::string> expanded_;

    lists::ListFrame* frame_ = nullptr;
    QToolButton* filterButton_ = nullptr;
    widgets::CustomToggleButton* toggle_ = nullptr;
    QListView* list_ = nullptr;
    LedgerListModel* model_ = nullptr;
    LedgerTile* tile_ = nullptr;
    lists::ListStack* stack_ = nullptr;
    std::optional<lists::DetailsSlot> details_;
};

}  // namespace ledger
