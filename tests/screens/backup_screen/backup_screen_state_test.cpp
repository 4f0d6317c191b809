/*
 * Checks what the backup page's state hands on without showing a page: the options of the backup,
 * the wares that pass its filter and mask, and the folder kept in the shop record. Three fixed
 * wares are the input, shared by pointer, so a test can tell an opened ware from a blanked copy.
 * The folder tests load from a ShopSettings over temporary boxes and store back to it. The last
 * test turns to restoring and checks when an index over a stored box is made again.
 */
#include "screens/backup_screen/services/backup_screen_state.h"
#include "screens/backup_screen/services/restore_plan.h"

#include <gtest/gtest.h>

#include "services/box_names.h"
#include "services/shop_settings.h"
#include "support/case_names.h"
#include "support/test_store.h"

namespace {

using backup::BackupScreenState;

model::DateTime at(int64_t ms) { return model::DateTime::fromMillis(ms, false); }

// The modified date is cleared outright when none is given, so the ware has none whatever a fresh
// Ware starts with.
std::shared_ptr<const model::Ware> ware(const std::string& id, const std::string& group, int64_t created,
                                        std::optional<int64_t> modified) {
    model::Ware w;
    w.wareID = id;
    w.wareName = "ware " + id;
    w.category = group;
    w.cost = int64_t{700};
    w.sale = int64_t{900};
    w.sale2 = int64_t{950};
    w.sale3 = int64_t{990};
    w.quantity = int64_t{4};
    w.description = "نو";
    w.serial = "S-" + id;
    w.unit = "piece";
    w.date = at(created);
    if (modified) w.modifiedDate = at(*modified);
    else w.modifiedDate.reset();
    return std::make_shared<const model::Ware>(std::move(w));
}

// The values are spread so that the filters give different lists: "a" and "c" share a group, "b"
// alone has no modified date, and the creation times rise by 1000. Changing one means working out
// the cases below again.
const ware::WareList kWares{ware("a", "ابزار", 1000, 5000), ware("b", "رنگ", 2000, std::nullopt),
                            ware("c", "ابزار", 3000, 6000)};

// Needs a state with a control already touched: an untouched one gives no list, and there would be
// nothing to dereference.
std::vector<std::string> ids(const BackupScreenState& state) {
    std::vector<std::string> out;
    for (const auto& w : *state.exportList()) out.push_back(*w->wareID);
    return out;
}

TEST(BackupScreenState, AnEmptyStemFieldNamesTheFileTarvoAndTheDateSwitchTravelsWithThePress) {
    BackupScreenState state(kWares);
    state.setStemText(QStringLiteral("shop"));
    EXPECT_EQ(state.backupOptions(false).backupFileName, QStringLiteral("shop"));
    state.setStemText(QString());
    state.setAppendDate(false);
    const auto options = state.backupOptions(true);
    EXPECT_EQ(options.backupFileName, QStringLiteral("tarvo"));
    EXPECT_FALSE(options.appendDateTime);
    EXPECT_TRUE(options.quickBackup);
    // With the date switched off the whole name can be foretold: the stem "tarvo" and the ending
    // of a quick backup.
    EXPECT_EQ(app::BackupTools(options).zipFileName(), QStringLiteral("tarvo-database.tbrm"));
}

// No list at all is a different answer from a list of all three wares, which is what a filter
// switched on and off again gives.
TEST(BackupScreenState, NoControlTouchedLeavesTheBoxToTheBackup) {
    EXPECT_FALSE(BackupScreenState(kWares).exportList().has_value());
}

// The change in "set" is made after the filter is switched on, and "exported" holds the expected
// ids in the order of kWares.
struct FilterCase {
    std::string name;
    std::function<void(BackupScreenState&)> set;
    std::vector<std::string> exported;
    // GoogleTest finds this by argument lookup and prints the name; otherwise a failure would show
    // the struct as raw bytes.
    friend void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }
};

class ExportFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(ExportFilter, TakesTheWaresThatPass) {
    BackupScreenState state(kWares);
    state.setFilterOn(true);
    GetParam().set(state);
    EXPECT_EQ(ids(state), GetParam().exported);
}

// Both bounds are strict. Created after 2000 drops "a" (1000) and "b" (2000) and leaves "c"
// (3000); modified after 5000 drops "a" at 5000 and "b" with no date, and leaves "c" at 6000.
INSTANTIATE_TEST_SUITE_P(
    Backup, ExportFilter,
    testing::Values(
        FilterCase{"every group with the Persian entry", [](auto&) {}, {"a", "b", "c"}},
        FilterCase{"the English entry takes every ware too",
                   [](auto& s) { s.setGroup(QStringLiteral("All"), QStringLiteral("All")); }, {"a", "b", "c"}},
        FilterCase{"one group", [](auto& s) { s.setGroup(QStringLiteral("ابزار"), QStringLiteral("All")); },
                   {"a", "c"}},
        FilterCase{"created exactly at the bound is left out", [](auto& s) { s.setCreatedAfter(at(2000)); }, {"c"}},
        FilterCase{"no modified date is left out once a bound is set",
                   [](auto& s) { s.setModifiedAfter(at(0)); }, {"a", "c"}},
        FilterCase{"modified exactly at the bound is left out", [](auto& s) { s.setModifiedAfter(at(5000)); },
                   {"c"}},
        FilterCase{"switched off again: every ware", [](auto& s) {
                       // On its own this group would leave only "b"; the last call must set both
                       // the group and the mask aside.
                       s.setGroup(QStringLiteral("رنگ"), QStringLiteral("همه"));
                       s.setMaskFlag(&ware::WareBool::cost, false);
                       s.setFilterOn(false);
                   }, {"a", "b", "c"}}),
    case_names::ByName());

