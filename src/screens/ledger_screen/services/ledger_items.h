#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "model/bill.h"
#include "model/payment.h"
#include "model/purchase.h"

namespace ledger {

// The sort labels of a book account's items, as the user reads them.
namespace item_sort_labels {
inline const QString kModifiedDate = QStringLiteral("تاریخ ویرایش");
inline const QString kDeliveryDate = QStringLiteral("تاریخ تحویل");
inline const QString kDueDate = QStringLiteral("تاریخ تسویه");
inline const QString kCreateDate = QStringLiteral("تاریخ ثبت");
}  // namespace item_sort_labels

// One item of a book account: which list it is in and its place there, so
// that acting on an item reaches the very entry shown, even among entries
// that share an id.
struct LedgerItem {
    enum class Kind { payment, line, bill };
    Kind kind;
    std::size_t index;

    bool operator==(const LedgerItem&) const = default;
};

// A book account's three lists of items, as its editor holds them.
struct LedgerItems {
    const std::vector<model::Payment>& payments;
    const std::vector<model::Purchase>& lines;
    const std::vector<model::Bill>& bills;

    // The payments, then the lines, then the bills.
    std::vector<LedgerItem> all() const;

    // The items that hold the search, lower-cased and without blanks, in
    // their description (a line also in its ware's name; an empty search
    // keeps every item), newest first by the sort label; any other label
    // keeps the order of `all`. A date a kind of item does not have, or a
    // missing one, sorts as the start of 1 January 1999; equal dates keep the
    // order of `all`. No item is changed.
    std::vector<LedgerItem> filter(const QString& search, const QString& label) const;
};

}  // namespace ledger
