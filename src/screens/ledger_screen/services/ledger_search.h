#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ledger.h"

namespace ledger {

// The sort labels of the book-account list, as the user reads them.
namespace sort_labels {
inline const QString kAlphabet = QStringLiteral("حروف الفبا");        // counter-party's last name, A first
inline const QString kLedgerDate = QStringLiteral("تاریخ ثبت");      // newest first
inline const QString kModifiedDate = QStringLiteral("تاریخ ویرایش");  // newest first, never saved first
inline const QString kDueDate = QStringLiteral("تاریخ تسویه");       // latest first, undated last
}  // namespace sort_labels

// The search and sort of a list of book accounts. The counter-parties' names
// are folded once, at the first search that reads them, so a list made once
// per box change opens without folding a name and answers each keystroke
// without touching a name again.
class LedgerSearch {
public:
    using LedgerPtr = std::shared_ptr<const model::Ledger>;

    explicit LedgerSearch(std::vector<LedgerPtr> ledgers);

    // The accounts whose counter-party's name followed by the last name holds
    // the search (both lower-cased, without blanks; an empty search keeps
    // every account), in the order of the sort label; any other label keeps
    // the given order, and so do equal values. A missing modified date sorts
    // as the moment of the call, a missing due date as the start of 1 January
    // 1999; no account is changed.
    std::vector<LedgerPtr> filter(const QString& search, const QString& label) const;

    // The accounts in the given order.
    std::size_t size() const { return entries_.size(); }
    const LedgerPtr& at(std::size_t i) const { return entries_[i].ledger; }

private:
    // Every account's search text folded, once.
    void foldTexts() const;

    struct Entry {
        LedgerPtr ledger;
        mutable std::string searchText;  // name followed by last name, folded once `folded_` is set
        std::string_view lastName;       // in the account, which the entry keeps
        int64_t ledgerDate = 0;
        std::optional<int64_t> modifiedDate;
        int64_t dueDate = 0;     // 1 January 1999 when missing
    };
    std::vector<Entry> entries_;
    mutable bool folded_ = false;
};

}  // namespace ledger
