#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "common/widgets/custom_tile.h"
#include "model/purchase.h"

namespace bill {

class FoldingListBox;

// The lines of the bill being edited, in a folding box with their total and
// count. A tap edits a line in the line dialog, which takes the tapped line's
// place; sliding a row aside removes that line. Works on the editor's list
// and calls back after each change; stores nothing.
class ShoppingList final : public QWidget {
    Q_OBJECT
public:
    // Opens the line dialog on a line; calls back with the edited line, or
    // not at all when the dialog is closed without one.
    using LineEditor = std::function<void(const model::Purchase& line, bool isCost,
                                          std::function<void(model::Purchase)> onEdited)>;

    struct Params {
        std::vector<model::Purchase>* lines = nullptr;  // the editor's, changed in place
        std::function<void()> onChanged{};
        bool isCost = false;
        LineEditor editLine{};
    };

    explicit ShoppingList(Params params, QWidget* parent = nullptr);

    // The editor's redraw: rows, total and count from the lines as they are.
    void refresh();
    void setIsCost(bool isCost);

    FoldingListBox* box() const { return box_; }
    void tapRow(int place);
    void removeRow(int place);

    // The texts of one row, as shown.
    static QString subtitleOf(const model::Purchase& line);
    static QString taxValueOf(const model::Purchase& line);

private:
    // The tile of the line at `place`, without its icon, which follows its colour.
    widgets::CustomTile::Params rowFor(std::size_t place);
    // Whether two tiles show the same texts in the same colour.
    static bool sameLines(const widgets::CustomTile::Params& a, const widgets::CustomTile::Params& b);
    void changed();

    Params params_;
    FoldingListBox* box_;
};

}  // namespace bill
