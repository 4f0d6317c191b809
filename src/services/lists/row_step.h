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

template <class Row>
RowStep rowStep(const std::vector<Row>& before, const std::vector<Row>& after) {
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
    const auto start = std::ptrdiff_t(head), span = std::ptrdiff_t(left);
    const auto b = before.begin() + start, a = after.begin() + start;
    const int last = first + int(left) - 1;
    if (std::equal(b + 1, b + span, a)) return {RowStep::moved, first, last};
    if (std::equal(b, b + span - 1, a + 1)) return {RowStep::moved, last, first};
    return {RowStep::other, 0, 0};
}

}  // namespace lists
