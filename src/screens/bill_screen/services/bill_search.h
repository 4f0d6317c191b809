#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "model/bill.h"

namespace bills {

// The sort labels of the bill list, as the user reads them.
namespace sort_labels {
inline const QString kAlphabet = QStringLiteral("حروف الفبا");        // counter-party's last name, A first
inline const QString kNumber = QStringLiteral("شماره فاکتور");       // highest number first
inline const QString kBillDate = QStringLiteral("تاریخ ثبت");        // newest first
inline const QString kModifiedDate = QStringLiteral("تاریخ ویرایش");  // newest first
inline const QString kDueDate = QStringLiteral("تاریخ تسویه");       // latest first, undated last
}  // namespace sort_labels

// The search and sort of a list of bills. The texts searched are folded
// once, when the search is made, so a list made once per box change answers
// each keystroke without touching a name again.
class BillSearch {
public:
    using BillPtr = std::shared_ptr<const model::Bill>;

    explicit BillSearch(std::vector<BillPtr> bills);

    // The bills whose counter-party's name and last name, or whose number,
    // hold the search (both lower-cased, without blanks; an empty search keeps
    // every bill), in the order of the sort label; any other label keeps the
    // given order. Equal values keep the given order too. No bill is changed:
    // a missing value is replaced only inside the comparison.
    std::vector<BillPtr> filter(const QString& search, const QString& label) const;

    // Lower case without blanks (U+0020): the form searches compare in.
    static QString fold(const QString& text);

private:
    struct Entry {
        BillPtr bill;
        QString searchText;  // name followed by last name, folded
        QString numberText;  // the number's decimal text, empty without one
        QString lastName;
    };
    std::vector<Entry> entries_;
};

}  // namespace bills
