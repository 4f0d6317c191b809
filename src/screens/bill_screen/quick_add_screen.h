#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>

#include "bill_routes.h"
#include "line_picker_page.h"
#include "screens/bill_screen/services/quick_add_tools.h"

class QVBoxLayout;

namespace app {
class WareProvider;
}
namespace widgets {
class CustomTextField;
class TextController;
}  // namespace widgets

namespace bill {

class ChipList;
class QuickWareDorvTile;

// The quick add menu: a plain picker of sale lines. A group chip narrows the
// wares, a tap on a ware's chip adds one, a right click takes one away, and
// each chosen line's row has a counter. It stores nothing.
class QuickAddScreen final : public LinePickerPage {
    Q_OBJECT
public:
    static constexpr int kGroupsHeight = 100;

    explicit QuickAddScreen(const bill::BillSetup& setup, QWidget* parent = nullptr);
    ~QuickAddScreen() override;

    void setGroupSearch(const QString& text);
    void setWareSearch(const QString& text);
    void chooseGroup(const QString& group);
    void tapWare(const model::Ware& ware);
    void secondaryTapWare(const model::Ware& ware);
    // A row's counter reported a quantity for the line of that purchase id.
    void setRowQuantity(const std::string& purchaseId, double quantity);

    const QString& group() const { return group_; }
    const QStringList& shownGroups() const { return groups_; }
    const QuickAddTools::WareList& shownWares() const { return wares_; }
    ChipList* groupChips() const { return groupChips_; }
    ChipList* wareChips() const { return wareChips_; }
    widgets::CustomTextField* groupSearchField() const { return groupSearch_; }
    widgets::CustomTextField* wareSearchField() const { return wareSearch_; }
    // The rows, the most recently added first.
    std::vector<QuickWareDorvTile*> rows() const;

protected:
    void rebuild() override;
    // The body is made anew; the choices, searches and lines stay.
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void fitWareChips();
    void refilterGroups();
    void refilterWares();
    // After a change of the lines: badges and rows follow.
    void refreshLines();

    const bill::BillSetup setup_;
    std::unique_ptr<app::WareProvider> provider_;
    QuickAddTools::WareList all_;
    QString group_;
    QString groupQuery_;
    QString wareQuery_;
    QStringList groups_;
    QuickAddTools::WareList wares_;

    std::unique_ptr<widgets::TextController> groupSearchText_;
    std::unique_ptr<widgets::TextController> wareSearchText_;
    widgets::CustomTextField* groupSearch_ = nullptr;
    widgets::CustomTextField* wareSearch_ = nullptr;
    ChipList* groupChips_ = nullptr;
    ChipList* wareChips_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    std::map<std::string, QuickWareDorvTile*> rows_;  // by purchase id
};

}  // namespace bill
