/*
 * Answers the questions account screens ask without needing a screen: which way lines move stock,
 * which bills belong to an account, whether a person already has one, and how picked or edited
 * data is merged. One supplier test decides the stock side, the bill type and the duplicate check,
 * so all three treat an account without a type as a customer's. Nothing is remembered between
 * calls; scans and boxes are passed in, and the one box write is the batch of moved bills.
 */
#include "ledger_tools.h"

#include <algorithm>
#include <unordered_set>

#include "screens/bill_screen/shared/services/bill_tools.h"

namespace ledger {

namespace {

using bill::BillTools;

BillTools::StockSide sideOf(const std::optional<std::string>& ledgerType) {
    return LedgerTools::isSupplier(ledgerType) ? BillTools::StockSide::purchase : BillTools::StockSide::sale;
}

}  // namespace

bool LedgerTools::isSupplier(const std::optional<std::string>& type) { return type == "supplier"; }

// An id that is missing, empty or the default user's counts as no counter-party; the presence
// tests come first because the id is dereferenced after them.
bool LedgerTools::hasCounterParty(const std::optional<model::User>& customer) {
    return customer && customer->userId && !customer->userId->empty() &&
           customer->userId != model::User::getDefaultUser().userId;
}

bill::StockMoves LedgerTools::stockMoves(const Lines& newLines, const std::optional<std::string>& newType,
                                          const model::Ledger* storedLedger) {
    static const Lines kNone;
    bill::StockMoves moves(bill::StockMoves::MatchBy::name);
    // Null stands for a new account and an empty list for a stored account without lines, so the
    // two stay distinct.
    const Lines* storedLines = storedLedger ? (storedLedger->purchases ? &*storedLedger->purchases : &kNone) : nullptr;
    // The stored side comes from the stored type. A customer account with 3 of a ware resaved as a
    // supplier's with the same 3 moves 6 in: 3 from undoing the sale, 3 from the purchase.
    BillTools::saveStockMoves(moves, newLines, sideOf(newType), storedLines,
                              storedLedger ? sideOf(storedLedger->type) : BillTools::StockSide::none);
    return moves;
}

std::vector<LedgerTools::BillPtr> LedgerTools::getUserBills(const lists::RecordScan<model::Bill>& bills,
                                                             const std::string& userId,
                                                             const std::optional<std::string>& ledgerType) {
    const std::string wanted = isSupplier(ledgerType) ? "cost" : "sale";
    std::vector<BillPtr> out;
    bills([&](const BillPtr& bill) {
        // A customer without an id matches no `userId`, not even an empty one, since a missing
        // optional differs from any string.
        if (!bill->customer || bill->customer->userId != userId || bill->type.value_or("sale") != wanted) return;
        out.push_back(bill);
    });
    return out;
}

std::size_t LedgerTools::moveLedgerBillsToBillList(services::RecordBox<model::Bill>& bills,
                                                   const std::vector<model::Bill>& kept) {
    std::vector<services::RecordBox<model::Bill>::Entry> entries;
    std::unordered_set<std::string> taken;
    for (const auto& bill : kept) {
        // A bill without an id has no place in the box; of copies sharing an
        // id, the first is moved.
        if (!bill.billId || bill.billId->empty() || !taken.insert(*bill.billId).second) continue;
        const dorv::Key key(*bill.billId);
        if (bills.containsKey(key)) continue;
        entries.emplace_back(key, std::make_shared<const model::Bill>(bill));
    }
    // With nothing to move the box is not written. Kept ids "a", "a", "" and "b", with "b" already
    // in the box, put the first "a" alone and return 1.
    if (!entries.empty()) bills.putAll(entries);
    return entries.size();
}

std::vector<LedgerSearch::LedgerPtr> LedgerTools::filterList(const std::vector<LedgerSearch::LedgerPtr>& ledgers,
                                                             const QString& search, const QString& label) {
    return LedgerSearch(ledgers).filter(search, label);
}

std::vector<LedgerItem> LedgerTools::sortAllTypes(const LedgerItems& items, const QString& search,
                                                  const QString& label) {
    return items.filter(search, label);
}

bool LedgerTools::hasOtherLedger(const lists::RecordScan<model::Ledger>& ledgers, const std::string& userId,
                                 const std::optional<std::string>& ledgerType,
                                 const std::optional<std::string>& ownLedgerId) {
    const bool supplier = isSupplier(ledgerType);
    bool found = false;
    ledgers([&](const std::shared_ptr<const model::Ledger>& ledger) {
        // The scan runs to its end, so a hit makes the remaining calls return at once.
        // `ownLedgerId` is tested for presence first because two missing ids compare equal, and a
        // new account would otherwise skip stored accounts that lack one.
        if (found || (ownLedgerId && ledger->ledgerId == ownLedgerId)) return;
        found = ledger->customer && ledger->customer->userId == userId && isSupplier(ledger->type) == supplier;
    });
    return found;
}

void LedgerTools::addPickedLines(Lines& lines, const Lines& picked) {
    for (const auto& line : picked) {
        // Searches the growing list, so a name picked twice merges as well: A 2 with picks A 3, B
        // 1 and B 4 ends as A 5 and B 5.
        const auto same = std::find_if(lines.begin(), lines.end(),
                                       [&](const model::Purchase& l) { return l.wareName == line.wareName; });
        if (same == lines.end()) {
            lines.push_back(line);
        } else if (line.quantity) {
            // A missing quantity in the line counts as 0; a pick without a quantity leaves the
            // line as it was.
            same->quantity = same->quantity.value_or(model::Number(0)) + *line.quantity;
        }
    }
}

model::Ledger LedgerTools::withStoredFields(model::Ledger edited, const model::Ledger& stored) {
    edited.isDone = stored.isDone;
    edited.isChecked = stored.isChecked;
    edited.description = stored.description;
    edited.discount = stored.discount;
    edited.title = stored.title;
    edited.balance = stored.balance;
    edited.user = stored.user;
    // An account stored without a date takes the editor's, unlike the fields above, which are
    // overwritten whatever the stored value is.
    if (stored.ledgerDate) edited.ledgerDate = stored.ledgerDate;
    if (edited.payments && stored.payments) BillTools::keepStoredPaymentFields(*edited.payments, *stored.payments);
    return edited;
}

}  // namespace ledger
