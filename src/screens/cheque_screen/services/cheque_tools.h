#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "model/bill.h"
#include "model/ledger.h"
#include "services/boxes.h"

namespace cheque {

using BillPtr = std::shared_ptr<const model::Bill>;
using LedgerPtr = std::shared_ptr<const model::Ledger>;

// The record that holds a cheque: a bill of the bill box or a book account.
using Holder = std::variant<BillPtr, LedgerPtr>;

// A cheque payment where it is held. The payment and the ids point into the
// holder, which keeps them alive, so gathering cheques copies no text.
struct HeldCheque {
    const model::Payment* cheque = nullptr;
    std::string_view billId;    // the bill it is paid on; empty for a book account's own payment
    std::string_view ledgerId;  // the book account that holds it; empty for a bill of the bill box
    std::size_t index = 0;      // its place in the payments of the bill or account
    Holder holder{};            // the bill of the bill box, or the book account
};

// The sort labels of the cheque list, as the user reads them.
namespace sort_labels {
inline const QString kDeliveryDate = QStringLiteral("تاریخ تحویل");  // newest first
inline const QString kChequeDate = QStringLiteral("تاریخ برداشت");   // newest first, undated last
inline const QString kAlphabet = QStringLiteral("حروف الفبا");       // owner's name, A first
}  // namespace sort_labels

// What one row of the cheque list shows.
struct ChequeRowTexts {
    QString title;     // "صاحب چک: " and the owner, or the counter-party when there is no owner
    QString subtitle;  // "طرف حساب: " and the counter-party
    QString dateLabel; // "تاریخ چک:" and the short date, or "نامشخص"
    QString amount;
};

// The search and sort of the cheque list. Every cheque's keys are made once,
// when it is prepared, and its search texts at the first search that reads
// them, so the list opens without folding a name and answers each keystroke
// without reading a record again.
class ChequeSearch {
public:
    explicit ChequeSearch(std::vector<HeldCheque> cheques);

    // The cheques whose counter-party's name or nick name, or whose owner's
    // name, holds the search (each lower-cased, without blanks; the last name
    // is not searched; an empty search keeps every cheque), in the order of
    // the sort label; any other label, and equal keys, keep the given order.
    // The cheques stay in the search, which must outlive the list.
    std::vector<const HeldCheque*> filter(const QString& search, const QString& label) const;

    std::size_t size() const { return entries_.size(); }

    // Calls `visit(cheque, chequeDateMicros)` for each cheque that has a
    // cheque date, in the given order, with no search or sort.
    template <class Visit>
    void forEachDated(Visit visit) const {
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The entries lie apart in memory: ask for those a little ahead
            // while this one is looked at, rather than wait for each in turn.
            if (i + kReadAhead < count) __builtin_prefetch(entries_[i + kReadAhead]);
            const Entry* entry = entries_[i];
            if (entry->dated) visit(entry->cheque, entry->chequeDate);
        }
    }

private:
    friend class ChequeIndex;

    static constexpr std::size_t kReadAhead = 8;

    // What a walk over every cheque reads comes first, so that it mostly
    // finds it in one cache line.
    struct Entry {
        int64_t chequeDate = 0;
        bool dated = false;  // whether the cheque has a cheque date
        mutable bool folded = false;
        HeldCheque cheque;
        int64_t deliveryDate = 0;
        std::size_t sourceHash = 0;  // of the bill id and the payment id, which tell a copy of a bill's cheque
        // The counter-party's name and nick name and the owner's name,
        // folded and joined by blanks, once `folded` is set.
        mutable std::string texts;
    };
    // Prepared cheques side by side: those of every record prepared in one
    // rebuild, shared by the searches made from it.
    using Block = std::vector<Entry>;

    static Entry prepared(HeldCheque held);
    // Every entry's search texts folded; blocks shared with earlier searches keep theirs.
    void foldTexts() const;
    ChequeSearch(std::vector<std::shared_ptr<const Block>> blocks, std::vector<const Entry*> entries);

    std::vector<std::shared_ptr<const Block>> blocks_;  // keep the entries alive
    std::vector<const Entry*> entries_;
    mutable bool folded_ = false;
};

// Which bill or book account holds each cheque, by payment id; the first
// holder met wins, so a bill of the bill box wins over a book account.
class ChequeHolders {
public:
    ChequeHolders(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers);

    // None when no bill or book account holds a cheque of that id.
    std::optional<Holder> find(const std::string& paymentId) const;

private:
    std::unordered_map<std::string, Holder> holders_;
};

// Cheques are payments of the method "cheque" inside bills and book
// accounts, never records of their own.
namespace ChequeTools {

using Keep = std::function<bool(const model::Payment&)>;
using Visit = std::function<void(HeldCheque)>;

inline bool isCheque(const model::Payment& payment) {
    return payment.method && std::string_view(*payment.method) == "cheque";
}

// The cheque payments of one bill of the bill box, and of one book account
// (its own payments followed by those of the bills it keeps), that `keep`
// takes (every one without it), in the order met.
std::vector<HeldCheque> chequesOf(const BillPtr& bill, const Keep& keep = {});
std::vector<HeldCheque> chequesOf(const LedgerPtr& ledger, const Keep& keep = {});
// The same cheques, each handed to `visit` as it is met, gathered nowhere.
void forEachChequeOf(const BillPtr& bill, const Visit& visit);
void forEachChequeOf(const LedgerPtr& ledger, const Visit& visit);

// The cheque payments that `keep` takes (every one without it): of the
// bills first, then of each book account its own payments followed by those
// of the bills it keeps, in the order met. A bill kept both in the bill box
// and in an account is met twice.
std::vector<HeldCheque> getCheques(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers,
                                   const Keep& keep = {});

// The cheques of the list, each once: as `getCheques`, less a book account's
// copy of a cheque that the bill box holds on the same bill under the same
// payment id, so the bill of the bill box stands for it.
std::vector<HeldCheque> getChequesWithSource(const std::vector<BillPtr>& bills,
                                             const std::vector<LedgerPtr>& ledgers);

// A book account's copy of a bill holds the same cheque as the bill box's
// bill: `isCopy` tells the copy, `inBillBox` the bill box's own.
bool isCopy(const HeldCheque& held);
bool inBillBox(const HeldCheque& held);

// The counter-party of the holder; none when it has none.
const model::User* counterParty(const Holder& holder);
QString counterPartyName(const Holder& holder);

ChequeRowTexts rowTexts(const HeldCheque& cheque);

// The details dialog's label and value rows, in order.
QList<QPair<QString, QString>> infoRows(const HeldCheque& cheque);

// Stores the cheque's done flag on every record that holds it: the bill of
// the bill box it is paid on, every book account's copy of that bill, or the
// book account whose own payment it is. The records are read afresh and
// stored as one commit: all of them or none. Throws when the cheque is no
// longer stored or the commit fails.
void updateCheque(const services::Boxes& boxes, const HeldCheque& cheque, bool done);

}  // namespace ChequeTools

}  // namespace cheque
