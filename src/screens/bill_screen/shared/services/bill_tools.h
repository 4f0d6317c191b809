#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/bill_screen/services/bill_search.h"
#include "model/bill.h"
#include "stock_moves.h"

namespace bill {

// The operations behind the bill screens: the stock a saved bill moves, the
// search and sort of the bill list, the next bill number, the working copy of
// a bill and what a save keeps of the stored bill.
class BillTools {
public:
    using Lines = std::vector<model::Purchase>;

    // Which way a record's lines move stock: a sale takes its wares out (a
    // returned line, one with a negative price, brings its quantity back in
    // instead), a purchase puts them in, and `none` moves nothing.
    enum class StockSide { sale, purchase, none };

    // The stock one save moves, added to `moves` (which says how a line finds
    // its wares): the lines as stored (none for a new record) are undone the
    // way their side moved them, then the new lines go the way of the new
    // side. Bills and book accounts both save through this.
    static void saveStockMoves(StockMoves& moves, const Lines& newLines, StockSide newSide, const Lines* storedLines,
                               StockSide storedSide);

    // A sale bill's stock: the old bill's lines are put back, then the new
    // lines are taken out; a returned line goes the other way.
    static void subtractFromWareStorage(StockMoves& moves, const Lines& newLines, const model::Bill* oldBill);
    // A purchase bill's stock: the old lines are taken out, the new put in.
    static void addToWareStorage(StockMoves& moves, const Lines& newLines, const model::Bill* oldBill);

    // The stock a save of `newLines` as a bill of `newType` moves, given the
    // bill as it was stored (none for a new bill). When the type changed, the
    // old bill is undone by its own type before the lines go the new way; a
    // type other than "sale" and "cost" moves nothing. A missing type is "sale".
    static StockMoves billStockMoves(const Lines& newLines, const std::optional<std::string>& newType,
                                     const model::Bill* oldBill);

    // The search and sort of `BillSearch`, folding the texts at each call: a
    // list shown over a box keeps one `BillSearch` per box change instead.
    static std::vector<BillSearch::BillPtr> filterList(const std::vector<BillSearch::BillPtr>& bills, const QString& search,
                                                       const QString& label);

    // 1 for no bills, else the highest number plus 1; a missing number counts
    // as 0 and so does a negative one, so the next number is never below 1.
    static int64_t getBillNumber(const lists::RecordScan<model::Bill>& bills);

    // A working copy that shares nothing with the bill: edits of the bill,
    // its lines or its payments never reach it.
    static std::optional<model::Bill> copyToNewBill(const model::Bill* bill);

    // The bill the editor built, with what the editor does not edit taken
    // from the bill as stored now: its done and checked flags, discount,
    // in-use id and operator, and of each payment kept under its id the
    // fields the payment dialog does not show.
    static model::Bill withStoredFields(model::Bill edited, const model::Bill& stored);
    // Of each edited payment kept under its id, the fields the payment dialog
    // does not show (done and checked flags, creation date, operator, type)
    // are taken from the stored payment; payments sharing an id (older data)
    // are paired in list order.
    static void keepStoredPaymentFields(std::vector<model::Payment>& edited, const std::vector<model::Payment>& stored);

    // Credits the lines and payments that name no operator yet to
    // `operatorName`: a line keeps the operator who first saved it, so an
    // edit by another operator does not move that sale to them. An empty
    // name changes nothing.
    static void recordOperator(std::optional<Lines>& lines, std::optional<std::vector<model::Payment>>& payments,
                               const std::string& operatorName);

    static bool isReturned(const model::Purchase& line);
};

}  // namespace bill
