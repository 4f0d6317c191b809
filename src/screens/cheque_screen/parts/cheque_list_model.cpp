/*
 * Serves the list's rows from pointers to cheques owned elsewhere, so the owner must keep them in
 * place until setCheques brings the next set. Rows are looked up through chequeAt, which answers
 * null outside the list.
 */
#include "cheque_list_model.h"

#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"

namespace cheque {

ChequeListModel::ChequeListModel(QObject* parent)
    : QAbstractListModel(parent), icon_(widgets::materialIcon(QStringLiteral("payments"), QColor(0xE9, 0x1E, 0x63))) {}

// The full reset makes attached views drop their old indexes and read the rows afresh.
void ChequeListModel::setCheques(std::vector<const HeldCheque*> cheques) {
    beginResetModel();
    cheques_ = std::move(cheques);
    endResetModel();
}

const HeldCheque* ChequeListModel::chequeAt(int row) const {
    return row >= 0 && row < int(cheques_.size()) ? cheques_[std::size_t(row)] : nullptr;
}

// A flat list: a valid parent is a row, and rows have no children.
int ChequeListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cheques_.size()); }

// Each text role makes the row's whole set of texts and returns one of them; nothing is cached
// between roles.
QVariant ChequeListModel::data(const QModelIndex& index, int role) const {
    const HeldCheque* cheque = chequeAt(index.row());
    if (!cheque) return {};
    switch (role) {
        case widgets::TitleRole:
            return ChequeTools::rowTexts(*cheque).title;
        case widgets::SubtitleRole:
            return ChequeTools::rowTexts(*cheque).subtitle;
        case widgets::IconRole:
            return icon_;
        case widgets::TrailingValueRole:
            return ChequeTools::rowTexts(*cheque).dateLabel;
        case widgets::TrailingSecondLineRole:
            return ChequeTools::rowTexts(*cheque).amount;
        default:
            return {};
    }
}

}  // namespace cheque
