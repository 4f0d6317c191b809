#pragma once

#include <QAbstractListModel>
#include <QIcon>

#include "screens/customer_screen/services/prepared_customers.h"

namespace customer {

// The rows of the customer list: the customers left by the search, in
// order, painted by the list delegate. Texts are made for the rows painted,
// never for all of them.
class CustomerListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CustomerListModel(QObject* parent = nullptr);

    void setCustomers(CustomerRows customers);
    // The customers of the rows, in order.
    Customers customers() const { return rows_.customers(); }
    CustomerPtr customerAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    CustomerRows rows_;
    QIcon person_;
};

}  // namespace customer
