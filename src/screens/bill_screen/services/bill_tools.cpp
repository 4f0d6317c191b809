/*
 * Turns an edit of a bill into stock movements, and helps list, number and copy bills. A save adds
 * the old bill's lines the opposite way and the new lines their own way to one StockMoves, which
 * billStockMoves hands back to its caller.
 */
#include "bill_tools.h"

#include <algorithm>
#include <map>

namespace bills {

namespace {

using Direction = StockMoves::Direction;

Direction opposite(Direction d) { return d == Direction::intoStock ? Direction::outOfStock : Direction::intoStock; }

// A bill without a purchase list reads as one with no lines. The reference points into the bill
// itself, so the bill must outlive its use.
const BillTools::Lines& linesOf(const model::Bill& bill) {
    static const BillTools::Lines kNone;
    return bill.purchases ? *bill.purchases : kNone;
}

// Moves the old bill back and the new lines forward; `lineDirection` gives
// the way a new line of this bill type goes.
template <class LineDirection>
void moveBill(StockMoves& moves, const BillTools::Lines& newLines, const model::Bill* oldBill,
              LineDirection lineDirection) {
    // The way is worked out from the old line itself, so a returned line of a sale, which went
    // into stock, is undone out of stock.
    if (oldBill)
        for (const auto& line : linesOf(*oldBill)) moves.add(line, opposite(lineDirection(line)));
    for (const auto& line : newLines) moves.add(line, lineDirection(line));
}

// A missing type counts as a sale, so an old bill without one and a new "sale" are the same type.
std::string typeOf(const std::optional<std::string>& type) { return type.value_or("sale"); }

}  // namespace

// Only a price below zero marks a return; a missing or zero price does not.
bool BillTools::isReturned(const model::Purchase& line) { return line.sale && line.sale->toDouble() < 0; }

void BillTools::subtractFromWareStorage(StockMoves& moves, const Lines& newLines, const model::Bill* oldBill) {
    moveBill(moves, newLines, oldBill, [](const model::Purchase& line) {
        return isReturned(line) ? Direction::intoStock : Direction::outOfStock;
    });
}

void BillTools::addToWareStorage(StockMoves& moves, const Lines& newLines, const model::Bill* oldBill) {
    moveBill(moves, newLines, oldBill, [](const model::Purchase&) { return Direction::intoStock; });
}

StockMoves BillTools::billStockMoves(const Lines& newLines, const std::optional<std::string>& newType,
                                     const model::Bill* oldBill) {
    const auto move = [](StockMoves& moves, const std::string& type, const Lines& lines, const model::Bill* old) {
        // A type that is neither of these moves no stock.
        if (type == "cost") addToWareStorage(moves, lines, old);
        if (type == "sale") subtractFromWareStorage(moves, lines, old);
    };
    StockMoves moves;
    const std::string type = typeOf(newType);
    if (!oldBill || typeOf(oldBill->type) == type) {
        move(moves, type, newLines, oldBill);
    } else {
        // The old bill must be undone by its own type. Turning a cost of 3 into a sale of 3 takes
        // 3 out to undo and 3 out to sell, 6 in all; undone as a sale, it would put 3 in and
        // cancel out.
        move(moves, typeOf(oldBill->type), {}, oldBill);
        move(moves, type, newLines, nullptr);
    }
    return moves;
}

std::vector<BillSearch::BillPtr> BillTools::filterList(const std::vector<BillSearch::BillPtr>& bills, const QString& search,
                                                      const QString& label) {
    return BillSearch::filterOnce(bills, search, label);
}

// One above the highest number in use: 1, 2 and 7 give 8, so gaps stay unfilled. Bills without a
// number count as 0, and no bills give 1.
int64_t BillTools::getBillNumber(const RecordScan<model::Bill>& bills) {
    int64_t highest = 0;
    bills([&](const model::Bill& bill) { highest = std::max(highest, bill.billNumber.value_or(0)); });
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
    // With no payments on either side there is nothing to pair, and the edited ones stay as they
    // are.
    if (!edited.payments || !stored.payments) return edited;

    // Payments sharing an id (older data) are paired in list order.
    std::map<std::string, std::vector<const model::Payment*>> storedById;
    for (const auto& p : *stored.payments) storedById[p.paymentId.value_or("")].push_back(&p);
    // Counts, by id, the stored payments already handed out. With two stored under one id and
    // three edited, the first two take them in turn and the third keeps its own fields.
    std::map<std::string, std::size_t> used;
    for (auto& payment : *edited.payments) {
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
    return edited;
}

}  // namespace bills
