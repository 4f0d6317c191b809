#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

#include "date_clock.h"
#include "step_slider.h"

namespace widgets {

// Steps the Jalali month that a view shows; the middle reads the month's name.
// Like DaySlider it keeps no state of its own.
class MonthSlider final : public StepSlider {
    Q_OBJECT
public:
    // The new date with the first moment of its Jalali month and of the month
    // after it: the month is [monthStart, nextMonthStart).
    using OnChanged =
        std::function<void(const QDateTime& date, const QDateTime& monthStart, const QDateTime& nextMonthStart)>;

    struct Params {
        QDateTime date{};
        OnChanged onChanged{};
        DateClock now{};
        std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    };

    explicit MonthSlider(Params params, QWidget* parent = nullptr);

    void setParams(Params params);

protected:
    QString middleCaption() const override;
    void stepBack() override;
    void stepForward() override;
    void chooseInPicker() override;

private:
    void report(const QDateTime& date) const;

    Params params_;
};

}  // namespace widgets
