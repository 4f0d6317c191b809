#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "model/purchase.h"
#include "model/ware.h"
#include "screens/bill_screen/services/chosen_lines.h"

namespace services {
class ShopData;
}
namespace ware {
class PreparedWareSource;
}

namespace bill {

class WareChooser;

// The ware picker the bill and book-account editors embed beside their line
// list on windows wider than a phone. It has no lines of its own: a tap on a
// ware's chip adds one to the first of the editor's lines of that name (or
// appends a new line of one), a secondary tap (right click) takes one away
// (the line goes at one or less), and `onChange` runs after each change so
// the editor can redraw. `isCost` gives purchase lines (priced by the ware's
// cost, untaxed) instead of sale lines.
//
// The editor keeps `lines`, which must outlive the part; when the editor
// changes them itself it calls refresh() so the chips' badges follow.
class ItemSelectionPart final : public QWidget {
    Q_OBJECT
public:
    // The height the chips scroll in: on a tablet-wide window, and wider.
    static constexpr int kTabletChipsHeight = 130;
    static constexpr int kChipsHeight = 300;

    // `wares` is the pages' shared source of the prepared wares.
    ItemSelectionPart(const services::ShopData& data, std::shared_ptr<ware::PreparedWareSource> wares,
                      std::vector<model::Purchase>& lines, std::function<void()> onChange, bool isCost,
                      QWidget* parent = nullptr);
    ~ItemSelectionPart() override;

    // The editor's bill type changed between sale and cost.
    void setIsCost(bool isCost);
    // The editor changed its lines: the badges follow.
    void refresh();

    // A chip's tap and secondary tap on a ware.
    void addOne(const model::Ware& ware);
    void removeOne(const model::Ware& ware);

    WareChooser* chooser() const { return chooser_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const services::ShopData& data_;
    ChosenLines lines_;
    std::function<void()> onChange_;
    bool isCost_;
    WareChooser* chooser_;
};

}  // namespace bill
