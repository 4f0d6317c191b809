/*
 * Shows the lines of a list owned by the caller as tiles in a folding box, and turns taps and
 * removals into changes of that list. A tile's actions carry its place, not its line, so each
 * action checks the place against the list as it stands when it runs. An edit or a removal ends in
 * changed(), which redraws before it tells the owner. Redrawing compares the texts of each
 * standing tile with its line and touches a tile only where needed.
 */
#include "shopping_list.h"

#include <QVBoxLayout>

#include "app/l10n/labels.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/widgets/custom_tile.h"
#include "common/widgets/material_icon.h"
#include "folding_list_box.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "tapped_item.h"

namespace bill {

namespace {

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace

// `params.lines` must point to a list that outlives this widget: refresh() already reads it from
// here.
ShoppingList::ShoppingList(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    box_ = new FoldingListBox({.name = texts().wareList(),
                               .foldedShare = 0.3,
                               .emptyText = texts().noWareAdded(),
                               .emptyIcon = QStringLiteral("remove_shopping_cart")},
                              this);
    column->addWidget(box_);
    refresh();
}

// Needs no redraw: no row text depends on the flag, which is handed to the line editor at the next
// tap.
void ShoppingList::setIsCost(bool isCost) { params_.isCost = isCost; }

QString ShoppingList::subtitleOf(const model::Purchase& line) {
    // The price isolated left to right so that a returned line's minus stays
    // in front of its digits.
    const QString quantity = common::DoubleFormatting::persianWithoutTrailingZeros(line.quantity.value_or(0).toDouble());
    // U+2066 opens the isolate and U+2069 closes it, so the price's direction does not spill over
    // onto the text after it.
    return app::shownDigits(quantity + u' ' + app::unitTranslate(QString::fromStdString(line.unit.value_or(""))) +
                                   QStringLiteral(" * ") + QChar(0x2066) + common::addSeparator(line.price()) +
                                   QChar(0x2069) + u' ');
}

QString ShoppingList::taxValueOf(const model::Purchase& line) {
    // A tax that is present and zero shows the "no tax" text; a missing tax goes on to show
    // taxSum().
    if (line.tax && line.tax->toDouble() == 0) return texts().noTax();
    return app::shownDigits(common::addSeparator(line.taxSum())) + u' ';
}

widgets::CustomTile::Params ShoppingList::rowFor(std::size_t place) {
    const model::Purchase& line = (*params_.lines)[place];
    // The actions capture the place by value and not the line, since a reference into the vector
    // would not survive an erase or a reallocation.
    return {.onDelete = [this, place] { removeRow(int(place)); },
            .color = line.sum() < 0 ? colors::kRedAccent : colors::kIndigoAccent,
            .subtitle = subtitleOf(line),
            .title = QString::fromStdString(line.wareName.value_or("")),
            .trailingValue = taxValueOf(line),
            .trailingLabel = texts().taxRow(),
            .trailingSecondLine = app::shownDigits(common::addSeparator(line.sum())),
            .caption = app::shownDigits(QString::number(place + 1)),
            .onTap = [this, place] { tapRow(int(place)); }};
}

// The tiles stay where their lines stay: a tile is drawn anew only when its
// line shows otherwise or when it is not at rest (slid aside, or swiped away),
// as a tile made anew would be; only lines added or removed
// at the end make or drop a tile. The actions of a tile are those of its place.
void ShoppingList::refresh() {
    const auto& lines = *params_.lines;
    double total = 0;
    for (const auto& line : lines) total += line.sum();
    box_->setHeader(total, int(lines.size()));
    // The icon is made after the comparison and just for tiles that are set or created, so an
    // unchanged row costs no icon.
    const auto withIcon = [](widgets::CustomTile::Params row) {
        row.icon = widgets::materialIcon(QStringLiteral("shopping_basket"), row.color);
        return row;
    };
    const QList<widgets::CustomTile*> shown = box_->rows();
    // Covers the places that have both a tile and a line. With the middle of three lines removed,
    // tile 0 stays, tile 1 takes the former third line, and setRowCount(2) below settles the
    // count.
    for (std::size_t i = 0; i < std::min(std::size_t(shown.size()), lines.size()); ++i) {
        widgets::CustomTile& tile = *shown[qsizetype(i)];
        widgets::CustomTile::Params row = rowFor(i);
        // Needed besides the text comparison: when the first of two equal lines is swiped away,
        // the second moves to the same place with the same texts and caption, and its tile would
        // otherwise stay slid aside.
        const bool atRest = !tile.actionsOpen() && tile.slideOffset() == 0;
        if (!atRest || !sameLines(tile.params(), row)) tile.setParams(withIcon(std::move(row)));
    }
    box_->setRowCount(int(lines.size()), [&](int place) { return new widgets::CustomTile(withIcon(rowFor(std::size_t(place)))); });
}

// Leaves out the icon, which follows the colour, and the actions, which std::function cannot
// compare and which depend on nothing but the place.
bool ShoppingList::sameLines(const widgets::CustomTile::Params& a, const widgets::CustomTile::Params& b) {
    return a.color == b.color && a.title == b.title && a.subtitle == b.subtitle && a.trailingValue == b.trailingValue &&
           a.trailingLabel == b.trailingLabel && a.trailingSecondLine == b.trailingSecondLine && a.caption == b.caption;
}

void ShoppingList::tapRow(int place) {
    auto& lines = *params_.lines;
    if (place < 0 || std::size_t(place) >= lines.size() || !params_.editLine) return;
    // Copied now because the list may change while the dialog is open, and the line must then be
    // found again by its id.
    const auto id = lines[std::size_t(place)].purchaseId;
    params_.editLine(lines[std::size_t(place)], params_.isCost, [this, place, id](model::Purchase edited) {
        auto& current = *params_.lines;
        // If place 2 was tapped and row 0 has since been removed, the line is found at place 1. If
        // the line is gone, the edit is dropped and the owner is not called.
        const auto at = tappedPlace(current, std::size_t(place), id, [](const model::Purchase& l) { return l.purchaseId; });
        if (!at) return;
        current[*at] = std::move(edited);
        changed();
    });
}

void ShoppingList::removeRow(int place) {
    auto& lines = *params_.lines;
    if (place < 0 || std::size_t(place) >= lines.size()) return;
    lines.erase(lines.begin() + place);
    changed();
}

void ShoppingList::changed() {
    // Redrawn first, so that the owner's callback finds rows, total and count already matching the
    // list.
    refresh();
    if (params_.onChanged) params_.onChanged();
}

}  // namespace bill
