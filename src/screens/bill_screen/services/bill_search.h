#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/bill.h"
#include "services/lists/letter_set.h"

namespace bill {

// The sort labels of the bill list, as the user reads them.
namespace sort_labels {
inline const QString kAlphabet = QStringLiteral("حروف الفبا");        // counter-party's last name, A first
inline const QString kNumber = QStringLiteral("شماره فاکتور");       // highest number first
inline const QString kBillDate = QStringLiteral("تاریخ ثبت");        // newest first
inline const QString kModifiedDate = QStringLiteral("تاریخ ویرایش");  // newest first
inline const QString kDueDate = QStringLiteral("تاریخ تسویه");       // latest first, undated last
}  // namespace sort_labels

// Bills of a prepared list by their places in it: the rows share the
// prepared bills instead of each holding a reference, which over 100,000
// bills costs a cache miss a row to take and another to let go.
struct BillRows {
    using BillPtr = std::shared_ptr<const model::Bill>;
    std::shared_ptr<const std::vector<BillPtr>> all = std::make_shared<const std::vector<BillPtr>>();
    std::shared_ptr<const std::vector<uint32_t>> positions = std::make_shared<const std::vector<uint32_t>>();

    std::size_t size() const { return positions->size(); }
    const BillPtr& operator[](std::size_t i) const { return (*all)[(*positions)[i]]; }
    std::vector<BillPtr> bills() const;
};

// The search and sort of a list of bills. The texts searched are folded
// once, at the first search that needs them, and each label's order is
// worked out the first time it is asked for, so a list opens without
// reading a name and answers each keystroke without folding or sorting again. A bill saved or deleted afterwards is
// put or taken alone: the orders already made take it in or let it go
// instead of sorting again, as long as the bills were given in the order of
// their ids, the order of a box that keeps each bill under its id.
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
    // The same list, as places among the bills: the places of the last few
    // searches are kept until a bill is put or taken, so that a backspace or a
    // sort asked again finds its list made, and a key typed after a search
    // looks only among the bills that search found.
    using Bills = BillRows;
    Bills found(const QString& search, const QString& label) const;
    // Works out now what the first filter by the label would list: its order
    // and its list.
    void prepare(const QString& label) const;

    // Search texts folded elsewhere (on a worker), each with its bill, in the
    // order of the bills' ids. A text is taken by the entry that still holds
    // its very bill; an entry saved or added since folds its own, so the
    // first search folds next to nothing.
    using FoldedText = std::pair<BillPtr, std::string>;
    static std::vector<FoldedText> foldedTextsOf(const std::vector<BillPtr>& bills);
    void takeFolded(std::vector<FoldedText> texts);

    // The bill takes the place of the bill with its id, or its own place
    // among the ids when there is none.
    void put(BillPtr bill);
    // The bill with the id leaves, when there is one.
    void remove(const std::string& id);

    // Searches and sorts a list once: only the passing bills are taken into
    // a search, so a single call folds each name once and keeps nothing.
    static std::vector<BillPtr> filterOnce(const std::vector<BillPtr>& bills, const QString& search,
                                           const QString& label);

private:
    // The counter-party's name followed by the last name, folded, appended to `out`.
    static void appendSearchText(const model::Bill& bill, std::string& out);
    static bool matches(const std::string& needle, std::string_view searchText, std::optional<int64_t> number);

    // The places of every entry in the order of the slot's label; none for
    // kNoOrder. Worked out once per slot, with "now" for a missing edit date
    // taken when it is.
    const std::vector<uint32_t>* orderOf(std::size_t slot) const;
    // The slot of the label's order; kNoOrder for a label that keeps the given order.
    static std::size_t slotOf(const QString& label);
    static constexpr std::size_t kNoOrder = 5;
    // Calls `use` with the sort key of the order in that slot (as slotOf
    // numbers them) and the comparison of two keys.
    template <class Use>
    void withKeyOf(std::size_t slot, int64_t present, Use use) const;
    // The first place, of the order made in that slot, that comes after entry i.
    std::size_t placeInOrder(std::size_t slot, uint32_t i) const;
    // The place of the entry with the id in the given order; the place it
    // would take when there is none.
    std::size_t lowerBound(const std::string& id) const;
    // Entry i taken out of the orders made, or given to them at its place.
    void leaveOrders(uint32_t i);
    void enterOrders(uint32_t i);

    // What the search and the sorts read of one bill, taken out once so
    // that neither touches the bill again. A large shop keeps one for each
    // of its bills for as long as it is open: no field holds memory of its
    // own, and its search text lies in the texts' buffer.
    struct Entry {
        BillPtr bill;
        // Name followed by last name, folded, in the buffer once folded is set.
        mutable uint32_t textStart = 0;
        mutable uint32_t textLength = 0;
        int64_t number = 0;  // 0 when the bill has none
        int64_t billDate = 0;
        int64_t modifiedDate = 0;  // when hasModified
        int64_t dueDate = 0;       // 1 January 1999 when missing
        mutable bool folded = false;
        bool hasNumber = false;
        bool hasModified = false;
    };
    static Entry entryOf(BillPtr bill, int64_t missingDue);
    // Entry i's search text, folded, with its letters.
    void takeText(std::size_t i, std::string_view text) const;
    std::string_view textOf(const Entry& entry) const {
        return std::string_view(texts_).substr(entry.textStart, entry.textLength);
    }
    // The text of an entry that leaves or is replaced is no longer read.
    void dropText(const Entry& entry);
    // The buffer written again with only the texts still read, once they
    // are the smaller part.
    void compactTexts() const;
    // Every entry's search text folded, at the first search that reads them.
    void foldTexts() const;

    struct Order {
        std::vector<uint32_t> places;
        int64_t present = 0;  // what a missing edit date stood for when it was made
    };

    // What one recent search found: the passing entries, in entry order (none
    // kept for the empty search, which every entry passes), and its list in
    // each order asked for, by slot.
    struct Found {
        std::string needle;
        std::vector<uint32_t> passing;
        std::array<std::shared_ptr<const std::vector<uint32_t>>, kNoOrder + 1> lists;
    };
    // The search's own, made from the narrowest recent search it holds.
    Found& recall(const std::string& needle) const;
    std::vector<uint32_t> listOf(const Found& found, std::size_t slot) const;
    // Every entry's bill, in entry order: what the places of a list point into.
    const std::shared_ptr<const std::vector<BillPtr>>& allBills() const;

    std::vector<Entry> entries_;
    // The entries' search texts side by side, and how much of it no entry reads.
    mutable std::string texts_;
    mutable std::size_t deadText_ = 0;
    // By entry, side by side: the letters of its search text and number,
    // which a search tests before it reads either. Set once the text is folded.
    mutable std::vector<lists::LetterSet> letters_;
    mutable std::vector<Found> recent_;  // the newest last
    mutable std::shared_ptr<const std::vector<BillPtr>> all_;  // made at the first list after a put or take
    mutable bool folded_ = false;  // every entry's text is folded
    mutable std::array<std::optional<Order>, 5> orders_;  // by label, as in orderOf
};

}  // namespace bill
