#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ledger_items.h"
#include "ledger_search.h"
#include "model/ledger.h"
#include "screens/bill_screen/shared/services/stock_moves.h"
#include "services/lists/record_scan.h"
#include "services/record_box.h"

namespace ledger {

// The operations behind the book-account screens: the stock a saved account
// moves, the counter-party's bills, the bills an account kept inside itself,
// the search and sort of accounts and of one account's items, and the rules
// of the editor that need no screen.
class LedgerTools {
public:
    using Lines = std::vector<model::Purchase>;
    using BillPtr = std::shared_ptr<const model::Bill>;

    // "supplier" is a supplier account; any other type, or none, a customer's.
    static bool isSupplier(const std::optional<std::string>& type);
    // Whether an account's counter-party is a real one: the unknown person a
    // new account starts with is none.
    static bool hasCounterParty(const std::optional<model::User>& customer);

    // The stock a save of `newLines` as an account of `newType` moves, given
    // the account as stored (none for a new one). A customer account sells,
    // so its lines take wares out (a returned line brings its quantity back);
    // a supplier account buys, so its lines put wares in. The stored lines are
    // undone the way the stored type moved them, also when the type changed.
    // Lines find their wares by name alone: every ware of that name moves.
    static bill::StockMoves stockMoves(const Lines& newLines, const std::optional<std::string>& newType,
                                        const model::Ledger* storedLedger);

    // The bills of `userId` that an account of `ledgerType` shows, in key
    // order: "cost" bills for a supplier account; "sale" bills and bills
    // without a type for any other.
    static std::vector<BillPtr> getUserBills(const lists::RecordScan<model::Bill>& bills, const std::string& userId,
                                             const std::optional<std::string>& ledgerType);

    // Puts into `bills` ("bill_db"), as one batch, the bills an account kept
    // inside itself that the box does not hold under their id: bills of older
    // data, kept only in the account. A copy of a bill the box holds is left
    // out, so it never overwrites a bill edited since the account was saved.
    // Returns how many were put; a failed write throws and puts none.
    static std::size_t moveLedgerBillsToBillList(services::RecordBox<model::Bill>& bills, const std::vector<model::Bill>& kept);

    // The accounts whose counter-party's name and last name hold the search,
    // in the order of the sort label (see `LedgerSearch`).
    static std::vector<LedgerSearch::LedgerPtr> filterList(const std::vector<LedgerSearch::LedgerPtr>& ledgers,
                                                           const QString& search, const QString& label);

    // One account's payments, lines and bills, searched and sorted (see
    // `LedgerItems`).
    static std::vector<LedgerItem> sortAllTypes(const LedgerItems& items, const QString& search, const QString& label);

    // True when an account other than `ownLedgerId` (none for a new account)
    // already keeps the books of `userId` in the type of `ledgerType`; an
    // account stored without a type is a customer's.
    static bool hasOtherLedger(const lists::RecordScan<model::Ledger>& ledgers, const std::string& userId,
                               const std::optional<std::string>& ledgerType,
                               const std::optional<std::string>& ownLedgerId);

    // The lines after picking `picked` wares: a picked ware already among the
    // lines adds its quantity to the first line of its name only; any other
    // is appended.
    static void addPickedLines(Lines& lines, const Lines& picked);

    // The account the editor built, with what the editor does not edit taken
    // from the account as stored now: its done and checked flags, description,
    // discount, title, balance and operator, its opening date, and of each
    // payment kept under its id the fields the payment dialog does not show.
    static model::Ledger withStoredFields(model::Ledger edited, const model::Ledger& stored);
};

}  // namespace ledger
