/*
 * Checks how a restore picks records: a document is turned into rows kind by kind, a
 * RestoreSelection holds a choice over them, and a filter rebuilds that choice by comparing ids
 * and dates with an index of what is already stored. The option setters only record what is
 * wanted; applyFilter acts on it for one kind, given the index and the current time. The resulting
 * choice is then counted against the index or used to cut the document down. Dates here are small
 * plain numbers, since only their order matters.
 */
#include "screens/backup_screen/services/restore_selection.h"

#include "screens/backup_screen/services/restore_plan.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace {

using backup::RestoreKind;
using backup::RestoreSelection;
using backup::StoredIndex;

// Later than every date in kStored, so an undated ware, counted as 5000, beats its twin at 4000.
constexpr int64_t kNow = 5000;

model::Ware ware(const std::string& id, std::optional<int64_t> modified) {
    model::Ware w;
    w.wareID = id;
    w.wareName = id;
    // The reset makes the ware undated whatever date a freshly made one may hold.
    if (modified) w.modifiedDate = model::DateTime{*modified, false};
    else w.modifiedDate.reset();
    return w;
}

// In the backup: "new" (no stored twin), "twinNoDate" (stored twin without a
// date), "same" (twin dated alike), "older" (twin dated later), "newer" (twin
// dated earlier), "undated" (no date: counts as now; twin dated before now).
model::DatabaseDorv document() {
    model::DatabaseDorv d;
    d.wares = std::vector<model::Ware>{ware("new", 100), ware("twinNoDate", 100), ware("same", 200),
                                       ware("older", 100), ware("newer", 900), ware("undated", std::nullopt)};
    // Customers and notes are filled through their optionals without creating them first, which
    // relies on a new document already holding those lists. Expenses are left unset, and later
    // checks depend on that.
    d.customers->resize(2);
    (*d.customers)[0].userId = "c1";
    (*d.customers)[1].userId = "c2";
    d.notes->resize(2);
    (*d.notes)[0].noteId = "n1";
    (*d.notes)[1].noteId = "n2";
    return d;
}

// The rows of a document held whole, kind by kind.
backup::RestoreRows rowsOf(const model::DatabaseDorv& d) {
    // Runs over kRestoreKinds rather than the tabs, so that the notes, which have no tab, get
    // their rows too.
    backup::RestoreRows rows;
    for (std::size_t i = 0; i < backup::kRestoreKinds; ++i) rows[i] = services::rowsOf(d, RestoreKind(i));
    return rows;
}

// An entry without a date is not the same as a missing entry. "twinNoDate" is stored, so the
// new-only filter drops it, yet the newer filter lets it through because there is no date to lose
// against.
const StoredIndex kStored{{"twinNoDate", std::nullopt}, {"same", 200}, {"older", 300}, {"newer", 800}, {"undated", 4000}};

// Ids come in row order, so the expected lists must follow the order of the document.
std::vector<std::string> selected(const RestoreSelection& s, RestoreKind kind) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < s.size(kind); ++i)
        if (s.isSelected(kind, i)) ids.push_back(s.id(kind, i));
    return ids;
}

// Holds the three filter switches and the ware ids expected afterwards. PrintTo makes a failure
// show the case's name instead of the raw bytes of the struct.
struct FilterCase {
    std::string name;
    bool filterOn, newOnly, newer;
    std::vector<std::string> wares;
    friend void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }
};

class RestoreFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(RestoreFilter, RebuildsTheCurrentKindOnly) {
    const auto& c = GetParam();
    RestoreSelection s(rowsOf(document()));
    // Taken out beforehand, so that a filter reaching beyond the wares would show up by bringing
    // "c1" back.
    s.setSelected(RestoreKind::customers, 0, false);
    s.setFilterOn(c.filterOn);
    // The two options exclude each other, so the order of these calls counts. Passing false to
    // setNewer must leave newOnly on, or the "new only" case would fail.
    s.setNewOnly(c.newOnly);
    s.setNewer(c.newer);
    s.applyFilter(RestoreKind::wares, kStored, kNow);
    EXPECT_EQ(selected(s, RestoreKind::wares), c.wares);
    EXPECT_EQ(selected(s, RestoreKind::customers), std::vector<std::string>{"c2"}) << "another tab keeps its choice";
}

