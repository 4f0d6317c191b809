#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <set>
#include <string>
#include <vector>

#include "screens/ledger_screen/services/ledger_rows.h"

namespace ledger {

// What a book-account row gives its tile, by role.
enum LedgerRole {
    LedgerIdRole = Qt::UserRole + 1,
    NumberRole,
    NickNameRole,
    FullNameRole,
    DueTextRole,
    PayableTextRole,
    BandColourRole,
    SelectedRole,
    ExpandedRole,
};

// The band colour of an account's standing: teal when settled, indigo when
// the shop owes, red when the counter-party owes.
QColor bandColour(Standing standing);

// The rows of the book-account list, hidden rows included so that numbers
// keep their places. Texts are made for the rows painted.
class LedgerListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LedgerListModel(QObject* parent = nullptr);

    // `source` sums the payables of the rows painted; it outlives the rows.
    void setRows(std::vector<LedgerRow> rows, const LedgerRows* source, std::string selectedId,
                 std::set<std::string> expanded);
    const std::vector<LedgerRow>& rows() const { return rows_; }
    const LedgerRow* rowAt(int row) const;
    int rowOf(const std::string& ledgerId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<LedgerRow> rows_;
    const LedgerRows* source_ = nullptr;
    std::string selectedId_;
    std::set<std::string> expanded_;
};

}  // namespace ledger
