#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/ware.h"
#include "screens/bill_screen/shared/widgets/picker_chip.h"

class QLabel;

namespace app {
class ValueProvider;
class WareProvider;
}  // namespace app
namespace services {
class ShopData;
}
namespace ware {
class PreparedWares;
class PreparedWareSource;
}  // namespace ware
namespace widgets {
class CategorySlider;
class CustomSearchBar;
class TextController;
}  // namespace widgets

namespace bill {

class ChipList;

// What the two ware pickers share: the group and tag chooser, the row
// "انتخاب آیتم:" with its search and sort, and a chip per shown ware. It
// keeps the choice of group, tag, search and sort (lost when it goes) and
// follows the ware box; what a chip shows and what a tap does are the
// owner's. The wares come prepared from the program's shared source, which
// follows the box ware by ware, so an opening and a keystroke only filter,
// and a chip reads its ware only when it is painted.
class WareChooser final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::function<PickerChip(const model::Ware&)> chipOf{};  // required
        std::function<void(const model::Ware&)> onTap{};
        std::function<void(const model::Ware&)> onSecondaryTap{};
        int chipsHeight = 300;  // of the box the chips scroll in
    };

    // The pages of one store share the source.
    WareChooser(const services::ShopData& data, std::shared_ptr<ware::PreparedWareSource> wares, Params params,
                QWidget* parent = nullptr);
    ~WareChooser() override;

    // The owner's lines changed: the chips in view repaint.
    void refreshChips();
    // Shows its texts in the language now in use, keeping every choice.
    void retranslate();
    void setChipsHeight(int height);

    void chooseGroupOrTag(const QString& value, bool isTag);
    void setSearch(const QString& text);
    void setSort(const QString& key);

    const QString& group() const { return group_; }
    const std::optional<QString>& tag() const { return tag_; }
    // The ware of a chip, none outside the chips.
    std::shared_ptr<const model::Ware> wareAt(int row) const;
    int shownCount() const;
    ChipList* chips() const { return chips_; }
    widgets::CategorySlider* slider() const { return slider_; }
    widgets::CustomSearchBar* searchBar() const { return searchBar_; }

private:
    // The groups, tags and chips as the wares now stand.
    void follow();
    void requery();
    void refreshSlider();

    const services::ShopData& data_;
    Params params_;
    // The chooser's own: the groups and tags it offers and the reverse flag.
    std::unique_ptr<app::WareProvider> groups_;
    std::unique_ptr<app::ValueProvider> values_;
    std::unique_ptr<widgets::TextController> searchText_;
    std::shared_ptr<ware::PreparedWareSource> source_;
    const ware::PreparedWares* prepared_ = nullptr;
    std::vector<uint32_t> shown_;
    QString group_;
    std::optional<QString> tag_;
    QString sortKey_;
    QString search_;
    QString chooserSearch_;

    widgets::CategorySlider* slider_;
    QLabel* searchLabel_;
    widgets::CustomSearchBar* searchBar_;
    ChipList* chips_;
};

}  // namespace bill
