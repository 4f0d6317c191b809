/*
 * Keeps sale and cost bills in two separate searches and sends each request to the one it
 * concerns. A scan is split by type once, then each half builds its own search, with or without
 * the earlier one to reuse. Later single saves and deletes go through apply(), which keeps a bill
 * from standing in both halves.
 */
#include "prepared_bills.h"

namespace bill {

bool isOfType(const model::Bill& bill, const QString& type) {
    return QString::fromStdString(bill.type.value_or(kSaleType.toStdString())) == type;
}

// The scanning constructors delegate here first, so both searches are valid and empty before their
// bodies replace them.
PreparedBills::PreparedBills() : sales_({}), costs_({}) {}

namespace {

struct Split {
    std::vector<BillSearch::BillPtr> sales;
    std::vector<BillSearch::BillPtr> costs;
};

Split splitByType(const lists::RecordScan<model::Bill>& scan) {
    Split split;
    scan([&](const BillSearch::BillPtr& bill) {
        // The missing type is tested first, which makes the dereferences after it valid. This must
        // agree with isOfType(), or apply() would file a bill differently from a full scan.
        if (!bill->type || *bill->type == "sale")
            split.sales.push_back(bill);
        else if (*bill->type == "cost")
            split.costs.push_back(bill);
    });
    return split;
}

}  // namespace

PreparedBills::PreparedBills(const lists::RecordScan<model::Bill>& scan) : PreparedBills() {
    Split split = splitByType(scan);
    sales_ = BillSearch(std::move(split.sales));
    costs_ = BillSearch(std::move(split.costs));
}

// Each half takes over its own kind from `previous`, whose searches are moved from and should not
// be used afterwards.
PreparedBills::PreparedBills(const lists::RecordScan<model::Bill>& scan, PreparedBills&& previous) : PreparedBills() {
    Split split = splitByType(scan);
    sales_ = BillSearch(std::move(split.sales), std::move(previous.sales_));
    costs_ = BillSearch(std::move(split.costs), std::move(previous.costs_));
}

// With no bill, or one of another type, `kind` stays null and the id is removed from both halves.
// A sale saved again as a cost is removed from the sales and put into the costs.
void PreparedBills::apply(const std::string& id, BillSearch::BillPtr bill) {
    BillSearch* kind = nullptr;
    if (bill && isOfType(*bill, kSaleType)) kind = &sales_;
    else if (bill && isOfType(*bill, kCostType)) kind = &costs_;
    for (BillSearch* other : {&sales_, &costs_})
        if (other != kind) other->remove(id);
    if (kind) kind->put(std::move(bill));
}

PreparedBills::Folded PreparedBills::foldedOf(const lists::RecordScan<model::Bill>& scan) {
    const Split split = splitByType(scan);
    return {BillSearch::foldedTextsOf(split.sales), BillSearch::foldedTextsOf(split.costs)};
}

void PreparedBills::takeFolded(Folded folded) {
    sales_.takeFolded(std::move(folded.sales));
    costs_.takeFolded(std::move(folded.costs));
}

void PreparedBills::prepare(const QString& label) const {
    sales_.prepare(label);
    costs_.prepare(label);
}

BillSearch::Bills PreparedBills::matching(const QString& search, const QString& label, const QString& type) const {
    if (type == kSaleType) return sales_.found(search, label);
    if (type == kCostType) return costs_.found(search, label);
    // A type that is neither kind finds nothing.
    return {};
}

}  // namespace bill
