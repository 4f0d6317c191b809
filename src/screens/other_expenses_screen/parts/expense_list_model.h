#pragma once

#include <QAbstractListModel>
#include <vector>

#include "screens/other_expenses_screen/services/expense_tools.h"

namespace other_expenses {

// The rows of the list: the description as title ("بدون عنوان" when the entry
// has none), the amount at the end, a teal wave for an income and a red one
// for anything else. Only painted rows are asked for their texts.
class ExpenseListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<ExpensePtr> entries);
    const ExpensePtr& entryAt(int row) const { return entries_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<ExpensePtr> entries_;
};

}  // namespace other_expenses
