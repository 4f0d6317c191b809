/*
 * Holds the filtered entries as shared pointers and works out a row's texts and colour when a view
 * asks for them by role. setEntries() replaces the rows as a whole, so indexes from before it are
 * no longer valid.
 */
#include "expense_list_model.h"

#include <QColor>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/widgets/list_row_delegate.h"

namespace other_expenses {

namespace {

const QColor kIncomeWave(0x00, 0x96, 0x88);   // teal
const QColor kExpenseWave(0xFF, 0x52, 0x52);  // red accent

}  // namespace

void ExpenseListModel::setEntries(std::vector<ExpensePtr> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

// The list is flat: a valid parent is a row, and rows have no children.
int ExpenseListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ExpenseListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const model::Payment& entry = *entries_[index.row()];
    switch (role) {
        case widgets::TitleRole:
            return entry.description ? QString::fromStdString(*entry.description) : app::AppLocalizations::current().untitled();
        case widgets::TrailingValueRole:
            // An entry without an amount is shown as zero.
            return app::shownDigits(common::addSeparator(entry.amount.value_or(0).toDouble()));
        case widgets::WaveColorRole:
            // A missing type compares unequal to "sale" and so gets the expense colour.
            return entry.type == "sale" ? kIncomeWave : kExpenseWave;
        default:
            return {};
    }
}

}  // namespace other_expenses
