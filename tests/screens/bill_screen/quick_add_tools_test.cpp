/*
 * Checks the quick-add list's two filters, over group chips and over wares, and how a row's text
 * becomes a quantity. The tests hand literal input to static functions of QuickAddTools and
 * compare the whole result, so order counts as much as content. The tests share no state, just two
 * helpers that build wares and read back their names.
 */
#include <gtest/gtest.h>

#include "bill_fixtures.h"
#include "screens/bill_screen/services/quick_add_tools.h"

using bill::QuickAddTools;

namespace {

std::shared_ptr<const model::Ware> ware(const std::string& name, const std::string& group) {
    // The group is set on a copy, which then moves into a shared record of its own.
    auto w = *bill_fixtures::ware(name, std::nullopt, 1);
    w.category = group;
    return std::make_shared<const model::Ware>(std::move(w));
}

std::vector<std::string> names(const QuickAddTools::WareList& wares) {
    std::vector<std::string> out;
    for (const auto& w : wares) out.push_back(*w->wareName);
    return out;
}

}  // namespace

TEST(QuickAddTools, GroupChipsContainTheSearchAllIncluded) {
    const QStringList groups{"لوازم التحریر", "نوشیدنی", "Drinks"};
    struct Case {
        QString search;
        QStringList shown;
    };
    const Case cases[] = {
        {"", {"همه", "لوازم التحریر", "نوشیدنی", "Drinks"}},
        {"نو", {"نوشیدنی"}},  // "همه" goes too
        {"ه", {"همه"}},
        {"drinks", {}},       // case counts
        {"لوازم ا", {"لوازم التحریر"}},
    };
    for (const auto& c : cases) EXPECT_EQ(QuickAddTools::shownGroups(groups, c.search), c.shown) << c.search.toStdString();
}

TEST(QuickAddTools, WaresOfTheGroupWhoseNamesContainTheSearch) {
    const QuickAddTools::WareList wares{ware("مداد مشکی", "لوازم"), ware("دوغ", "نوشیدنی"), ware("مداد قرمز", "لوازم"),
                                        ware("Pen", "لوازم")};
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(QuickAddTools::shownWares(wares, "همه", "")), (Names{"مداد مشکی", "دوغ", "مداد قرمز", "Pen"}));
    EXPECT_EQ(names(QuickAddTools::shownWares(wares, "همه", "مداد")), (Names{"مداد مشکی", "مداد قرمز"}));
    EXPECT_EQ(names(QuickAddTools::shownWares(wares, "نوشیدنی", "")), (Names{"دوغ"}));
    EXPECT_EQ(names(QuickAddTools::shownWares(wares, "لوازم", "pen")), Names{});  // case counts
    // The blank is part of the search: the text runs from the middle of one word into the next, so
    // "مداد مشکی" does not match.
    EXPECT_EQ(names(QuickAddTools::shownWares(wares, "لوازم", "داد ق")), (Names{"مداد قرمز"}));
}

TEST(QuickAddTools, ARowsTextStandsForItsNumberOrOne) {
    // Text that is no number counts as 1, yet "0" stays 0. Persian and Arabic digits are read too;
    // 1.5 and 3.25 are exact in binary, so plain equality holds.
    const std::pair<QString, double> cases[] = {{"", 1}, {"abc", 1}, {"0", 0}, {"۲", 2}, {"١٫٥", 1.5}, {"3.25", 3.25}};
    for (const auto& [text, quantity] : cases) EXPECT_EQ(QuickAddTools::rowQuantity(text), quantity) << text.toStdString();
}
