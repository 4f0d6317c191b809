/*
 * Turns presses, drags and picked dates into changes of one shared state, and shows that state on
 * the widgets. Mode presses, slider drags, the two period bars and the picker's answer all end in
 * report(), which refreshes the widgets and then calls the owner's callback. New figures come in
 * through setFreeRange() instead, which refreshes at most once and reports nothing. Widget
 * parameters are rebuilt from the state on each refresh, so a change must reach the state first
 * and the widgets after it.
 */
#include "range_selector.h"

#include <QImage>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <memory>
#include <vector>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/jalali.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/controls/range_slider.h"
#include "common/widgets/date/custom_date_range_picker.h"
#include "common/widgets/date/day_slider.h"
#include "common/widgets/date/jalali_picker_dialogs.h"
#include "common/widgets/date/month_slider.h"
#include "screens/analytics_screen/widgets/caption_pair.h"

namespace analytics {

namespace {

using Mode = RangeSelectorState::Mode;

const QColor kDateBlue(0x19, 0x76, 0xD2);
constexpr int kMaxTicks = 24;
// Thirty days in milliseconds, a rough month for spacing the slider's divisions. The LL suffix
// keeps the product in 64 bits, as 2,592,000,000 does not fit a 32-bit int.
constexpr int64_t kMonth = 30LL * 86'400'000;
// Past the page's opening (100 ms at most), before an owner's first click.
constexpr std::chrono::milliseconds kDrawHiddenAfter{250};

QString dateText(int64_t at) {
    return app::shownDigits(common::DateTimeFormatter::formatDate(QDateTime::fromMSecsSinceEpoch(at)));
}
// Two digits each, as the time axis labels its ticks: "15:00", not "15:0".
QString hourText(int64_t at) {
    // The instant is read in the local time zone, so the same value shows another hour on a
    // machine set to another zone.
    return app::shownDigits(QDateTime::fromMSecsSinceEpoch(at).toString(QStringLiteral("HH:mm")));
}

// The modes' names, in the order of Mode.
QStringList modeNames() {
    // The toggle's index is cast straight to Mode and refresh() looks a name up by the mode's
    // number, so a reordering here or in the enum has to be made in both.
    const auto& texts = app::AppLocalizations::current();
    return {texts.customRange(), texts.daily(), texts.monthly()};
}

}  // namespace

// The state's clock is read from params_, not from the moved-from argument, which relies on
// params_ being declared before state_.
RangeSelector::RangeSelector(Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), state_(widgets::nowFrom(params_.now), std::nullopt) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    modes_ = new widgets::CustomToggleButton(
        {.names = modeNames(),
         .onChanged =
             [this](std::optional<int> index) {
                 if (index) pressMode(static_cast<Mode>(*index));
             },
         .fontSize = 14});
    daySlider_ = new widgets::DaySlider(dayParams());
    monthSlider_ = new widgets::MonthSlider(monthParams());
    hours_ = newHours();
    dates_ = newDates();
    slider_ = new widgets::RangeSlider(sliderParams());
    for (QWidget* part : std::initializer_list<QWidget*>{modes_, daySlider_, monthSlider_, hours_, dates_, slider_})
        column->addWidget(part);
    // Sets which parts are visible; until this runs, the bars and captions of every mode are in
    // the column together.
    refresh();
}

// Each call stores the range for later mode presses, but only the first may move the selection. If
// the user has already chosen something, report() has set started_ and even the first figures
// leave that choice alone.
void RangeSelector::setFreeRange(std::optional<TimeRange> freeRange) {
    freeRange_ = freeRange;
    if (started_) return;
    started_ = true;
    if (freeRange) state_ = RangeSelectorState(widgets::nowFrom(params_.now), freeRange);
    refresh();
    // Once the page is painted and waits for the owner, not while it opens.
    QTimer::singleShot(kDrawHiddenAfter, this, &RangeSelector::drawHiddenParts);
}

