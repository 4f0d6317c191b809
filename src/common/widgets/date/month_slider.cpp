/*
 * Turns a step or a picked day into a call to onChanged with the date and its month's bounds. None
 * of the handlers writes params_, so the slider moves on only when its owner answers with
 * setParams.
 */
#include "month_slider.h"

#include "month_step.h"

namespace widgets {

MonthSlider::MonthSlider(Params params, QWidget* parent)
    : StepSlider(&app::AppLocalizations::previousMonth, &app::AppLocalizations::nextMonth, parent) {
    setObjectName(QStringLiteral("monthSlider"));
    setParams(std::move(params));
}

void MonthSlider::setParams(Params params) {
    // Stored before showTexts, which reads params_.date through middleCaption for the middle text.
    params_ = std::move(params);
    showTexts();
}

QString MonthSlider::middleCaption() const { return common::MonthStep::caption(params_.date); }

void MonthSlider::stepBack() { report(common::MonthStep::previous(params_.date)); }

void MonthSlider::stepForward() { report(common::MonthStep::next(params_.date)); }

void MonthSlider::chooseInPicker() {
    chooseDay(params_.picker, params_.now, [this](const QDateTime& day) { report(day); });
}

void MonthSlider::report(const QDateTime& date) const {
    if (!params_.onChanged) return;
    const common::MonthStep::Bounds bounds = common::MonthStep::bounds(date);
    params_.onChanged(date, bounds.monthStart, bounds.nextMonthStart);
}

}  // namespace widgets
