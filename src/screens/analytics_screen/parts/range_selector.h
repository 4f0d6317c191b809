#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/widgets/controls/range_slider.h"
#include "common/widgets/date/date_clock.h"
#include "common/widgets/date/day_slider.h"
#include "common/widgets/date/jalali_range_picker.h"
#include "common/widgets/date/month_slider.h"
#include "screens/analytics_screen/services/range_selector_state.h"

namespace widgets {
class CustomToggleButton;
}  // namespace widgets

namespace analytics {

class CaptionPair;

// Chooses the range of the figures: a free range over the points, a day or
// a Jalali month, each refined on the range slider. Every change of the
// selection is reported through `onChanged`; the selector keeps its own
// state across the screen's rebuilds.
class RangeSelector final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::function<void(const TimeRange&)> onChanged{};
        widgets::DateClock now{};
        std::shared_ptr<common::JalaliRangePicker> picker{};  // none: the Jalali range picker dialog
    };

    explicit RangeSelector(Params params, QWidget* parent = nullptr);

    // The free range of the points the free mode falls back on, from each new
    // set of figures. The first one also sets where the selector starts.
    void setFreeRange(std::optional<TimeRange> freeRange);

    const RangeSelectorState& state() const { return state_; }
    // The ranges a press of a mode would choose now, but the day's, which
    // ends at the moment of the press.
    std::vector<TimeRange> rangesAhead() const;
    // The height the selector takes in a mode, at its present width.
    int heightIn(RangeSelectorState::Mode mode) const;
    void pressMode(RangeSelectorState::Mode mode);
    // The slider's thumbs, as a drag leaves them.
    void dragTo(const TimeRange& selection);
    void openPicker();
    // The modes' names and the dates' digits in the language now in use.
    void retranslate();

    widgets::CustomToggleButton* modes() const { return modes_; }
    widgets::DaySlider* daySlider() const { return daySlider_; }
    widgets::MonthSlider* monthSlider() const { return monthSlider_; }
    widgets::RangeSlider* slider() const { return slider_; }
    CaptionPair* hours() const { return hours_; }
    CaptionPair* dates() const { return dates_; }

private:
    // Draws the parts of the modes not shown, unseen, at the size they will
    // take, so that the first switch to a mode finds their fonts loaded at
    // their sizes and their card's shadow made, as every later switch does.
    void drawHiddenParts();
    // The captions of the day's hours and of the dates, made anew.
    CaptionPair* newHours();
    CaptionPair* newDates();
    void report(const TimeRange& range);
    void refresh();
    widgets::DaySlider::Params dayParams();
    widgets::MonthSlider::Params monthParams();
    widgets::RangeSlider::Params sliderParams();

    Params params_;
    RangeSelectorState state_;
    std::optional<TimeRange> freeRange_;
    bool started_ = false;
    widgets::CustomToggleButton* modes_;
    widgets::DaySlider* daySlider_;
    widgets::MonthSlider* monthSlider_;
    CaptionPair* hours_;
    CaptionPair* dates_;
    widgets::RangeSlider* slider_;
};

}  // namespace analytics
