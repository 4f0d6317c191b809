#pragma once

#include <QString>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/bill.h"

namespace bill {

// The sort labels of the bill list, as the user reads them.
namespace sort_labels {
inline const QString kAlphabet = QStringLiteral("حروف الفبا");        // counter-party's last name, A first
inline const QString kNumber = QStringLiteral("شماره فاکتور");       // highest number first
inline const QString kBillDate = QStringLiteral("تاریخ ثبت");        // newest first
inline const QString kModifiedDate = QStringLiteral("تاریخ ویرایش");  // newest first
inline const QString kDueDate = QStringLiteral("تاریخ تسویه");       // latest first, undated last
}  // namespace sort_labels

// The search and sort of a list of bills. The texts searched are folded
// once, when the search is made, and each label's order is worked out the
// first time it is asked for, so a list made once per box change answers
// each keystroke without touching a name or sorting again.
class BillSearch {
public:
    using BillPtr = std::shared_ptr<const model::Bill>;

    explicit BillSearch(std::vector<BillPtr> bills);
    // The same, taking from `previous` what it worked out for a bill that is
    // the very record given again (one box change rewrites one bill of
    // 100,000, and only that one is read anew). `previous` keeps its records
    // alive meanwhile, so an address found in both is the same record.
    BillSearch(std::vector<BillPtr> bills, BillSearch&& previous);

    // The bills whose counter-party's name and last name, or whose number,
    // hold the search (both lower-cased, without blanks; an empty search keeps
    // every bill), in the order of the sort label; any other label keeps the
    // given order. Equal values keep the given order too. No bill is changed:
    // a missing value is replaced only inside the comparison.
    std::vector<BillPtr> filter(const QString& search, const QString& label) const;

    // Searches and sorts a list once: only the passing bills are taken into
    // a search, so a single call folds each name once and keeps nothing.
    static std::vector<BillPtr> filterOnce(const std::vector<BillPtr>& bills, const QString& search,
                                           const QString& label);

private:
    // The counter-party's name followed by the last name, folded, appended to `out`.
    static void appendSearchText(const model::Bill& bill, std::string& out);
    static bool matches(const std::string& needle, std::string_view searchText, std::optional<int64_t> number);

    // The places of every entry in the order of the label; none for a label
    // that keeps the given order. Worked out once per label, with "now"
    // for a missing edit date taken when it is.
    const std::vector<uint32_t>* orderOf(const QString& label) const;

    // What the search and the sorts read of one bill, taken out once so
    // that neither touches the bill again.
    struct Entry {
        BillPtr bill;
        std::string searchText;     // name followed by last name, folded
        std::string lastName;
        std::optional<int64_t> number;
        int64_t billDate = 0;
        std::optional<int64_t> modifiedDate;
        int64_t dueDate = 0;        // 1 January 1999 when missing
    };
    static Entry entryOf(BillPtr bill, int64_t missingDue);

    std::vector<Entry> entries_;
    mutable std::array<std::optional<std::vector<uint32_t>>, 5> orders_;  // by label, as in orderOf
};

}  // namespace bill