TEST(BackupScreenState, TheMaskBlanksCopiesOnlyAndOnlyWhileTheFilterIsOn) {
    BackupScreenState state(kWares);
    state.setMaskFlag(&ware::WareBool::cost, false);
    state.setMaskFlag(&ware::WareBool::serial, false);
    // Setting a mask flag already counts as touching a control, so there is a list here even
    // though the filter was not switched on.
    EXPECT_EQ(*state.exportList()->front()->cost, model::Number(int64_t{700}));  // switch off: no effect

    state.setFilterOn(true);
    const auto& exported = *state.exportList()->front();
    // Blanking depends on the field: a price becomes zero, while the serial becomes absent.
    EXPECT_EQ(*exported.cost, model::Number(int64_t{0}));
    EXPECT_FALSE(exported.serial.has_value());
    EXPECT_EQ(*exported.sale, model::Number(int64_t{900}));
    // The opened wares are shared with the state, so a mask written into them would show here.
    EXPECT_EQ(*kWares.front()->cost, model::Number(int64_t{700}));
    EXPECT_EQ(*kWares.front()->serial, "S-a");

    state.setFilterOn(false);
    EXPECT_EQ(state.exportList()->front(), kWares.front());  // the opened ware itself, not a copy
}

class BackupFolder : public testing::Test {
protected:
    BackupFolder() { test_store::prepare(); }
    // Stands before the shop settings because their initializer opens its box from it; members are
    // built in the order they are declared.
    test_store::TempBoxes boxes;
    services::ShopSettings shop{services::RecordBox<model::Shop>(boxes.open<model::Shop>(services::box_names::kShop).shared())};
    const BackupScreenState::DefaultFolder defaultFolder = [] { return std::optional(QStringLiteral("/dl/tarvo-backup")); };
};

// A default folder is on offer here, yet without a record to keep it in the state shows none.
TEST_F(BackupFolder, WithoutAShopRecordThereIsNoFolder) {
    BackupScreenState state(kWares);
    state.loadFolder(shop, defaultFolder);
    EXPECT_FALSE(state.folder().has_value());
}

TEST_F(BackupFolder, TheDefaultFolderShowsAndIsStoredOnLeaving) {
    // Stores a record that names no folder, which is what lets the default through.
    shop.ensureStored();
    BackupScreenState state(kWares);
    state.loadFolder(shop, defaultFolder);
    EXPECT_EQ(state.folder(), QStringLiteral("/dl/tarvo-backup"));
    state.storeFolder(shop);
    EXPECT_EQ(shop.stored()->backupDirectory, std::optional<std::string>("/dl/tarvo-backup"));
}

TEST_F(BackupFolder, AChosenFolderStaysThroughACancelledChoiceAndIsReadBack) {
    shop.update([](model::Shop& s) { s.backupDirectory = "/kept"; });
    BackupScreenState state(kWares);
    state.loadFolder(shop, defaultFolder);
    EXPECT_EQ(state.folder(), QStringLiteral("/kept"));
    state.chooseFolder(QStringLiteral("/chosen"));
    // No value stands for a cancelled choice and must not clear the one before it.
    state.chooseFolder(std::nullopt);
    state.storeFolder(shop);
    // A second state shares nothing with the first but the shop record, so the folder it shows
    // must have been stored.
    BackupScreenState reopened(kWares);
    reopened.loadFolder(shop, defaultFolder);
    EXPECT_EQ(reopened.folder(), QStringLiteral("/chosen"));
}

}  // namespace

namespace {

// A tab switch must not rebuild its kind's index over a large box: it is kept until its box changes.
TEST(StoredIndexes, AKindsIndexIsKeptUntilItsBoxChanges) {
    test_store::prepare();
    test_store::TempBoxes boxes;
    namespace names = services::box_names;
    auto wares = boxes.open<model::Ware>(names::kWares);
    boxes.open<model::Bill>(names::kBills);
    boxes.open<model::User>(names::kCustomers);
    boxes.open<model::Ledger>(names::kLedgers);
    boxes.open<model::NoteDorv>(names::kNotes);
    boxes.open<model::Payment>(names::kExpenses);
    wares.put(dorv::Key("a"), kWares[0]);
    backup::StoredIndexes indexes(services::BackupBoxes::of(services::Boxes(dorv::Dorv())));

    const auto first = indexes.of(backup::RestoreKind::wares);
    // Asking for another kind in between is the tab switch: an index kept only for the latest kind
    // would be lost here.
    indexes.of(backup::RestoreKind::bills);
    EXPECT_EQ(indexes.of(backup::RestoreKind::wares), first);
    EXPECT_EQ(first->size(), 1U);

    // The put changes the box, so the next call must give a new index that holds both wares.
    wares.put(dorv::Key("b"), kWares[1]);
    const auto after = indexes.of(backup::RestoreKind::wares);
    EXPECT_NE(after, first);
    EXPECT_TRUE(after->contains("b"));
}

}  // namespace
