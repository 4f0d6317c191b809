#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/bill.h"
#include "screens/bill_screen/services/bill_search.h"

namespace bill {

// The rows of the bill list: one per bill left by the search, in order, and
// under each opened bill one more row that holds its actions. Texts and the
// payable are made for the rows painted, never for all of them.
class BillListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using BillPtr = std::shared_ptr<const model::Bill>;
    using IsOpened = std::function<bool(const std::string& id)>;

    enum Role {
        ActionsRole = Qt::UserRole + 512,  // true on the actions row under an opened bill
        OpenedRole,                        // true on a bill whose actions show
    };

    explicit BillListModel(QObject* parent = nullptr);

    // The bills shown, and which of them are opened (none when isOpened is
    // empty). Bills that differ from those shown by one bill, added, taken
    // out or saved anew, change that row alone, so a save over 100,000 bills
    // does not lay every row out again.
    void setBills(BillRows bills, const IsOpened& isOpened);
    // The bills of the rows, in order.
    std::vector<BillPtr> bills() const { return bills_.bills(); }

    BillPtr billAt(int row) const;
    bool isActionsRow(int row) const;
    // The rows that hold actions, in order.
    std::vector<int> actionRows() const;
    // The row of the bill with the id; -1 when it is not listed.
    int rowOf(const std::string& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The view asks for every row's index at each layout: answered without
    // the virtual row and column counts of the base class.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Place {
        uint32_t bill;
        bool actions;
    };
    Place placeOf(int row) const;
    // The bills taken by the one step that tells them from those shown;
    // false when more than one bill differs.
    bool takeByStep(BillRows& bills);

    BillRows bills_;
    std::vector<Place> places_;  // empty while no bill is opened: row i is bill i
    QIcon saleIcon_;
    QIcon costIcon_;
};

}  // namespace bill
