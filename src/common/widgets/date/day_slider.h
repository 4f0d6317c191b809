#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

#include "date_clock.h"
#include "step_slider.h"

namespace widgets {

// Steps the day that a list shows. It keeps no state: it shows the date it is
// given and reports the user's choice, and its owner gives it the new date.
// The middle reads "امروز", "دیروز" or the Jalali day text.
class DaySlider final : public StepSlider {
    Q_OBJECT
public:
    // The chosen day with its first and last millisecond.
    using OnChanged = std::function<void(const QDateTime& day, const QDateTime& dayStart, const QDateTime& dayEnd)>;

    struct Params {
        QDateTime date{};
        OnChanged onChanged{};
        DateClock now{};
        std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    };

    explicit DaySlider(Params params, QWidget* parent = nullptr);

    void setParams(Params params);

protected:
    QString middleCaption() const override;
    void stepBack() override;
    void stepForward() override;
    void chooseInPicker() override;

private:
    void report(const QDateTime& day) const;

    Params params_;
};

}  // namespace widgets
