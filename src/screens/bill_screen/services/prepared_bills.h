#pragma once

#include <QString>
#include <string>
#include <vector>

#include "bill_search.h"
#include "services/lists/record_scan.h"

namespace bill {

// The two kinds of bill the list shows, by the name a bill stores.
inline const QString kSaleType = QStringLiteral("sale");
inline const QString kCostType = QStringLiteral("cost");

// Whether the bill is of the kind named: a bill stored without a type is a sale.
bool isOfType(const model::Bill& bill, const QString& type);

// The bills of one box state made ready for the bill list: split by kind,
// their search texts folded and each order worked out once, so a keystroke,
// a sort or a switch of kind over 100,000 bills only walks a prepared list.
// A bill of any other type is in neither kind.
class PreparedBills {
public:
    PreparedBills();
    explicit PreparedBills(const lists::RecordScan<model::Bill>& scan);
    // The bills of a new box state, reading anew only the bills that are not
    // the very records `previous` prepared: a save shows at once over 100,000 bills.
    PreparedBills(const lists::RecordScan<model::Bill>& scan, PreparedBills&& previous);

    // The bill now stored under the id, none when it was deleted, taken into
    // the kind it is of and out of the other: the orders made keep, so a
    // save shows without preparing 100,000 bills again.
    void apply(const std::string& id, BillSearch::BillPtr bill);

    // The bills of the kind that hold the search, in the order of the label.
    BillSearch::Bills matching(const QString& search, const QString& label, const QString& type) const;
    // Both kinds made ready for their first filter by the label.
    void prepare(const QString& label) const;

    // The search texts of the scan's bills folded, by kind.
    struct Folded {
        std::vector<BillSearch::FoldedText> sales;
        std::vector<BillSearch::FoldedText> costs;
    };
    static Folded foldedOf(const lists::RecordScan<model::Bill>& scan);
    // Texts folded elsewhere from an earlier state of the box; see BillSearch::takeFolded.
    void takeFolded(Folded folded);

private:
    BillSearch sales_;
    BillSearch costs_;
};

}  // namespace bill
