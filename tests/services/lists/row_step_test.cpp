/*
 * Checks that comparing a list before and after names the single step between them, or `other`
 * when one step cannot explain the difference. The characters of short strings stand for rows.
 */
#include "services/lists/row_step.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lists::RowStep;

TEST(RowStep, NamesTheOneRowThatDiffers) {
    const struct {
        std::string before, after;
        // A move gives the old place, then the new one: abcde to acdbe takes b from 1 to 3. In
        // acdxe the row at 3 has also changed, yet the step is the same, so the moved row must be
        // redrawn as well.
        RowStep step;
    } cases[] = {
        {"", "", {}},
        {"abc", "abc", {}},
        {"", "a", {RowStep::inserted, 0, 0}},
        {"abc", "abxc", {RowStep::inserted, 2, 2}},
        {"abc", "abcx", {RowStep::inserted, 3, 3}},
        {"abc", "xabc", {RowStep::inserted, 0, 0}},
        {"abc", "ac", {RowStep::removed, 1, 1}},
        {"a", "", {RowStep::removed, 0, 0}},
        {"abc", "axc", {RowStep::changed, 1, 1}},
        // A row taken out of a run of equal rows: the step still names a row of that run.
        {"abbc", "abc", {RowStep::removed, 2, 2}},
        {"abcde", "acdbe", {RowStep::moved, 1, 3}},
        {"abcde", "acdxe", {RowStep::moved, 1, 3}},
        {"abcde", "adbce", {RowStep::moved, 3, 1}},
        {"abcde", "axbce", {RowStep::moved, 3, 1}},
        {"ab", "ba", {RowStep::moved, 0, 1}},
        {"abcde", "abdc", {RowStep::other, 0, 0}},
        {"abcde", "edcba", {RowStep::other, 0, 0}},
        {"abc", "xyz", {RowStep::other, 0, 0}},
        {"abc", "axyc", {RowStep::other, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::vector<char> before(c.before.begin(), c.before.end()), after(c.after.begin(), c.after.end());
        EXPECT_EQ(lists::rowStep(before, after), c.step) << c.before << " -> " << c.after;
    }
}

}  // namespace