// With the newer option, "same" goes because 200 is not later than 200 and "older" because 100 is
// before 300, while "newer" stays with 900 against 800. The first and last cases expect the same
// list for different reasons: with the filter off everything gets selected, while without an
// option the full choice of the start is left alone.
INSTANTIATE_TEST_SUITE_P(
    Restore, RestoreFilter,
    testing::Values(
        FilterCase{"off selects everything", false, true, false, {"new", "twinNoDate", "same", "older", "newer", "undated"}},
        FilterCase{"new only", true, true, false, {"new"}},
        FilterCase{"newer than the stored twin", true, false, true, {"new", "twinNoDate", "newer", "undated"}},
        FilterCase{"on without an option keeps the choice", true, false, false,
                   {"new", "twinNoDate", "same", "older", "newer", "undated"}}),
    case_names::ByName());

// Expenses are dated by their delivery date, so the "newer" filter must read it:
// losing it would make every expense count as new.
TEST(RestoreSelection, ExpensesAreFilteredByTheirDate) {
    model::DatabaseDorv d = document();
    // A new document has no expense list, so it must be created before anything is pushed into it.
    d.expenses.emplace();
    for (const auto& [id, at] : std::vector<std::pair<std::string, int64_t>>{{"e-older", 100}, {"e-newer", 900}, {"e-new", 50}}) {
        model::Payment p;
        p.paymentId = id;
        p.deliveryDate = model::DateTime{at, false};
        d.expenses->push_back(p);
    }
    RestoreSelection s(rowsOf(d));
    s.setFilterOn(true);
    s.setNewer(true);
    // "e-older" drops out with 100 against 300, "e-newer" stays with 900 against 800, and "e-new"
    // stays despite its early date of 50 because it has no stored twin.
    s.applyFilter(RestoreKind::expenses, StoredIndex{{"e-older", 300}, {"e-newer", 800}}, kNow);
    EXPECT_EQ(selected(s, RestoreKind::expenses), (std::vector<std::string>{"e-newer", "e-new"}));
    // Switching to new-only replaces the newer option, so "e-newer" now drops out for merely
    // having a twin.
    s.setNewOnly(true);
    s.applyFilter(RestoreKind::expenses, StoredIndex{{"e-older", 300}, {"e-newer", 800}}, kNow);
    EXPECT_EQ(selected(s, RestoreKind::expenses), std::vector<std::string>{"e-new"});
}

TEST(RestoreSelection, AllSelectedFollowsOneItemAndSelectAll) {
    RestoreSelection s(rowsOf(document()));
    EXPECT_TRUE(s.allSelected(RestoreKind::wares));
    EXPECT_TRUE(s.allSelected(RestoreKind::expenses)) << "an empty kind counts as all selected";
    // A single row taken out is enough to end "all selected", and putting it back restores it; the
    // answer follows the rows.
    s.setSelected(RestoreKind::wares, 2, false);
    EXPECT_FALSE(s.allSelected(RestoreKind::wares));
    s.setSelected(RestoreKind::wares, 2, true);
    EXPECT_TRUE(s.allSelected(RestoreKind::wares));
    s.selectAll(RestoreKind::wares, false);
    EXPECT_TRUE(selected(s, RestoreKind::wares).empty());
    s.setNewer(true);
    s.setNewOnly(true);
    EXPECT_FALSE(s.newer()) << "one option at a time";
}