void RangeSelector::drawHiddenParts() {
    // Stand-ins never shown, as drawing a hidden part in place would lay the page out with it.
    std::vector<std::unique_ptr<QWidget>> standIns;
    // isHidden() tells whether the part itself was hidden, so the test holds even while the whole
    // page is not on screen.
    if (daySlider_->isHidden()) standIns.push_back(std::make_unique<widgets::DaySlider>(dayParams()));
    if (monthSlider_->isHidden()) standIns.push_back(std::make_unique<widgets::MonthSlider>(monthParams()));
    const TimeRange& selection = state_.selection();
    if (hours_->isHidden()) {
        // The new captions have no parent, so the pointer owns them and they go when this function
        // returns.
        std::unique_ptr<CaptionPair> hours(newHours());
        hours->setValues(hourText(selection.start), hourText(selection.end));
        standIns.push_back(std::move(hours));
    }
    if (dates_->isHidden()) {
        std::unique_ptr<CaptionPair> dates(newDates());
        dates->setValues(dateText(selection.start), dateText(selection.end));
        standIns.push_back(std::move(dates));
    }
    const qreal ratio = devicePixelRatioF();
    for (const auto& part : standIns) {
        part->resize(width(), part->sizeHint().height());
        // The picture is sized in device pixels: at a ratio of 2, a part of 300 by 40 needs 600 by
        // 80. Setting the ratio on it makes the part draw at the screen's real scale.
        QImage unseen(part->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        unseen.setDevicePixelRatio(ratio);
        part->render(&unseen);
    }
}

CaptionPair* RangeSelector::newHours() {
    using T = app::AppLocalizations;
    return new CaptionPair(&T::fromHour, &T::toHour, kDateBlue);
}

CaptionPair* RangeSelector::newDates() {
    using T = app::AppLocalizations;
    return new CaptionPair(&T::fromDate, &T::toDate, kDateBlue, [this] { openPicker(); });
}

void RangeSelector::pressMode(Mode mode) { report(state_.applyMode(mode, widgets::nowFrom(params_.now), freeRange_)); }

// Only asks the state what it would choose; the selection stays as it is. The free range comes
// first, then the month.
std::vector<TimeRange> RangeSelector::rangesAhead() const {
    const QDateTime now = widgets::nowFrom(params_.now);
    return {state_.rangeOf(Mode::custom, now, freeRange_), state_.rangeOf(Mode::monthly, now, freeRange_)};
}

// Parts are counted by the mode asked for, not by what is visible, so a mode not on show can be
// measured too.
int RangeSelector::heightIn(Mode mode) const {
    const std::pair<QWidget*, bool> parts[] = {{modes_, true},
                                               {daySlider_, mode == Mode::daily},
                                               {monthSlider_, mode == Mode::monthly},
                                               {hours_, mode == Mode::daily},
                                               {dates_, mode != Mode::daily},
                                               {slider_, true}};
    const QMargins margins = layout()->contentsMargins();
    // Each part below adds its height and one spacing, one too many, so one is taken off first: a
    // day shows four parts and gets three gaps, 30 pixels at a spacing of 10.
    int height = margins.top() + margins.bottom() - layout()->spacing();
    for (const auto& [part, shown] : parts)
        if (shown) height += part->sizeHint().height() + layout()->spacing();
    return height;
}

void RangeSelector::dragTo(const TimeRange& selection) { report(state_.select(selection)); }

void RangeSelector::openPicker() {
    const QDate today = widgets::nowFrom(params_.now).date();
    // Opens on six days, today and the five before it, whatever the present selection is.
    const common::JalaliRange initial{common::jalali::fromGregorian(today.addDays(-5)),
                                      common::jalali::fromGregorian(today)};
    const auto picker = params_.picker ? params_.picker : std::make_shared<widgets::JalaliRangePickerDialog>(this, params_.now);
    picker->pick(widgets::CustomDateRangePicker::kFirstSelectableDay, widgets::CustomDateRangePicker::kLastSelectableDay,
                 initial, [self = QPointer<RangeSelector>(this)](std::optional<common::JalaliRange> range) {
                     // The answer may come after the selector is gone, hence the guarded pointer;
                     // an empty answer changes nothing.
                     if (self && range) self->report(self->state_.pick(range->first, range->last));
                 });
}

void RangeSelector::retranslate() {
    // The parameters are copied and only the names replaced, which keeps the callback. The names
    // must be set before refresh(), which selects the mode by its translated name.
    auto modes = modes_->params();
    modes.names = modeNames();
    modes_->setParams(std::move(modes));
    refresh();
}

void RangeSelector::report(const TimeRange& range) {
    started_ = true;  // the user's own choice: the first figures no longer move it
    // The widgets are brought up to date before the owner hears of the change, so a callback that
    // reads the selector finds the new range.
    refresh();
    if (params_.onChanged) params_.onChanged(range);
}

widgets::DaySlider::Params RangeSelector::dayParams() {
    return {.date = state_.sliderDate(),
            .onChanged = [this](const QDateTime& day, const QDateTime& start,
                                const QDateTime& end) { report(state_.showPeriod(day, start, end)); },
            .now = params_.now};
}

widgets::MonthSlider::Params RangeSelector::monthParams() {
    // The month bar's end is the next month's first moment; the range ends just before it.
    return {.date = state_.sliderDate(),
            .onChanged = [this](const QDateTime& date, const QDateTime& start,
                                const QDateTime& next) { report(state_.showPeriod(date, start, next.addMSecs(-1))); },
            .now = params_.now};
}

widgets::RangeSlider::Params RangeSelector::sliderParams() {
    const TimeRange& scale = state_.scale();
    const TimeRange& selection = state_.selection();
    // Copied into the formatter below, which therefore keeps the mode it was built in; a mode
    // change needs new slider parameters.
    const bool byHour = state_.mode() == Mode::daily;
    // One division per whole 30 days, at most 24: a scale of 90 days gives 3, one of 1095 days
    // gives 24 instead of 36, and a single day gives 0.
    return {.min = static_cast<double>(scale.start),
            .max = static_cast<double>(scale.end),
            .lower = static_cast<double>(selection.start),
            .upper = static_cast<double>(selection.end),
            .divisions = static_cast<int>(std::min<int64_t>(kMaxTicks, (scale.end - scale.start) / kMonth)),
            .format = [byHour](double at) {
                return byHour ? hourText(static_cast<int64_t>(at)) : dateText(static_cast<int64_t>(at));
            },
            .onChanged = [this](double lower,
                                double upper) { dragTo({static_cast<int64_t>(lower), static_cast<int64_t>(upper)}); }};
}

void RangeSelector::refresh() {
    const Mode mode = state_.mode();
    modes_->setSelected(modeNames().at(static_cast<int>(mode)));
    daySlider_->setVisible(mode == Mode::daily);
    monthSlider_->setVisible(mode == Mode::monthly);
    hours_->setVisible(mode == Mode::daily);
    dates_->setVisible(mode != Mode::daily);
    // Both bars get the state's date even while hidden, so the one a mode switch reveals already
    // stands at the right period.
    daySlider_->setParams(dayParams());
    monthSlider_->setParams(monthParams());
    const TimeRange& selection = state_.selection();
    // Until the first figures tell the stored range, the captions say nothing
    // rather than a range they are about to leave.
    hours_->setValues(started_ ? hourText(selection.start) : QString(), started_ ? hourText(selection.end) : QString());
    dates_->setValues(started_ ? dateText(selection.start) : QString(), started_ ? dateText(selection.end) : QString());
    slider_->setParams(sliderParams());
}

}  // namespace analytics
