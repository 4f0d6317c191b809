#pragma once

#include <QListView>
#include <functional>

#include "quick_purchase_tile.h"

namespace bill {

class PaintedRows;

// The rows of a picker's chosen lines, the most recently added first, as a
// virtualised list of painted QuickPurchaseTile rows. Rows are reported by
// the place of their line in the list (not by their row): a tap on the row,
// and the quantity one less or one more from its minus and plus.
class ChosenLineRows final : public QListView {
    Q_OBJECT
public:
    using TileAt = std::function<QuickPurchaseTile(std::size_t place)>;

    struct Params {
        std::function<void(std::size_t place)> onTap{};
        std::function<void(std::size_t place, int step)> onStep{};  // -1 or +1
    };

    explicit ChosenLineRows(Params params, QWidget* parent = nullptr);

    void setLines(std::size_t count, TileAt tileAt);
    // The lines' marks or quantities changed, not their number.
    void refreshRows();
    std::size_t count() const { return count_; }
    QuickPurchaseTile tileAt(std::size_t place) const;
    // The cell of a line's row in the viewport; its minus and plus.
    QRect rowRect(std::size_t place) const;
    QPoint stepPoint(std::size_t place, int step) const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    std::size_t placeOf(int row) const { return count_ - 1 - std::size_t(row); }

    Params params_;
    PaintedRows* rows_;
    std::size_t count_ = 0;
    TileAt tileAt_;
};

}  // namespace bill
