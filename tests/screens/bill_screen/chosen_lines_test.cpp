/*
 * Checks the list of chosen purchase lines, which is looked up by ware name and changed by adding,
 * removing, merging, replacing or setting a quantity. Tests compare names and quantities in order,
 * since a name may occur twice and then its first line is the one that counts. The last test works
 * on a list owned by someone else.
 */
#include <gtest/gtest.h>

#include "bill_fixtures.h"
#include "screens/bill_screen/services/chosen_lines.h"

using bill_fixtures::line;
using bill::ChosenLines;
using model::Number;

namespace {

// Both the name and the quantity are dereferenced, so lines used here must have them set.
std::vector<std::pair<std::string, double>> shown(const ChosenLines& chosen) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& l : chosen.lines()) out.emplace_back(*l.wareName, l.quantity->toDouble());
    return out;
}

using Shown = std::vector<std::pair<std::string, double>>;

}  // namespace

TEST(ChosenLines, AddOneGrowsTheFirstLineOfTheNameOrAppendsTheCandidate) {
    ChosenLines chosen({line("pen", 3), line("ink", 1), line("pen", 7)});
    int made = 0;
    // Returns a closure that counts its calls in made, which shows whether addOne really asked for
    // a new line.
    const auto candidate = [&](const std::string& name) {
        return [&made, name] { return ++made, line(name, 1); };
    };
    EXPECT_EQ(chosen.addOne("pen", candidate("pen")), 0u);
    // No line is called "cup", so the candidate lands at index 3 with quantity 1; the next call
    // finds it there and raises it to 2.
    EXPECT_EQ(chosen.addOne("cup", candidate("cup")), 3u);
    EXPECT_EQ(chosen.addOne("cup", candidate("cup")), 3u);
    EXPECT_EQ(made, 1);  // a candidate is made only when no line matched
    EXPECT_EQ(shown(chosen), (Shown{{"pen", 4}, {"ink", 1}, {"pen", 7}, {"cup", 2}}));
    EXPECT_EQ(chosen.firstOf("cup")->quantity, Number(2));
    EXPECT_EQ(chosen.firstOf("mug"), nullptr);
}

TEST(ChosenLines, RemoveOneShrinksAndTakesOutAtOneOrLess) {
    struct Case {
        const char* name;
        double before;
        Shown after;
        bool touched;
    };
    const Case cases[] = {
        {"pen", 3, {{"pen", 2}, {"ink", 1}}, true},
        {"pen", 1, {{"ink", 1}}, true},
        {"pen", 1.5, {{"pen", 0.5}, {"ink", 1}}, true},
        {"pen", 0.5, {{"ink", 1}}, true},
        {"mug", 3, {{"pen", 3}, {"ink", 1}}, false},  // no line of that name: nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.before));
        ChosenLines chosen({line("pen", c.before), line("ink", 1)});
        // The quantity before decides: 1.5 is above 1 and leaves 0.5, while 1 and 0.5 take the
        // line out. The result is empty only when no line has the name.
        EXPECT_EQ(chosen.removeOne(c.name).has_value(), c.touched);
        EXPECT_EQ(shown(chosen), c.after);
    }
}

TEST(ChosenLines, ARowsCounterTakesOutBelowOne) {
    ChosenLines chosen({line("pen", 1.5), line("ink", 2)});
    // Unlike removeOne, which leaves a line at 0.5, setting a row to 0.5 drops it. Index 0 then
    // means "ink".
    chosen.setQuantity(0, 0.5);  // the row's minus on 1.5
    EXPECT_EQ(shown(chosen), (Shown{{"ink", 2}}));
    chosen.setQuantity(0, 3);
    EXPECT_EQ(shown(chosen), (Shown{{"ink", 3}}));
    EXPECT_EQ(chosen.find("ink"), std::optional<std::size_t>(0));  // the index follows the removal
}

TEST(ChosenLines, MergeAddsToTheFirstLineOfEachName) {
    ChosenLines bill({line("pen", 3), line("pen", 1)});
    // "pen" becomes 3 + 2 = 5 on its first line only. The first "ink" is appended with 1.5 and the
    // second adds 1 to it, giving 2.5.
    bill.merge({line("pen", 2), line("ink", 1.5), line("ink", 1)});
    EXPECT_EQ(shown(bill), (Shown{{"pen", 5}, {"pen", 1}, {"ink", 2.5}}));
}

TEST(ChosenLines, ARenamedLineIsFoundByItsNewName) {
    ChosenLines chosen({line("pen", 1), line("ink", 1)});
    auto renamed = chosen.lines()[0];
    renamed.wareName = "cup";
    // The whole line is swapped, so the old name must stop matching as well.
    chosen.replace(0, renamed);
    EXPECT_EQ(chosen.find("cup"), std::optional<std::size_t>(0));
    EXPECT_FALSE(chosen.find("pen"));
}

TEST(ChosenLines, ASharedListChangedOutsideIsFoundAllTheSame) {
    std::vector<model::Purchase> editor{line("pen", 1), line("ink", 2), line("cup", 1)};
    // Given a pointer, it works on the editor's own vector, which has to outlive it.
    ChosenLines chosen(&editor);
    editor.erase(editor.begin());  // the editor's own row removal
    EXPECT_EQ(chosen.find("ink"), std::optional<std::size_t>(0));
    EXPECT_FALSE(chosen.find("pen"));
    editor[1].wareName = "mug";  // renamed in the line dialog
    // The name was changed in place, with the size unchanged; sync comes before the next lookup so
    // that "mug" is matched at index 1 instead of being appended.
    chosen.sync();
    EXPECT_EQ(chosen.addOne("mug", [] { return line("mug", 1); }), 1u);
    EXPECT_EQ(shown(chosen), (Shown{{"ink", 2}, {"mug", 2}}));
    EXPECT_EQ(editor.size(), 2u);  // the changes are in the editor's list
}
