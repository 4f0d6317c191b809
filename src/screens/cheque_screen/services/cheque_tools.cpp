/*
 * Finds the cheques inside bills and book accounts, makes them searchable and sortable, turns them
 * into shown text and writes a tick back. forEachChequeOf hands out a HeldCheque for each cheque
 * in a record, ChequeSearch turns these into entries with sort keys, and filter() picks and orders
 * them. A HeldCheque points into the record it was gathered from, so it keeps showing that record
 * even after a newer one is stored. updateCheque therefore uses it only to find the cheque again
 * in freshly read records, of which it stores changed copies.
 */
#include "cheque_tools.h"

#include <QDate>
#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "cheque_index.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_dates.h"
#include "app/l10n/shown_digits.h"
#include "common/number_format.h"
#include "common/phone_list.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "dorv/overloaded.h"
#include "services/lists/search_fold.h"
#include "services/lists/sort_keys.h"
#include "services/write_batch.h"

namespace cheque {

namespace {

QString utf8(const std::optional<std::string>& text) { return QString::fromStdString(text.value_or("")); }

// The details' dates: "۰۹ مرداد  ۱۴۰۲", or "09 Mordad  1402" in English; empty for none.
QString longDateOf(const std::optional<model::DateTime>& date) {
    return date ? app::longJalaliDate(common::toQDateTime(*date)) : QString();
}

std::string_view ownerOf(const model::Payment& cheque) {
    return cheque.ownerName ? std::string_view(*cheque.ownerName) : std::string_view();
}

// Undated cheques sort as the start of 1 January 1900, after every real date.
int64_t missingChequeDate() {
    // Keys are in microseconds, hence the factor: in UTC, -2208988800000 ms becomes
    // -2208988800000000, well within int64_t. The day starts in local time, so the exact value
    // depends on the time zone.
    return QDate(1900, 1, 1).startOfDay().toMSecsSinceEpoch() * 1000;
}

// A view of an id field that holds its text in place, so the view lives as long as the record.
template <class Field>
std::string_view idOf(const Field& id) {
    // If dereferencing gave a temporary, the returned view would point at text destroyed on
    // return.
    static_assert(std::is_lvalue_reference_v<decltype(*id)>, "the id must be held in the record, not decoded");
    return id ? std::string_view(*id) : std::string_view();
}

template <class Record, class Visit>
void visitCheques(const std::shared_ptr<const Record>& holder, const std::optional<std::vector<model::Payment>>& payments,
                  std::string_view billId, std::string_view ledgerId, const Visit& visit) {
    if (!payments) return;
    for (std::size_t i = 0; i < payments->size(); ++i) {
        const model::Payment& payment = (*payments)[i];
        // The index counts every payment, not only cheques: in a list of cash, cheque the cheque
        // gets index 1. placeOf relies on this to look at the same place again.
        if (ChequeTools::isCheque(payment)) visit(HeldCheque{&payment, billId, ledgerId, i, holder});
    }
}

std::vector<HeldCheque> kept(const auto& record, const ChequeTools::Keep& keep) {
    std::vector<HeldCheque> out;
    ChequeTools::forEachChequeOf(record, [&](HeldCheque held) {
        if (!keep || keep(*held.cheque)) out.push_back(std::move(held));
    });
    return out;
}

// Where the cheque stands in a list of payments: at its old place when the
// same cheque is still there (ids of older cheques may repeat), else at the
// first cheque of its id.
std::optional<std::size_t> placeOf(const std::vector<model::Payment>& payments, const HeldCheque& held) {
    const auto same = [&held](const model::Payment& payment) {
        return ChequeTools::isCheque(payment) && payment.paymentId == held.cheque->paymentId;
    };
    // The old place goes first because ids may repeat: with ids A, A and index 1, a search from
    // the front would tick the first cheque instead of the second.
    if (held.index < payments.size() && same(payments[held.index])) return held.index;
    // The list may have changed since the cheque was gathered: if a payment was put in front, a
    // cheque once at 0 is found here at 1.
    for (std::size_t i = 0; i < payments.size(); ++i)
        if (same(payments[i])) return i;
    return std::nullopt;
}

// Changes the caller's own copy of the payments, never a stored record. True means the cheque was
// found, even if its flag already had this value; on false the list is untouched.
bool markIn(std::optional<std::vector<model::Payment>>& payments, const HeldCheque& held, bool done) {
    if (!payments) return false;
    const auto place = placeOf(*payments, held);
    if (!place) return false;
    (*payments)[*place].isDone = done;
    return true;
}

}  // namespace

ChequeSearch::Entry ChequeSearch::prepared(HeldCheque held) {
    // Worked out once, at the first cheque prepared, so all undated entries share one key for the
    // whole run.
    static const int64_t undated = missingChequeDate();
    Entry entry;
    const model::Payment& cheque = *held.cheque;
    entry.deliveryDate = cheque.deliveryDate ? cheque.deliveryDate->micros : undated;
    entry.dated = cheque.chequeDate.has_value();
    entry.chequeDate = cheque.chequeDate ? cheque.chequeDate->micros : undated;
    // The factor makes the two ids count differently: hashes 2 and 3 give 65, swapped they give
    // 95. Overflow merely wraps, as the type is unsigned.
    entry.sourceHash =
        std::hash<std::string_view>()(held.billId) * 31 + std::hash<std::string>()(cheque.paymentId.value_or(std::string()));
    // Moved last, since the bill id is still read from `held` above. The `cheque` reference stays
    // good because the payment lies in the holder, not in `held`.
    entry.cheque = std::move(held);
    return entry;
}

// There are two flags: `folded_` spares this search the whole walk, while each entry's own flag
// spares texts already folded through another search that shares its block.
void ChequeSearch::foldTexts() const {
    if (folded_) return;
    for (const Entry* entry : entries_) {
        if (entry->folded) continue;
        // A folded text holds no blank, so no match straddles two of them.
        if (const model::User* person = ChequeTools::counterParty(entry->cheque.holder)) {
            // Name Ali, nick name Reza and owner Sara become "ali reza sara". Missing parts leave
            // their blanks standing, so a holder without a counter-party gives two blanks and then
            // the owner.
            if (person->name) lists::appendFoldedForSearch(entry->texts, *person->name);
            entry->texts += ' ';
            if (person->nickName) lists::appendFoldedForSearch(entry->texts, *person->nickName);
        } else {
            entry->texts += ' ';
        }
        entry->texts += ' ';
        if (const auto& owner = entry->cheque.cheque->ownerName) lists::appendFoldedForSearch(entry->texts, *owner);
        entry->folded = true;
    }
    folded_ = true;
}

// Pointers to the entries are taken only once the block is full, and it never grows afterwards, so
// they stay valid. Moving the search moves only the shared pointer, not the entries.
ChequeSearch::ChequeSearch(std::vector<HeldCheque> cheques) {
    auto block = std::make_shared<Block>();
    block->reserve(cheques.size());
    for (HeldCheque& held : cheques) block->push_back(prepared(std::move(held)));
    entries_.reserve(block->size());
    for (const Entry& entry : *block) entries_.push_back(&entry);
    blocks_.push_back(std::move(block));
}

// The entries must lie in the given blocks, which alone keep them alive. Their order is the given
// order that filter() falls back on, and a block may hold entries that are not listed.
ChequeSearch::ChequeSearch(std::vector<std::shared_ptr<const Block>> blocks, std::vector<const Entry*> entries)
    : blocks_(std::move(blocks)), entries_(std::move(entries)) {}

std::vector<const HeldCheque*> ChequeSearch::filter(const QString& search, const QString& label) const {
    const std::string needle = lists::foldForSearch(search);
    if (!needle.empty()) foldTexts();
    std::vector<uint32_t> passing;
    passing.reserve(entries_.size());
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = *entries_[i];
        // The empty needle is tested first: in that case the texts may not be folded yet and must
        // not decide anything.
        if (needle.empty() || e.texts.find(needle) != std::string::npos)
            passing.push_back(i);
    }
    // Only the positions are sorted; `entries_` keeps the given order for the next call. Dates use
    // std::greater, so date keys 100 and 300 and the negative undated key come out as 300, 100,
    // undated.
    if (label == sort_labels::kAlphabet)
        lists::sortBy(passing, entries_, [](const Entry* e) { return ownerOf(*e->cheque.cheque); },
                      lists::utf16Less);
    else if (label == sort_labels::kDeliveryDate)
        lists::sortBy(passing, entries_, [](const Entry* e) { return e->deliveryDate; }, std::greater<>());
    else if (label == sort_labels::kChequeDate)
        lists::sortBy(passing, entries_, [](const Entry* e) { return e->chequeDate; }, std::greater<>());

