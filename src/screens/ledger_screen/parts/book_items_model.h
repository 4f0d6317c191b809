#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <vector>

#include "model/bill.h"
#include "model/payment.h"
#include "model/purchase.h"
#include "screens/ledger_screen/services/ledger_items.h"

namespace ledger {

// The rows of a book account's items as the book part shows them: payments,
// lines and bills of the editor's lists, searched and sorted, each row with
// its number, icon, date, title, second line, amount and band colour (the
// list-row roles of widgets::ListRowDelegate). Reads the lists at each
// refresh and keeps no copy of an item.
class BookItemsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    struct Lists {
        const std::vector<model::Payment>* payments = nullptr;
        const std::vector<model::Purchase>* lines = nullptr;
        const std::vector<model::Bill>* bills = nullptr;
    };

    explicit BookItemsModel(Lists lists, QObject* parent = nullptr);

    void setSearch(const QString& search);
    void setSortLabel(const QString& label);
    const QString& sortLabel() const { return label_; }
    // The rows anew from the lists as they are now.
    void refresh();

    LedgerItem itemAt(int row) const { return shown_.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The band of each kind: teal for payments, indigoAccent for bills, and
    // for a line orangeAccent, or redAccent when its sum is negative (a
    // returned ware).
    QColor bandOf(const LedgerItem& item) const;

private:
    QVariant paymentData(const model::Payment& payment, int role) const;
    QVariant lineData(const model::Purchase& line, int role) const;
    QVariant billData(const model::Bill& bill, int role) const;

    Lists lists_;
    QString search_;
    QString label_ = item_sort_labels::kModifiedDate;
    std::vector<LedgerItem> shown_;
};

}  // namespace ledger
