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

void ShoppingList::setIsCost(bool isCost) { params_.isCost = isCost; }

QString ShoppingList::subtitleOf(const model::Purchase& line) {
    // The price isolated left to right so that a returned line's minus stays
    // in front of its digits.
    const QString quantity = common::DoubleFormatting::persianWithoutTrailingZeros(line.quantity.value_or(0).toDouble());
    return app::shownDigits(quantity + u' ' + app::unitTranslate(QString::fromStdString(line.unit.value_or(""))) +
                                   QStringLiteral(" * ") + QChar(0x2066) + common::addSeparator(line.price()) +
                                   QChar(0x2069) + u' ');
}

QString ShoppingList::taxValueOf(const model::Purchase& line) {
    if (line.tax && line.tax->toDouble() == 0) return texts().noTax();
    return app::shownDigits(common::addSeparator(line.taxSum())) + u' ';
}

widgets::CustomTile* ShoppingList::rowFor(std::size_t place) {
    const model::Purchase& line = (*params_.lines)[place];
    const QColor wave = line.sum() < 0 ? colors::kRedAccent : colors::kIndigoAccent;
    return new widgets::CustomTile({.onDelete = [this, place] { removeRow(int(place)); },
                                    .color = wave,
                                    .subtitle = subtitleOf(line),
                                    .title = QString::fromStdString(line.wareName.value_or("")),
                                    .trailingValue = taxValueOf(line),
                                    .trailingLabel = texts().taxRow(),
                                    .trailingSecondLine = app::shownDigits(common::addSeparator(line.sum())),
                                    .caption = app::shownDigits(QString::number(place + 1)),
                                    .icon = widgets::materialIcon(QStringLiteral("shopping_basket"), wave),
                                    .onTap = [this, place] { tapRow(int(place)); }});
}

void ShoppingList::refresh() {
    const auto& lines = *params_.lines;
    double total = 0;
    QList<widgets::CustomTile*> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        total += lines[i].sum();
        rows.push_back(rowFor(i));
    }
    box_->setHeader(total, int(lines.size()));
    box_->setRows(rows);
}

void ShoppingList::tapRow(int place) {
    auto& lines = *params_.lines;
    if (place < 0 || std::size_t(place) >= lines.size() || !params_.editLine) return;
    const auto id = lines[std::size_t(place)].purchaseId;
    params_.editLine(lines[std::size_t(place)], params_.isCost, [this, place, id](model::Purchase edited) {
        auto& current = *params_.lines;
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
    refresh();
    if (params_.onChanged) params_.onChanged();
}

}  // namespace bill
