#pragma once

#include <QListView>
#include <functional>

#include "picker_chip.h"

namespace bill {

class PaintedRows;

// Chips in rows that wrap, as a virtualised list: only the chips in view are
// painted, each asked of the owner when painted, so a picker over 100,000
// wares neither makes a widget per ware nor reads a ware before it shows.
// Every chip has the same cell; a tap and a secondary tap (right click) are
// reported with the chip's row.
class ChipList final : public QListView {
    Q_OBJECT
public:
    using ChipAt = std::function<PickerChip(int row)>;

    struct Params {
        std::function<void(int row)> onTap{};
        std::function<void(int row)> onSecondaryTap{};
        int minChipWidth = PickerChip::kMinWidth;
    };

    explicit ChipList(Params params, QWidget* parent = nullptr);

    // The chips scroll inside at most this height; fewer chips take less.
    void setHeightLimit(int height);

    // Another set of chips: their number and how to paint each.
    void setChips(int count, ChipAt chipAt);
    // The chips' marks changed, not their number: the chips in view repaint.
    void refreshChips();
    int count() const;
    PickerChip chipAt(int row) const;
    // The cell of a chip in the viewport, for tests that tap it.
    QRect chipRect(int row) const;

    void tap(int row);
    void secondaryTap(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    static constexpr int kLaidOutFirst = 600;

    int columns() const;
    int rowWidth() const;
    void fitCells();
    void fitHeight();

    Params params_;
    PaintedRows* rows_;
    ChipAt chipAt_;
    int heightLimit_ = 300;
};

}  // namespace bill
