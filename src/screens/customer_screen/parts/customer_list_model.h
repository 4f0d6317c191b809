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

    void setCustomers(Customers customers);
    const Customers& customers() const { return customers_; }
    CustomerPtr customerAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Customers customers_;
    QIcon person_;
};

}  // namespace customer