TEST(RestoreSelection, CountsAndTheChosenDocument) {
    RestoreSelection s(rowsOf(document()));
    s.setFilterOn(true);
    s.setNewer(true);
    s.applyFilter(RestoreKind::wares, kStored, kNow);
    // Counts cover the selected rows only: "new" is added, while "twinNoDate", "newer" and
    // "undated" replace their twins. The two unselected wares appear in neither figure.
    const auto counts = s.counts(RestoreKind::wares, kStored);
    EXPECT_EQ(counts.added, 1u);
    EXPECT_EQ(counts.replaced, 3u);

    const auto chosen = services::keepChosen(document(), s.chosen());
    // An ASSERT, because back() below must not be called on an empty list.
    ASSERT_EQ(chosen.wares->size(), 4u);
    EXPECT_EQ(*chosen.wares->back().wareID, "undated");
    EXPECT_EQ(chosen.customers->size(), 2u);
    EXPECT_FALSE(chosen.expenses.has_value()) << "a backup without expenses passes none";
    // The notes have no tab and no filter: every one goes, counted like the rest.
    ASSERT_EQ(chosen.notes->size(), 2u);
    // "n2" is in the index without a date and still counts as replaced; "n1" is absent and counts
    // as added.
    const auto notes = s.counts(RestoreKind::notes, StoredIndex{{"n2", std::nullopt}});
    EXPECT_EQ(notes.added, 1u);
    EXPECT_EQ(notes.replaced, 1u);
}

// A second file read while the newer option is on: its current tab is
// filtered at once, its other tabs start with everything chosen.
TEST(RestoreSelection, ASecondFileKeepsTheFilterAndStartsFullyChosen) {
    RestoreSelection first(rowsOf(document()));
    first.setFilterOn(true);
    first.setNewer(true);
    // Leaves the first selection without customers, which shows below that keepFilterOf carries
    // over the options but not the choice.
    first.selectAll(RestoreKind::customers, false);

    RestoreSelection second(rowsOf(document()));
    second.keepFilterOf(first);
    EXPECT_TRUE(second.filterOn());
    EXPECT_TRUE(second.newer());
    EXPECT_FALSE(second.newOnly());
    EXPECT_EQ(selected(second, RestoreKind::customers), (std::vector<std::string>{"c1", "c2"}));
    // Carrying the options over filters nothing by itself; the wares are narrowed by this call.
    second.applyFilter(RestoreKind::wares, kStored, kNow);
    EXPECT_EQ(selected(second, RestoreKind::wares), (std::vector<std::string>{"new", "twinNoDate", "newer", "undated"}));
}

TEST(RestoreSelection, AnEmptyDocumentHasNothingToChoose) {
    // A new document holds a ware list with nothing in it, so the kept document below has an empty
    // list rather than none.
    const RestoreSelection empty{rowsOf(model::DatabaseDorv{})};
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(empty.none(RestoreKind::wares));
    EXPECT_TRUE(services::keepChosen(model::DatabaseDorv{}, empty.chosen()).wares->empty());
    RestoreSelection some(rowsOf(document()));
    EXPECT_FALSE(some.empty());
    // The sample has no bills, so none() is true here without anything having been deselected.
    EXPECT_TRUE(some.none(RestoreKind::bills));
    some.selectAll(RestoreKind::wares, false);
    EXPECT_TRUE(some.none(RestoreKind::wares));
}

TEST(RestoreSelection, TabsByIndexFallBackToTheWares) {
    // The tabs run from 0 to 4. Both neighbours of that range, 5 and -1, must give the wares
    // instead of a kind cast from a bad index.
    const std::pair<int, RestoreKind> cases[] = {{0, RestoreKind::wares},   {1, RestoreKind::customers},
                                                 {2, RestoreKind::bills},   {3, RestoreKind::ledgers},
                                                 {4, RestoreKind::expenses}, {5, RestoreKind::wares},
                                                 {-1, RestoreKind::wares}};
    for (const auto& [index, kind] : cases) EXPECT_EQ(backup::restoreKindAt(index), kind) << index;
}

}  // namespace
