#pragma once

#include <memory>
#include <vector>

#include "common/widgets/custom_dialog.h"
#include "common/widgets/date/custom_date_range_picker.h"
#include "ledger_filter.h"

namespace app {
class FilterProvider;
}
namespace widgets {
class ActionButton;
class CustomRadioButton;
class RangeSlider;
}  // namespace widgets

namespace ledger {

// The filter of the book-account list: the balance sign, the span of
// creation dates, the span of balances and the span of settle dates. It
// opens on the filter the list holds and writes it back only on "اعمال
// فیلتر"; any other close leaves the filter as it was. It closes with "".
class FilterScreen final : public widgets::CustomDialog {
    Q_OBJECT
public:
    struct Params {
        std::vector<LedgerFilter::LedgerPtr> ledgers{};  // every stored account, in box order
        app::FilterProvider* filter = nullptr;
        QString currency{};                               // the code shown under the slider
        widgets::DateClock now{};
        std::shared_ptr<common::JalaliRangePicker> picker{};  // none: the Jalali range picker dialog
    };

    explicit FilterScreen(Params params, QWidget* parent = nullptr);

    const LedgerFilter& state() const { return state_; }
    widgets::CustomRadioButton* signChoice() const { return sign_; }
    widgets::CustomDateRangePicker* createdPicker() const { return createdPicker_; }
    widgets::CustomDateRangePicker* settlePicker() const { return settlePicker_; }
    widgets::RangeSlider* slider() const { return slider_; }
    widgets::ActionButton* applyButton() const { return apply_; }

    void apply();

private:
    void buildBody();
    QWidget* buildSliderBox();
    void refreshPickers();
    widgets::CustomDateRangePicker::Params pickerParams(bool created);

    Params params_;
    LedgerFilter state_;
    widgets::CustomRadioButton* sign_ = nullptr;
    widgets::CustomDateRangePicker* createdPicker_ = nullptr;
    widgets::CustomDateRangePicker* settlePicker_ = nullptr;
    widgets::RangeSlider* slider_ = nullptr;
    widgets::ActionButton* apply_ = nullptr;
};

}  // namespace ledger
