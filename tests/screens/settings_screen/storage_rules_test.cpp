/*
 * Checks the rules for deleting shop data by date range and for resetting the shop. The first
 * tests call the StorageTools helpers with plain values: names, rights, range bounds and the first
 * refused right. The later ones fill real boxes in a temporary folder, let StorageManager work on
 * them through ShopData, and then read the same boxes to see what is left. A range delete goes in
 * two moves, collecting keys and then removing them, and a reset likewise first lists its steps
 * and then runs them.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "model/bill.h"
#include "model/bug.h"
#include "model/ledger.h"
#include "model/note_dorv.h"
#include "model/notice.h"
#include "model/payment.h"
#include "model/print_settings.h"
#include "model/shop.h"
#include "model/user.h"
#include "model/ware.h"
#include "screens/settings_screen/services/storage_manager.h"
#include "services/box_names.h"
#include "services/shop_data.h"
#include "shop_records.h"
#include "support/test_store.h"

using namespace settings;
using namespace shop_records;

namespace {

// Keeps the instant and marks it as local time. The UTC cases below pass true for the same flag.
model::DateTime local(const QDateTime& moment) { return model::DateTime::fromMillis(moment.toMSecsSinceEpoch(), false); }

// Runs from midnight on 1 March to the last millisecond of 31 March, in the local time zone. Both
// ends themselves count as outside.
const common::DateRange kMarch{QDate(2024, 3, 1).startOfDay(), QDate(2024, 3, 31).endOfDay()};

// The lookup has to work both ways, from shown name to kind and back. The names contain a
// zero-width non-joiner (U+200C), so a name typed without it is a different string.
TEST(StorageToolsTest, EachKindHasItsNameAndRight) {
    const struct {
        QString name;
        DataKind kind;
        QString permission;
    } cases[] = {{"کالا\u200Cها", DataKind::wares, "deleteWare"},
                 {"حساب\u200Cها", DataKind::ledgers, "deleteLedger"},
                 {"فاکتور\u200Cها", DataKind::bills, "deleteBill"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(StorageTools::kindNamed(c.name), c.kind);
        EXPECT_EQ(StorageTools::nameOf(c.kind), c.name);
        EXPECT_EQ(StorageTools::permissionOf(c.kind), c.permission);
    }
    // Notes are cleared by a reset but cannot be deleted by range, so their name gives no kind.
    EXPECT_FALSE(StorageTools::kindNamed("یادداشت\u200Cها"));
    EXPECT_EQ(StorageTools::kindNames().size(), 3);
}

TEST(StorageToolsTest, RangeBoundsAreStrict) {
    // The bounds in milliseconds let the cases step one millisecond to either side of them.
    const qint64 start = kMarch.start.toMSecsSinceEpoch(), end = kMarch.end.toMSecsSinceEpoch();
    const struct {
        const char* what;
        std::optional<model::DateTime> date;
        bool inside;
    } cases[] = {
        {"at the start", local(kMarch.start), false},
        {"a moment after the start", model::DateTime::fromMillis(start + 1, false), true},
        {"in the middle", local(QDateTime(QDate(2024, 3, 15), QTime(12, 0))), true},
        {"a moment before the end", model::DateTime::fromMillis(end - 1, false), true},
        {"at the end", local(kMarch.end), false},
        {"before the start", model::DateTime::fromMillis(start - 1000, false), false},
        {"the day after", local(QDate(2024, 4, 1).startOfDay().addSecs(3600)), false},
        {"without a date", std::nullopt, false},
        // The same instant written as UTC: compared as instants, not as clock readings.
        {"a UTC stamp inside", model::DateTime::fromMillis(start + 1, true), true},
        {"a UTC stamp at the end", model::DateTime::fromMillis(end, true), false},
    };
    for (const auto& c : cases) EXPECT_EQ(StorageTools::inside(c.date, kMarch), c.inside) << c.what;

    // A range whose start equals its end holds nothing, because no instant is both after and
    // before the same moment.
    const common::DateRange moment{kMarch.start, kMarch.start};
    EXPECT_FALSE(StorageTools::inside(local(kMarch.start), moment));
    EXPECT_FALSE(StorageTools::inside(model::DateTime::fromMillis(start + 1, false), moment));
}

// The second day counts in full: picking 1 and 31 March must reach the end of the 31st, not its
// midnight. A missing day on either side gives no range.
TEST(StorageToolsTest, APickedRangeRunsFromTheFirstMomentToTheLast) {
    const auto range = StorageTools::rangeOf(QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->start, QDate(2024, 3, 1).startOfDay());
    EXPECT_EQ(range->end, QDate(2024, 3, 31).endOfDay());
    EXPECT_FALSE(StorageTools::rangeOf(std::nullopt, QDate(2024, 3, 31)));
    EXPECT_FALSE(StorageTools::rangeOf(QDate(2024, 3, 1), std::nullopt));
    // An invalid QDate is a value that is present, unlike nullopt, but it must be turned down the
    // same way.
    EXPECT_FALSE(StorageTools::rangeOf(QDate(), QDate(2024, 3, 31)));
}

TEST(StorageToolsTest, TheFirstRefusedRightIsNamed) {
    // Builds the "is this allowed" check that refused() asks: true for ids not in the list. The
    // list is captured by copy, so the check stays valid after denying returns.
    const auto denying = [](QStringList denied) {
        return [denied](const QString& id) { return !denied.contains(id); };
    };
    EXPECT_FALSE(StorageTools::refused(StorageTools::resetPermissions(), denying({})));
    EXPECT_EQ(StorageTools::refused(StorageTools::resetPermissions(), denying({"deleteLedger"})), "deleteLedger");
    EXPECT_EQ(StorageTools::refused(StorageTools::resetPermissions(), denying({"deleteUser"})), "deleteUser");
    // This right is not among those a reset needs, so denying it holds nothing back.
    EXPECT_FALSE(StorageTools::refused(StorageTools::resetPermissions(), denying({"/ware-screen"})));
    // A reset clears wares, bills and ledgers too, so it must ask for the rights their own
    // deletion needs.
    for (const QString kind : {"deleteWare", "deleteBill", "deleteLedger"})
        EXPECT_TRUE(StorageTools::resetPermissions().contains(kind));
}

// The shop's boxes in a folder of their own, a few records in each.
class StorageManagerTest : public ::testing::Test {
protected:
    // Opens the boxes before ShopData is made. The tests then write through these handles while
    // the manager works through data_, and both see the same records.
    void SetUp() override {
        namespace names = services::box_names;
        shops_ = boxes_.open<model::Shop>(names::kShop);
        wares_ = boxes_.open<model::Ware>(names::kWares);
        customers_ = boxes_.open<model::User>(names::kCustomers);
        bills_ = boxes_.open<model::Bill>(names::kBills);
        ledgers_ = boxes_.open<model::Ledger>(names::kLedgers);
        notes_ = boxes_.open<model::NoteDorv>(names::kNotes);
        bugs_ = boxes_.open<model::Bug>(names::kBugs);
        notices_ = boxes_.open<model::Notice>(names::kNotices);
        users_ = boxes_.open<model::User>(names::kUsers);
        expenses_ = boxes_.open<model::Payment>(names::kExpenses);
        printSettings_ = boxes_.open<model::PrintSettings>(names::kPrintSettings);
        data_ = std::make_unique<services::ShopData>(dorv::Dorv());
    }

    // One record of each kind dated at each moment, under keys "<kind>-<n>".
    void storeDated(const std::vector<QDateTime>& moments) {
        for (std::size_t i = 0; i < moments.size(); ++i) {
            const std::string n = std::to_string(i);
            const model::DateTime date = local(moments[i]);
            wares_.put("ware-" + n, ware(date));
            bills_.put("bill-" + n, bill(date));
            // The ledger's own id repeats its box key, so the two never disagree.
            ledgers_.put("ledger-" + n, ledger(date, "ledger-" + n));
        }
    }

    // Declared before the box handles and data_, so it is destroyed after them and the folder
    // outlasts what uses it.
    test_store::TempBoxes boxes_;
    dorv::Box<model::Shop> shops_;
    dorv::Box<model::Ware> wares_;
    dorv::Box<model::User> customers_;
    dorv::Box<model::Bill> bills_;
    dorv::Box<model::Ledger> ledgers_;
    dorv::Box<model::NoteDorv> notes_;
    dorv::Box<model::Bug> bugs_;
    dorv::Box<model::Notice> notices_;
    dorv::Box<model::User> users_;
    dorv::Box<model::Payment> expenses_;
    dorv::Box<model::PrintSettings> printSettings_;
    std::unique_ptr<services::ShopData> data_;
};

// Of the five moments, number 0 is the start itself, 2 the end itself and 4 lies in April. That
// leaves 1, a millisecond after the start, and 3, on 20 March, as the two to be deleted.
TEST_F(StorageManagerTest, ARangeDeleteTakesOnlyItsKindStrictlyInside) {
    const qint64 start = kMarch.start.toMSecsSinceEpoch();
    storeDated({kMarch.start, QDateTime::fromMSecsSinceEpoch(start + 1), kMarch.end,
                QDateTime(QDate(2024, 3, 20), QTime(9, 5)), QDate(2024, 4, 2).startOfDay()});
    const StorageManager manager(*data_);
    const std::vector<dorv::Key> inside{dorv::Key("bill-1"), dorv::Key("bill-3")};
    EXPECT_EQ(manager.keysInRange(DataKind::bills, kMarch), inside);

    // The keys come from the ledgers alone, so five ledgers become three while bills and wares
    // keep all five.
    manager.remove(DataKind::ledgers, manager.keysInRange(DataKind::ledgers, kMarch));
    EXPECT_EQ(ledgers_.length(), 3u);
    EXPECT_FALSE(ledgers_.containsKey(dorv::Key("ledger-1")));
    EXPECT_FALSE(ledgers_.containsKey(dorv::Key("ledger-3")));
    // The bills and wares of the same dates stay.
    EXPECT_EQ(bills_.length(), 5u);
    EXPECT_EQ(wares_.length(), 5u);

    manager.remove(DataKind::wares, manager.keysInRange(DataKind::wares, kMarch));
    EXPECT_EQ(wares_.keys(), (std::vector<dorv::Key>{dorv::Key("ware-0"), dorv::Key("ware-2"), dorv::Key("ware-4")}));
    EXPECT_TRUE(manager.keysInRange(DataKind::bills, {kMarch.start, kMarch.start}).empty());
}

TEST_F(StorageManagerTest, TheResetKeepsShopOperatorsAndErrorLog) {
    // The two dates lie in different years, because a reset goes by kind and not by date.
    storeDated({QDate(2024, 3, 2).startOfDay(), QDate(2025, 1, 1).startOfDay()});
    notes_.put("n", note("n"));
    expenses_.put("e", expense());
    customers_.put("c", customer("c"));
    model::Shop shop;
    shop.shopName = "فروشگاه";
    shops_.put(0, stored(shop));
    users_.put("admin", customer("admin"));
    bugs_.put("b", bug("b", model::now()));
    notices_.put("notice", stored(model::Notice{}));
    printSettings_.put(0, stored(model::PrintSettings{}));

    // The manager is a temporary that is gone after this statement, so the steps have to work
    // without it. Listing them deletes nothing.
    const auto steps = StorageManager(*data_).resetSteps();
    std::vector<std::pair<QString, std::size_t>> asked;
    for (const auto& step : steps) asked.emplace_back(step.label, step.count);
    // Compared in order as well as content: the label and count of each step as they stand before
    // the reset runs.
    const std::vector<std::pair<QString, std::size_t>> expected{{"کالا\u200Cها", 2},        {"فاکتور\u200Cها", 2},
                                                                {"حساب\u200Cها", 2},        {"یادداشت\u200Cها", 1},
                                                                {"هزینه و درآمد\u200Cها", 1}, {"مشتری\u200Cها", 1}};
    EXPECT_EQ(asked, expected);
    StorageManager::reset(steps);

    for (std::size_t left : {wares_.length(), bills_.length(), ledgers_.length(), notes_.length(), expenses_.length(),
                             customers_.length()})
        EXPECT_EQ(left, 0u);
    // Asserted rather than expected, because the next line dereferences the record.
    ASSERT_TRUE(shops_.get(0));
    EXPECT_EQ(shops_.get(0)->shopName, "فروشگاه");
    EXPECT_TRUE(users_.containsKey(dorv::Key("admin")));
    EXPECT_TRUE(bugs_.containsKey(dorv::Key("b")));
    EXPECT_EQ(notices_.length(), 1u);
    EXPECT_EQ(printSettings_.length(), 1u);
}

// The steps are listed while the boxes are empty, and the records are added afterwards. They must
// still go, so a step has to clear what its box holds when it runs, not a set of keys noted
// earlier.
TEST_F(StorageManagerTest, TheResetClearsWhatIsStoredWhenItRuns) {
    const auto steps = StorageManager(*data_).resetSteps();
    wares_.put("late", ware(local(kMarch.start)));
    customers_.put("late", customer("late"));
    StorageManager::reset(steps);
    EXPECT_EQ(wares_.length(), 0u);
    EXPECT_EQ(customers_.length(), 0u);
}

}  // namespace
