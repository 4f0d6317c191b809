/*
 * Turns steps and picker choices into reports of a new day for the owner. Both steps start from
 * params_.date, which changes in setParams() alone, so two steps without an update in between
 * report the same day.
 */
#include "day_slider.h"

#include "common/time/date_ranges.h"
#include "day_step.h"

namespace widgets {

DaySlider::DaySlider(Params params, QWidget* parent)
    : StepSlider(&app::AppLocalizations::previousDay, &app::AppLocalizations::nextDay, parent) {
    setObjectName(QStringLiteral("daySlider"));
    setParams(std::move(params));
}

void DaySlider::setParams(Params params) {
    params_ = std::move(params);
    // Comes after the assignment because middleCaption() reads params_.
    showTexts();
}

QString DaySlider::middleCaption() const { return common::DayStep::caption(params_.date, nowFrom(params_.now)); }

void DaySlider::stepBack() { report(common::DayStep::previous(params_.date)); }

void DaySlider::stepForward() { report(common::DayStep::next(params_.date)); }

void DaySlider::chooseInPicker() {
    chooseDay(params_.picker, params_.now, [this](const QDateTime& day) { report(day); });
}

void DaySlider::report(const QDateTime& day) const {
    if (!params_.onChanged) return;
    // The day is passed on as it came; its bounds are derived here.
    const common::DateRange bounds = common::dayRange(day);
    params_.onChanged(day, bounds.start, bounds.end);
}

}  // namespace widgets