    std::vector<const HeldCheque*> out;
    out.reserve(passing.size());
    for (const uint32_t i : passing) out.push_back(&entries_[i]->cheque);
    return out;
}

// try_emplace keeps the first holder of an id, so bills win only because getCheques walks them
// before the book accounts. Cheques without a payment id share one key.
ChequeHolders::ChequeHolders(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers) {
    for (const HeldCheque& held : ChequeTools::getCheques(bills, ledgers))
        holders_.try_emplace(held.cheque->paymentId.value_or(""), held.holder);
}

std::optional<Holder> ChequeHolders::find(const std::string& paymentId) const {
    const auto found = holders_.find(paymentId);
    if (found == holders_.end()) return std::nullopt;
    return found->second;
}

namespace ChequeTools {

void forEachChequeOf(const BillPtr& bill, const Visit& visit) {
    visitCheques(bill, bill->payments, idOf(bill->billId), {}, visit);
}

// The account is the holder for its bills' cheques too, since those bills live inside it. Its own
// payments get an empty bill id, which is how updateCheque tells them apart.
void forEachChequeOf(const LedgerPtr& ledger, const Visit& visit) {
    const std::string_view ledgerId = idOf(ledger->ledgerId);
    visitCheques(ledger, ledger->payments, {}, ledgerId, visit);
    if (ledger->bills)
        for (const model::Bill& bill : *ledger->bills) visitCheques(ledger, bill.payments, idOf(bill.billId), ledgerId, visit);
}

std::vector<HeldCheque> chequesOf(const BillPtr& bill, const Keep& keep) { return kept(bill, keep); }

std::vector<HeldCheque> chequesOf(const LedgerPtr& ledger, const Keep& keep) { return kept(ledger, keep); }

std::vector<HeldCheque> getCheques(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers,
                                   const Keep& keep) {
    std::vector<HeldCheque> out;
    // One place per record is only a starting size; the vector grows if the records hold more
    // cheques.
    out.reserve(bills.size() + ledgers.size());
    const auto add = [&](HeldCheque held) {
        if (!keep || keep(*held.cheque)) out.push_back(std::move(held));
    };
    for (const BillPtr& bill : bills) forEachChequeOf(bill, add);
    for (const LedgerPtr& ledger : ledgers) forEachChequeOf(ledger, add);
    return out;
}

// With a bill id alone the cheque is the bill box's own, with a ledger id alone it is an account's
// own payment, and with both it is a copy.
bool isCopy(const HeldCheque& held) { return !held.ledgerId.empty() && !held.billId.empty(); }

bool inBillBox(const HeldCheque& held) { return held.ledgerId.empty(); }

std::vector<HeldCheque> getChequesWithSource(const std::vector<BillPtr>& bills,
                                             const std::vector<LedgerPtr>& ledgers) {
    ChequeIndex index;
    std::vector<HeldCheque> out;
    for (const HeldCheque* held : index.rebuild(bills, ledgers).filter({}, {})) out.push_back(*held);
    return out;
}

// The pointer leads into the holder's record and lives only as long as that does. A holder with a
// null record, as in a default HeldCheque, gives null.
const model::User* counterParty(const Holder& holder) {
    return std::visit(
        [](const auto& record) -> const model::User* {
            return record && record->customer ? &*record->customer : nullptr;
        },
        holder);
}

QString counterPartyName(const Holder& holder) {
    const model::User* person = counterParty(holder);
    return person ? QString::fromStdString(person->fullName()) : QString();
}

// An owner name stored as empty counts as missing, so the title falls back to the counter-party; a
// missing amount shows as zero.
ChequeRowTexts rowTexts(const HeldCheque& held) {
    const model::Payment& cheque = *held.cheque;
    const QString party = counterPartyName(held.holder);
    const QString owner = utf8(cheque.ownerName);
    const auto& t = app::AppLocalizations::current();
    return {t.chequeOwnerRow() + (owner.isEmpty() ? party : owner), t.counterPartyRow() + party,
            t.chequeDateRow() +
                (cheque.chequeDate ? app::shownDigits(common::DateTimeFormatter::formatDate(
                                         common::toQDateTime(*cheque.chequeDate)))
                                   : t.notSet()),
            common::addSeparator(cheque.amount.value_or(0).toDouble())};
}

// All nine rows are always present; missing values leave the text empty. Unlike the row title, the
// cheque holder row does not fall back to the counter-party.
QList<QPair<QString, QString>> infoRows(const HeldCheque& held) {
    const model::Payment& cheque = *held.cheque;
    const model::User* person = counterParty(held.holder);
    const auto& t = app::AppLocalizations::current();
    return {
        {t.counterParty(), counterPartyName(held.holder)},
        {t.customerFirstPhone(), person ? utf8(person->phone) : QString()},
        {t.secondPhoneNumber(), person ? app::shownPhones(common::otherPhones(*person)) : QString()},
        {t.chequeAmount(), app::shownDigits(common::addSeparator(cheque.amount.value_or(0).toDouble()))},
        {t.chequeHolder(), utf8(cheque.ownerName)},
        {t.chequeSerial(), utf8(cheque.chequeSerial)},
        {t.sortRegistered(), longDateOf(cheque.deliveryDate)},
        {t.chequeDateLabel(), longDateOf(cheque.chequeDate)},
        {t.description(), utf8(cheque.description)},
    };
}

void updateCheque(const services::Boxes& boxes, const HeldCheque& held, bool done) {
    auto bills = boxes.box(services::kBillBox);
    auto ledgers = boxes.box(services::kLedgerBox);
    const bool ownPayment = held.billId.empty();

    BillPtr storedBill;
    BillPtr changedBill;
    if (!ownPayment && (storedBill = bills.get(std::string(held.billId)))) {
        // Stored records are shared and const, so the change is made on a copy that replaces the
        // record at the commit.
        model::Bill bill = *storedBill;
        if (markIn(bill.payments, held, done)) changedBill = std::make_shared<const model::Bill>(std::move(bill));
    }

    std::vector<services::RecordBox<model::Ledger>::Entry> changedLedgers;
    // Every account is looked at, because a cheque taken from the bill box does not say which
    // accounts keep a copy of its bill. Changes are collected and written after the walk.
    for (const auto& [key, stored] : ledgers.entries()) {
        const bool holds = ownPayment ? stored->ledgerId == held.ledgerId
                                      : stored->bills && std::any_of(stored->bills->begin(), stored->bills->end(),
                                                                     [&held](const model::Bill& copy) {
                                                                         return copy.billId == held.billId;
                                                                     });
        if (!holds) continue;
        model::Ledger ledger = *stored;
        bool marked = false;
        if (ownPayment) {
            marked = markIn(ledger.payments, held, done);
        } else {
            // markIn stands left of || so that it runs for every matching copy; the other way
            // round, the first success would skip the rest.
            for (model::Bill& copy : *ledger.bills)
                if (copy.billId == held.billId) marked = markIn(copy.payments, held, done) || marked;
        }
        if (marked) changedLedgers.emplace_back(key, std::make_shared<const model::Ledger>(std::move(ledger)));
    }

    // Finding the cheque in one place is enough: if the bill is gone from the box, the accounts'
    // copies are still ticked. Nothing has been written when this throws.
    if (!changedBill && changedLedgers.empty()) throw std::runtime_error("the cheque is no longer stored");
    services::WriteBatch batch;
    if (changedBill) batch.put(bills, std::string(held.billId), changedBill);
    batch.putAll(ledgers, changedLedgers);
    batch.commit();
}

}  // namespace ChequeTools

}  // namespace cheque
