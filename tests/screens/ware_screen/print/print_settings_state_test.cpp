/*
 * Checks how PrintSettingsState turns typed texts into a record and back, and how its group, tags
 * and sorting choose wares. Home plays the store: the states it makes read and write its one
 * optional record through callbacks, and failures collect in a list. A typical test makes a state,
 * loads it, changes texts or the record, stores, and then compares the stored record with what the
 * state still shows.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>

#include "screens/ware_screen/print/services/print_settings_state.h"
#include "support/case_names.h"

using print::PrintSettingsState;

namespace {

// The record's home in memory, failing on demand, and the failures reported.
struct Home {
    // Empty until a store succeeds, which lets a test tell "never written" from "written with the
    // defaults".
    std::optional<model::PrintSettings> stored;
    // Both callbacks look at this when they are called, so switching it also affects states made
    // earlier.
    bool failing = false;
    std::vector<settings_kit::Step> reported;

    // The callbacks capture this, so the Home must outlive the states it makes and must not move.
    PrintSettingsState make(const QString& group = QStringLiteral("همه")) {
        return PrintSettingsState(
            {[this] {
                 if (failing) throw std::runtime_error("unreadable");
                 return stored.value_or(model::PrintSettings{});
             },
             [this](const model::PrintSettings& record) {
                 // Throws before the assignment, so a failed write leaves the earlier record
                 // untouched.
                 if (failing) throw std::runtime_error("disk full");
                 stored = record;
             }},
            [this](settings_kit::Step step, const std::exception_ptr&) { reported.push_back(step); }, group);
    }
};

// The name serves as the id too, so wares that must be told apart need different names.
ware::WarePtr aWare(const std::string& name, const std::string& group, std::vector<std::string> tags = {}) {
    auto made = std::make_shared<model::Ware>();
    made->wareID = name;
    made->wareName = name;
    made->category = group;
    made->date = model::now();
    // Without tags the field stays unset instead of holding an empty list.
    if (!tags.empty()) made->tags = std::move(tags);
    return made;
}

std::vector<std::string> namesOf(const ware::WareList& wares) {
    std::vector<std::string> names;
    for (const auto& ware : wares) names.push_back(*ware->wareName);
    return names;
}

}  // namespace

TEST(PrintSettingsState, AFreshStoreShowsTheDefaultsAndAStoredRecordItsNumbers) {
    Home home;
    auto fresh = home.make();
    fresh.load();
    EXPECT_EQ(fresh.textScaleText, "1.0");
    EXPECT_TRUE(fresh.fileNameText.isEmpty());
    EXPECT_TRUE(fresh.itemHeightText.isEmpty());
    EXPECT_TRUE(fresh.itemWidthText.isEmpty());
    EXPECT_EQ(fresh.sortKey(), "modifiedDate");
    EXPECT_FALSE(home.stored);  // nothing stored before the first change

    model::PrintSettings stored;
    stored.textScale = 1.25;
    stored.fileName = "list";
    // A stored zero must show as "0.0", while the width left unset below shows an empty field:
    // zero and unset are different to the page.
    stored.containerHeight = 0;
    stored.columnWidths = model::IndexedReals{{2, 12.5}};
    home.stored = stored;
    auto loaded = home.make();
    loaded.load();
    EXPECT_EQ(loaded.textScaleText, "1.25");
    EXPECT_EQ(loaded.fileNameText, "list");
    EXPECT_EQ(loaded.itemHeightText, "0.0");
    EXPECT_TRUE(loaded.itemWidthText.isEmpty());
    EXPECT_EQ(loaded.columnText(2), "12.5");
    EXPECT_TRUE(loaded.columnText(3).isEmpty());
}

// One text is typed into three fields but has two expected results, because the fallback differs:
// unreadable text gives a scale of 1 and a length of 0.
struct TypedCase {
    const char* name;
    QString typed;
    double scale;   // what the text scale field stores
    double length;  // what an item size field stores
    // GoogleTest finds this friend by argument lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }
};

class TypedNumbers : public ::testing::TestWithParam<TypedCase> {};

// Bad text does not make store() fail. With "abc" the record gets 1, 0 and 0, while the field
// still shows "abc".
TEST_P(TypedNumbers, AreReadInAnyDigitsAndBadTextStoresTheDefault) {
    const TypedCase& c = GetParam();
    Home home;
    auto state = home.make();
    state.load();
    state.textScaleText = c.typed;
    state.itemHeightText = c.typed;
    state.itemWidthText = c.typed;
    ASSERT_TRUE(state.store());
    EXPECT_DOUBLE_EQ(*home.stored->textScale, c.scale);
    EXPECT_DOUBLE_EQ(*home.stored->containerHeight, c.length);
    EXPECT_DOUBLE_EQ(*home.stored->containerWidth, c.length);
    EXPECT_EQ(state.textScaleText, c.typed);  // the field keeps what was typed
}

INSTANTIATE_TEST_SUITE_P(PrintSettingsState, TypedNumbers,
                         ::testing::Values(TypedCase{"ascii", "1.5", 1.5, 1.5},
                                           TypedCase{"persian_digits", QStringLiteral("۱۲۰"), 120, 120},
                                           TypedCase{"arabic_decimal_point", QStringLiteral("۱٫۵"), 1.5, 1.5},
                                           TypedCase{"empty", "", 1, 0},
                                           TypedCase{"blank", "  ", 1, 0},
                                           TypedCase{"letters", "abc", 1, 0}),
                         case_names::ByName());

// The steps share one state, so their order matters: the empty text removes the entry that the
// Persian digits left, and "ab" then brings it back as 0.
TEST(PrintSettingsState, AColumnWidthIsStoredAsANumberRemovedWhenEmptiedAndZeroForBadText) {
    Home home;
    auto state = home.make();
    state.load();
    const struct {
        QString typed;
        std::optional<double> stored;
    } steps[] = {{"12", 12}, {QStringLiteral("۱۲"), 12}, {"", std::nullopt}, {"ab", 0}};
    for (const auto& step : steps) {
        state.setColumnText(2, step.typed);
        ASSERT_TRUE(state.store());
        // The map itself must still be set after its last entry is gone, since it is dereferenced
        // here in the emptied step too.
        const auto& widths = *home.stored->columnWidths;
        EXPECT_EQ(widths.count(2) ? std::optional(widths.at(2)) : std::nullopt, step.stored) << step.typed.toStdString();
        EXPECT_EQ(state.columnText(2), step.typed);
    }
}

// reset() writes the record itself; no store() follows it here. It leaves the height unset,
// whereas store() with an empty height field writes 0.
TEST(PrintSettingsState, AResetStoresTheDefaultsAsTheyAreAndKeepsTheGroupAndTags) {
    Home home;
    auto state = home.make(QStringLiteral("نوشیدنی"));
    state.load();
    // The print type is changed in the record directly, while the name and the sizes are texts
    // that reach the record only through store().
    state.settings().edit().printType = "ticket";
    state.fileNameText = "list";
    state.itemHeightText = "40";
    state.setColumnText(0, "9");
    state.setTags({"hot"});
    ASSERT_TRUE(state.store());
    ASSERT_TRUE(state.reset());
    EXPECT_FALSE(home.stored->fileName);
    EXPECT_FALSE(home.stored->containerHeight);
    EXPECT_EQ(home.stored->printType, "custom");
    EXPECT_EQ(state.textScaleText, "1.0");
    EXPECT_TRUE(state.fileNameText.isEmpty());
    EXPECT_TRUE(state.itemHeightText.isEmpty());
    EXPECT_TRUE(state.columnText(0).isEmpty());
    EXPECT_EQ(state.group(), QStringLiteral("نوشیدنی"));
    EXPECT_EQ(state.tags(), QStringList{"hot"});
}

TEST(PrintSettingsState, AFailedStoreIsReportedAndTheTypedValuesStayForTheNextOne) {
    Home home;
    auto state = home.make();
    state.load();
    home.failing = true;
    state.settings().edit().printType = "catalog";
    state.fileNameText = "typed";
    EXPECT_FALSE(state.store());
    EXPECT_EQ(home.reported, std::vector{settings_kit::Step::store});
    EXPECT_FALSE(home.stored);
    EXPECT_EQ(state.record().printType, "catalog");
    EXPECT_EQ(state.fileNameText, "typed");
    // The state stays dirty after the failure, and the store below then writes both the edited
    // type and the typed name.
    EXPECT_TRUE(state.settings().isDirty());

    home.failing = false;
    ASSERT_TRUE(state.store());
    EXPECT_EQ(home.stored->printType, "catalog");
    EXPECT_EQ(home.stored->fileName, "typed");

    // An unreadable record opens with the defaults and is reported.
    home.failing = true;
    auto unreadable = home.make();
    EXPECT_FALSE(unreadable.load());
    EXPECT_EQ(unreadable.record().printType, "custom");
    EXPECT_EQ(home.reported.back(), settings_kit::Step::load);
}

TEST(PrintSettingsState, ShowFieldsAreSwitchedByTheirKey) {
    Home home;
    auto state = home.make();
    state.load();
    // The starting value is read and not assumed, so the test holds whatever the default for this
    // key is.
    const bool before = state.isShown("cost");
    state.setShown("cost", !before);
    EXPECT_EQ(state.isShown("cost"), !before);
    state.setShown("nothing", true);
    EXPECT_FALSE(state.isShown("nothing"));
    // The size shows that the unknown key was ignored and not added to the map.
    EXPECT_EQ(state.record().showMap->size(), model::PrintSettings::defaultShowMap().size());
}

TEST(PrintSettingsState, TheGroupTagsSortAndOrderChooseTheWares) {
    Home home;
    const ware::WareList offered{aWare("b", "x", {"hot", "red"}), aWare("a", "y", {"red"}), aWare("c", "y")};
    // The group equals the label handed to filteredWares below, which means no filtering by group.
    // The last argument turns the order round: a, b, c becomes c, b, a.
    auto state = home.make(QStringLiteral("All"));
    state.load();
    state.settings().edit().sortItem = "name";
    const auto all = namesOf(state.filteredWares(offered, QStringLiteral("All"), false));
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(namesOf(state.filteredWares(offered, QStringLiteral("All"), true)), (std::vector<std::string>{"c", "b", "a"}));

    state.setGroup("y");
    EXPECT_EQ(namesOf(state.filteredWares(offered, QStringLiteral("All"), false)), (std::vector<std::string>{"a", "c"}));
    // Group and tag must both match: b has the tag but is in x, c is in y but has no tags, so a
    // alone is left.
    state.setTags({"red"});
    EXPECT_EQ(namesOf(state.filteredWares(offered, QStringLiteral("All"), false)), (std::vector<std::string>{"a"}));

    // The selection keeps every ware offered; tags still apply.
    state.setGroup("selected");
    state.setTags({"hot"});
    EXPECT_EQ(namesOf(state.filteredWares(offered, QStringLiteral("All"), false)), (std::vector<std::string>{"b"}));
    state.setTags({});
    EXPECT_EQ(state.filteredWares(offered, QStringLiteral("All"), false).size(), 3u);
}

// Own main, so that a Qt application object exists before the first test runs and until the last
// one ends.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
