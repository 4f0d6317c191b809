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

    // The cheques stay where the list's search keeps them.
    void setCheques(std::vector<const HeldCheque*> cheques);
    const std::vector<const HeldCheque*>& cheques() const { return cheques_; }
    const HeldCheque* chequeAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<const HeldCheque*> cheques_;
    QIcon icon_;
};

}  // namespace cheque
