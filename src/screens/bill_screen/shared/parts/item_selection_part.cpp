/*
 * Ties a ware chooser to the line list of the editor around it. Chip taps reach addOne() and
 * removeOne(), which sync lines_ with the editor's vector, change it, redraw the chips and then
 * run onChange_. The chips read their quantities from the same lines_, so the editor's own changes
 * show once refresh() or the next tap has synced them.
 */
#include "item_selection_part.h"

#include <QVBoxLayout>

#include "common/screen_type.h"
#include "candidate_line.h"
#include "ware_chooser.h"

namespace bill {

ItemSelectionPart::ItemSelectionPart(const services::ShopData& data, std::shared_ptr<ware::PreparedWareSource> wares,
                                     std::vector<model::Purchase>& lines, std::function<void()> onChange, bool isCost,
                                     QWidget* parent)
    : QWidget(parent), data_(data), lines_(&lines), onChange_(std::move(onChange)), isCost_(isCost) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    chooser_ = new WareChooser(data_, std::move(wares),
                               {.chipOf =
                                    [this](const model::Ware& ware) {
                                        // Only the first line of the name counts: with lines of 2
                                        // and 3, the chip gets 2. A line without a quantity gives
                                        // 0, but the chip is still told that a line exists.
                                        const auto* line = lines_.firstOf(ware.wareName.value_or(""));
                                        const double quantity = line ? line->quantity.value_or(0).toDouble() : 0;
                                        return PickerChip::ware(QString::fromStdString(ware.wareName.value_or("")),
                                                               quantity, line != nullptr, false);
                                    },
                                .onTap = [this](const model::Ware& ware) { addOne(ware); },
                                .onSecondaryTap = [this](const model::Ware& ware) { removeOne(ware); },
                                .chipsHeight = kChipsHeight},
                               this);
    column->addWidget(chooser_);
    column->addStretch();
}

ItemSelectionPart::~ItemSelectionPart() = default;

// Affects only lines added from now on; those already in the list keep their price and tax.
void ItemSelectionPart::setIsCost(bool isCost) { isCost_ = isCost; }

void ItemSelectionPart::refresh() {
    lines_.sync();
    chooser_->refreshChips();
}

void ItemSelectionPart::addOne(const model::Ware& ware) {
    lines_.sync();  // the editor may have changed its lines since
    // Passed as a function, so the line need not be made when one of that name is there to be
    // raised.
    lines_.addOne(ware.wareName.value_or(""), [&] { return candidateLine(data_, ware, isCost_); });
    // The chips are redrawn before the editor hears of the change, so they are up to date when it
    // runs.
    chooser_->refreshChips();
    if (onChange_) onChange_();
}

void ItemSelectionPart::removeOne(const model::Ware& ware) {
    lines_.sync();
    lines_.removeOne(ware.wareName.value_or(""));
    chooser_->refreshChips();
    if (onChange_) onChange_();  // also when no line matched, as the editor expects
}

void ItemSelectionPart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window's width decides, not the part's own. A tablet gets 130, every other screen type
    // 300.
    const bool tablet = common::screenType(window()->width()) == common::ScreenType::tablet;
    chooser_->setChipsHeight(tablet ? kTabletChipsHeight : kChipsHeight);
}

}  // namespace bill
