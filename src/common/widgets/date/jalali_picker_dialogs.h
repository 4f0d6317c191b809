#pragma once

#include <QPointer>
#include <QWidget>

#include "common/time/jalali_date_picker.h"
#include "date_clock.h"
#include "jalali_range_picker.h"

namespace widgets {

// The Jalali pickers as cards over the window of their context: a month grid
// with "انصراف" and "تأیید". Closing the card any other way (its close
// button, a tap outside, Escape) is a dismissal. Today comes from the clock.
class JalaliDatePickerDialog final : public common::JalaliDatePicker {
public:
    explicit JalaliDatePickerDialog(QWidget* context, DateClock clock = {});

    void pick(common::JalaliDate first, common::JalaliDate last, common::JalaliDate initial,
              std::function<void(std::optional<common::JalaliDate>)> done) override;

private:
    QPointer<QWidget> context_;
    DateClock clock_;
};

class JalaliRangePickerDialog final : public common::JalaliRangePicker {
public:
    explicit JalaliRangePickerDialog(QWidget* context, DateClock clock = {});

    void pick(common::JalaliDate first, common::JalaliDate last, common::JalaliRange initial,
              std::function<void(std::optional<common::JalaliRange>)> done) override;

private:
    QPointer<QWidget> context_;
    DateClock clock_;
};

}  // namespace widgets
