#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lists {

// How a list of rows became another one that differs from it by one row at
// most, found by comparing the two: the one step a view can follow instead
// of laying every row out again. A record saved anew is a new row value, so
// a saved record whose sort place changed is a move and a change together.
struct RowStep {
    enum Kind {
        same,      // nothing differs
        inserted,  // a row came at `to`
        removed,   // the row at `from` left
        changed,   // the row at `from` (and `to`) holds another value
        moved,     // the row at `from` went to `to` (a row of the list after), perhaps changed
        other,     // more than one row differs
    };
    Kind kind = same;
    int from = 0;
    int to = 0;

    friend bool operator==(const RowStep&, const RowStep&) = default;
};

// Rows are read by size() and operator[], so a list of places into shared
// records compares the records the places point at.
template <class Rows>
RowStep rowStep(const Rows& before, const Rows& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    if (head == before.size() && head == after.size()) return {};
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    const std::size_t left = before.size() - head - tail;  // rows of `before` between the equal ends
    const std::size_t came = after.size() - head - tail;
    const int first = int(head);
    if (left == 0 && came == 1) return {RowStep::inserted, first, first};
    if (left == 1 && came == 0) return {RowStep::removed, first, first};
    if (left == 1 && came == 1) return {RowStep::changed, first, first};
    if (left != came) return {RowStep::other, 0, 0};
    // Whether `count` rows of `before` from `b` equal those of `after` from `a`.
    const auto same = [&](std::size_t b, std::size_t a, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (!(before[b + i] == after[a + i])) return false;
        return true;
    };
    const int last = first + int(left) - 1;
    if (same(head + 1, head, left - 1)) return {RowStep::moved, first, last};
    if (same(head, head + 1, left - 1)) return {RowStep::moved, last, first};
    return {RowStep::other, 0, 0};
}

}  // namespace lists
