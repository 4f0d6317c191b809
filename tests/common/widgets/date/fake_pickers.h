/*
 * Lets a test decide when a picker answers and with what: pick records the bounds and the initial
 * value and holds the callback, and answer runs it later.
 */
#pragma once

#include <functional>
#include <optional>

#include "common/time/jalali_date_picker.h"
#include "common/widgets/date/jalali_range_picker.h"

// Pickers that remember how they were opened and answer when the test says.
template <class Interface, class Answer>
struct FakePicker : Interface {
    int opened = 0;
    common::JalaliDate first{}, last{};
    // Empty when no request is waiting; a new pick replaces one that was never answered.
    std::function<void(std::optional<Answer>)> pending;

    void answer(std::optional<Answer> value) {
        // The callback is taken out before it runs, so it may open the picker again without losing
        // the new request, and a second answer does nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(value);
    }
};

struct FakeDatePicker final : FakePicker<common::JalaliDatePicker, common::JalaliDate> {
    common::JalaliDate initial{};

    void pick(common::JalaliDate from, common::JalaliDate to, common::JalaliDate start,
              std::function<void(std::optional<common::JalaliDate>)> done) override {
        ++opened;
        first = from;
        last = to;
        initial = start;
        pending = std::move(done);
    }
};

struct FakeRangePicker final : FakePicker<common::JalaliRangePicker, common::JalaliRange> {
    common::JalaliRange initial{};

    void pick(common::JalaliDate from, common::JalaliDate to, common::JalaliRange start,
              std::function<void(std::optional<common::JalaliRange>)> done) override {
        ++opened;
        first = from;
        last = to;
        initial = start;
        pending = std::move(done);
    }
};
