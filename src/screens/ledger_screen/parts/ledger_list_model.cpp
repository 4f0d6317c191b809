/*
 * Holds the rows of the book-account list and makes their texts when a view asks for them.
 * setRows() replaces the rows, the source of payables, the selection and the expanded ids within
 * one reset, so a view does not mix old and new ones. data() answers from these by role and asks
 * the source for the payable on each call. Selection and expansion follow the ledger id and not
 * the row number, so they stay with an account when its place changes.
 */
#include "ledger_list_model.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"

namespace ledger {

QColor bandColour(Standing standing) {
    switch (standing) {
        case Standing::settled:
            return QColor(0x00, 0x96, 0x88);  // teal
        case Standing::creditor:
            return QColor(0x53, 0x6D, 0xFE);  // indigoAccent
        case Standing::owing:
            // Leaves the switch for the red at the end, which also serves as the result for a
            // value outside the enum.
            break;
    }
    return QColor(0xFF, 0x52, 0x52);  // redAccent
}

LedgerListModel::LedgerListModel(QObject* parent) : QAbstractListModel(parent) {}

void LedgerListModel::setRows(std::vector<LedgerRow> rows, const LedgerRows* source, std::string selectedId,
                              std::set<std::string> expanded) {
    beginResetModel();
    rows_ = std::move(rows);
    source_ = source;
    selectedId_ = std::move(selectedId);
    expanded_ = std::move(expanded);
    endResetModel();
}

// Gives null for a row out of range, including the -1 of an invalid index, which data() relies on.
// The pointer is good until the next setRows().
const LedgerRow* LedgerListModel::rowAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? &rows_[std::size_t(row)] : nullptr;
}

// Searches from the top and returns the first match, or -1, which rowAt() turns into null. A
// ledger without an id matches no text, not even an empty one.
int LedgerListModel::rowOf(const std::string& ledgerId) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].ledger->ledgerId == ledgerId) return int(i);
    return -1;
}

int LedgerListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant LedgerListModel::data(const QModelIndex& index, int role) const {
    const LedgerRow* row = rowAt(index.row());
    if (!row) return {};
    const model::Ledger& ledger = *row->ledger;
    const std::string id = ledger.ledgerId.value_or("");
    switch (role) {
        case LedgerIdRole:
            return QString::fromStdString(id);
        case NumberRole:
            return app::shownDigits(QString::number(index.row() + 1));
        case NickNameRole:
            return ledger.customer ? QString::fromStdString(ledger.customer->nickName.value_or("")) : QString();
        // The display role gives the full name too, as Qt's own type-ahead search in views reads
        // that role.
        case Qt::DisplayRole:
        case FullNameRole:
            return ledger.customer ? QString::fromStdString(ledger.customer->fullName()) : QString();
        case DueTextRole:
            return app::AppLocalizations::current().settlementDateRow() + u' ' +
                   (ledger.dueDate ? app::shownDigits(common::DateTimeFormatter::formatDate(
                                         common::toQDateTime(*ledger.dueDate)))
                                   : app::AppLocalizations::current().settlementNotSet());
        case PayableTextRole:
            // Isolated left to right, so a minus stays before the digits in a right-to-left row.
            return QChar(0x2066) + app::shownDigits(common::addSeparator(source_->payableOf(ledger))) + QChar(0x2069);
        // Uses the same payable as the text above, so the sign shown and the band colour rest on
        // one figure.
        case BandColourRole:
            return bandColour(standingOf(source_->payableOf(ledger)));
        case SelectedRole:
            // A ledger without an id reads as an empty id here; without the first test it would
            // count as selected whenever nothing is selected.
            return !id.empty() && id == selectedId_;
        case ExpandedRole:
            return expanded_.count(id) > 0;
        default:
            return {};
    }
}

}  // namespace ledger
