#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <vector>

#include "screens/cheque_screen/services/cheque_tools.h"

namespace cheque {

// The rows of the cheque list, painted by the list delegate. Texts are made
// for the rows painted, never for all of them.
class ChequeListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ChequeListModel(QObject* parent = nullptr);

    void setCheques(std::vector<HeldCheque> cheques);
    const std::vector<HeldCheque>& cheques() const { return cheques_; }
    const HeldCheque* chequeAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<HeldCheque> cheques_;
    QIcon icon_;
};

}  // namespace cheque
