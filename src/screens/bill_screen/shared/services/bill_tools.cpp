/*
 * Works out what saving a bill does to stock, numbering and the fields the editor leaves alone,
 * without writing to a box. For stock, the stored lines are added in reverse by the side they were
 * saved under, then the new lines forward by theirs, into one StockMoves that is applied later.
 * The functions that carry over stored fields or fill in operators work on the caller's own
 * records and change nothing in the stored ones.
 */
#include "bill_tools.h"

#include <algorithm>
#include <map>

namespace bill {

namespace {

using Direction = StockMoves::Direction;

Direction opposite(Direction d) { return d == Direction::intoStock ? Direction::outOfStock : Direction::intoStock; }

// Gives a bill without a line list a shared empty one, so that a reference can be returned in both
// cases. Otherwise the reference lives as long as the bill's lines do.
const BillTools::Lines& linesOf(const model::Bill& bill) {
    static const BillTools::Lines kNone;
    return bill.purchases ? *bill.purchases : kNone;
}

// Null means there is no stored bill; a stored bill without lines gives an empty list instead.
const BillTools::Lines* storedLinesOf(const model::Bill* bill) { return bill ? &linesOf(*bill) : nullptr; }

void moveLines(StockMoves& moves, const BillTools::Lines& lines, BillTools::StockSide side, bool undo) {
    if (side == BillTools::StockSide::none) return;
    for (const auto& line : lines) {
        // The return check matters for sales alone, as a purchase goes into stock either way. A
        // returned line of a sale goes in when saved and out when undone.
        const bool intoStock = side == BillTools::StockSide::purchase || BillTools::isReturned(line);
        const Direction direction = intoStock ? Direction::intoStock : Direction::outOfStock;
        moves.add(line, undo ? opposite(direction) : direction);
    }
}

BillTools::StockSide sideOf(const std::optional<std::string>& billType) {
    // Only a missing type becomes "sale". The match is exact, so a type that is present but empty
    // moves nothing.
    const std::string type = billType.value_or("sale");
    if (type == "sale") return BillTools::StockSide::sale;
    if (type == "cost") return BillTools::StockSide::purchase;
    return BillTools::StockSide::none;
}

}  // namespace

// A missing or zero price is not a return.
bool BillTools::isReturned(const model::Purchase& line) { return line.sale && line.sale->toDouble() < 0; }

// With 10 in stock, a stored sale of 5 saved again as 3 adds 5 and takes 3, leaving 12.
void BillTools::saveStockMoves(StockMoves& moves, const Lines& newLines, StockSide newSide, const Lines* storedLines,
                               StockSide storedSide) {
    if (storedLines) moveLines(moves, *storedLines, storedSide, true);
    moveLines(moves, newLines, newSide, false);
}

// Undoes the old bill as a sale without looking at its type; billStockMoves() is the one that
// heeds a change of type.
void BillTools::subtractFromWareStorage(StockMoves& moves, const Lines& newLines, const model::Bill* oldBill) {
    saveStockMoves(moves, newLines, StockSide::sale, storedLinesOf(oldBill), StockSide::sale);
}

// Treats the old bill as a purchase whatever its type: an old line of 4 replaced by 6 takes out 4
// and puts in 6, a net gain of 2.
void BillTools::addToWareStorage(StockMoves& moves, const Lines& newLines, const model::Bill* oldBill) {
    saveStockMoves(moves, newLines, StockSide::purchase, storedLinesOf(oldBill), StockSide::purchase);
}

StockMoves BillTools::billStockMoves(const Lines& newLines, const std::optional<std::string>& newType,
                                     const model::Bill* oldBill) {
    StockMoves moves;
    // A stored sale of 2 saved again as a cost of 2 raises stock by 4: 2 come back from the undone
    // sale and 2 come in by the purchase.
    saveStockMoves(moves, newLines, sideOf(newType), storedLinesOf(oldBill),
                   oldBill ? sideOf(oldBill->type) : StockSide::none);
    return moves;
}

std::vector<BillSearch::BillPtr> BillTools::filterList(const std::vector<BillSearch::BillPtr>& bills, const QString& search,
                                                      const QString& label) {
    return BillSearch::filterOnce(bills, search, label);
}

int64_t BillTools::getBillNumber(const lists::RecordScan<model::Bill>& bills) {
    int64_t highest = 0;
    // Gaps are not filled: bills 1, 2 and 7 give 8.
    bills([&](const std::shared_ptr<const model::Bill>& bill) { highest = std::max(highest, bill->billNumber.value_or(0)); });
    return highest + 1;
}

std::optional<model::Bill> BillTools::copyToNewBill(const model::Bill* bill) {
    // Records are values: a copy holds its own lines and payments and is in no box.
    if (!bill) return std::nullopt;
    return *bill;
}

model::Bill BillTools::withStoredFields(model::Bill edited, const model::Bill& stored) {
    edited.isDone = stored.isDone;
    edited.isChecked = stored.isChecked;
    edited.discount = stored.discount;
    edited.inUseId = stored.inUseId;
    edited.user = stored.user;
    // Needs both lists: without stored payments there is nothing to carry over, and the edited
    // ones stay as built.
    if (edited.payments && stored.payments) keepStoredPaymentFields(*edited.payments, *stored.payments);
    return edited;
}

void BillTools::keepStoredPaymentFields(std::vector<model::Payment>& edited, const std::vector<model::Payment>& stored) {
    // The pointers lead into `stored`, which does not change during the call. Payments without an
    // id are gathered under the empty key and paired like those sharing an id.
    std::map<std::string, std::vector<const model::Payment*>> storedById;
    for (const auto& p : stored) storedById[p.paymentId.value_or("")].push_back(&p);
    // Counts, for each id, how many stored payments have been handed out. With two stored and
    // three edited payments under one id, the first two pair in order and the third keeps its own
    // fields.
    std::map<std::string, std::size_t> used;
    for (auto& payment : edited) {
        const std::string id = payment.paymentId.value_or("");
        const auto found = storedById.find(id);
        if (found == storedById.end()) continue;
        std::size_t& next = used[id];
        if (next >= found->second.size()) continue;
        const model::Payment& kept = *found->second[next++];
        payment.isDone = kept.isDone;
        payment.isChecked = kept.isChecked;
        payment.createDate = kept.createDate;
        payment.userName = kept.userName;
        payment.type = kept.type;
    }
}

void BillTools::recordOperator(std::optional<Lines>& lines, std::optional<std::vector<model::Payment>>& payments,
                               const std::string& operatorName) {
    if (operatorName.empty()) return;
    // One generic lambda serves lines and payments, since both have a `userName`. An absent list
    // stays absent, and an empty name counts as none.
    const auto stamp = [&](auto& records) {
        if (!records) return;
        for (auto& record : *records)
            if (!record.userName || record.userName->empty()) record.userName = operatorName;
    };
    stamp(lines);
    stamp(payments);
}

}  // namespace bill
