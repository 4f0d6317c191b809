/*
 * Tests SettingsState by itself: loading, editing, storing now or soon, resetting, and the field
 * bindings over it. Home plays the storage, giving the state its read and write callbacks and
 * collecting the steps reported as failed. The state's callbacks point into Home, so each test
 * declares Home first and lets it outlive the state. The delayed store needs a running event loop,
 * which main makes possible with an application object.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/settings/field_bindings.h"
#include "services/settings/settings_state.h"

namespace {

using settings_kit::SettingsState;
using settings_kit::Step;

struct Record {
    std::optional<std::string> name;
    std::optional<bool> flag;
    int typed = 0;  // filled just before a store
};

// An in-memory home for the record that fails on demand.
struct Home {
    std::optional<Record> stored;
    bool failing = false;
    int writes = 0;
    std::vector<Step> reported;

    SettingsState<Record>::Source source() {
        return {[this] {
                    if (failing) throw std::runtime_error("unreadable");
                    return stored.value_or(Record{});
                },
                [this](const Record& record) {
                    // Thrown before anything is assigned, so a failed write leaves both the stored
                    // record and the count as they were.
                    if (failing) throw std::runtime_error("disk full");
                    stored = record;
                    ++writes;
                }};
    }
    settings_kit::Reporter reporter() {
        return [this](Step step, const std::exception_ptr& error) {
            EXPECT_TRUE(error);
            reported.push_back(step);
        };
    }
};

TEST(SettingsState, LoadsTheStoredRecordOrKeepsTheDefaultsWhenItCannot) {
    Home home;
    home.stored = Record{.name = "shop"};
    SettingsState<Record> state(home.source(), home.reporter());
    EXPECT_TRUE(state.load());
    EXPECT_EQ(state.record().name, "shop");
    EXPECT_FALSE(state.isDirty());

    home.failing = true;
    EXPECT_FALSE(state.load());
    // A failed load does not keep the record read earlier: "shop" is gone and the fields are back
    // to their defaults.
    EXPECT_FALSE(state.record().name);
    EXPECT_EQ(home.reported, std::vector{Step::load});
}

TEST(SettingsState, AnEditIsDirtyUntilStoredAndTheTypedValuesAreCopiedInFirst) {
    Home home;
    int typed = 7;
    // The value is captured by reference and copied into the record when the store runs, not when
    // the edit is made.
    SettingsState<Record> state(home.source(), home.reporter(), {.beforeStore = [&typed](Record& r) { r.typed = typed; }});
    state.load();
    state.edit().name = "new";
    EXPECT_TRUE(state.isDirty());
    EXPECT_EQ(home.writes, 0);
    EXPECT_TRUE(state.store());
    EXPECT_FALSE(state.isDirty());
    EXPECT_EQ(home.stored->name, "new");
    EXPECT_EQ(home.stored->typed, 7);
}

TEST(SettingsState, AFailedStoreIsReportedAndKeepsTheTypedValuesForTheNextTry) {
    Home home;
    SettingsState<Record> state(home.source(), home.reporter(), {.beforeStore = [](Record& r) { r.typed = 42; }});
    state.load();
    home.failing = true;
    state.edit().name = "typed";
    EXPECT_FALSE(state.store());
    EXPECT_EQ(home.reported, std::vector{Step::store});
    EXPECT_TRUE(state.isDirty());
    EXPECT_TRUE(state.hasFailed());
    EXPECT_EQ(state.record().name, "typed");
    // The hook fills the state's own record before the write is tried, so its value survives the
    // failure along with the edit. The second store needs no new edit.
    EXPECT_EQ(state.record().typed, 42);
    EXPECT_FALSE(home.stored);

    home.failing = false;
    EXPECT_TRUE(state.store());
    EXPECT_FALSE(state.hasFailed());
    EXPECT_EQ(home.stored->name, "typed");
}

TEST(SettingsState, ABurstOfEditsStoredSoonMakesOneWrite) {
    Home home;
    SettingsState<Record> state(home.source(), home.reporter(), {.soonMs = 50});
    for (int i = 0; i < 30; ++i) {
        state.edit().typed = i;
        state.storeSoon();
    }
    EXPECT_TRUE(state.isStorePending());
    EXPECT_EQ(home.writes, 0);
    // Ends as soon as a write appears and gives up after about two seconds, so a slow machine does
    // not fail the test. The wait after it is twice the 50 ms delay, time enough for an unwanted
    // second write to show.
    for (int waited = 0; home.writes == 0 && waited < 2000; waited += 10) QTest::qWait(10);
    QTest::qWait(100);
    EXPECT_EQ(home.writes, 1);
    // The loop's last value is 29: the one write carries the record as it stood after the burst.
    EXPECT_EQ(home.stored->typed, 29);
    EXPECT_FALSE(state.isDirty());

    // A store now takes the waiting one with it; a flush with nothing waiting writes nothing.
    state.storeSoon();
    // The record is not dirty here, yet an explicit store still writes, raising the count from 1
    // to 2. The flush after it adds nothing, and the next pair brings it to 3.
    state.store();
    EXPECT_FALSE(state.isStorePending());
    state.flush();
    EXPECT_EQ(home.writes, 2);
    state.storeSoon();
    state.flush();
    EXPECT_EQ(home.writes, 3);
}

TEST(SettingsState, AResetStoresTheDefaultsAsTheyAre) {
    Home home;
    home.stored = Record{.name = "shop", .flag = true};
    // The hook would set typed to 5, so the 0 expected at the end shows that a reset does not run
    // it.
    SettingsState<Record> state(home.source(), home.reporter(), {.beforeStore = [](Record& r) { r.typed = 5; }});
    state.load();
    state.storeSoon();
    EXPECT_TRUE(state.reset());
    // A store left waiting could otherwise write again after the reset.
    EXPECT_FALSE(state.isStorePending());
    EXPECT_FALSE(home.stored->name);
    EXPECT_FALSE(home.stored->flag);
    EXPECT_EQ(home.stored->typed, 0);
}

TEST(SettingsState, BindingsShowAFieldOfNoneByTheirFallbackAndMarkEditsDirty) {
    Home home;
    SettingsState<Record> state(home.source(), home.reporter());
    state.load();
    const auto name = settings_kit::textField(state, &Record::name, QStringLiteral("fa"));
    // The fallback is true and the later edit is false, so a stored false mistaken for an unset
    // field would show.
    const auto flag = settings_kit::flagField(state, &Record::flag, true);
    EXPECT_EQ(name.get(), "fa");
    EXPECT_TRUE(flag.get());
    name.set(QStringLiteral("نام"));
    flag.set(false);
    EXPECT_TRUE(state.isDirty());
    EXPECT_EQ(state.record().name, "نام");
    EXPECT_EQ(state.record().flag, false);
    EXPECT_EQ(name.get(), QStringLiteral("نام"));
}

}  // namespace

int main(int argc, char** argv) {
    // Created before the tests run, because timers and QTest::qWait depend on it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
