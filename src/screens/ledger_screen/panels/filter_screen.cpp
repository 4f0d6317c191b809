/*
 * Shows the book-account filter as a dialog and edits a private copy of it, state_. The
 * constructor works the spans out from the accounts, lays the stored filter over them and only
 * then builds the widgets, which open on the values in state_. From there the widgets' callbacks
 * write back into state_, and the date pickers are set again from it. The stored filter is written
 * only in apply, so closing any other way drops the edits.
 */
#include "filter_screen.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/provider/filter_provider.h"
#include "common/number_format.h"
#include "common/time/jalali.h"
#include "common/time/record_date.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_radio_button.h"
#include "common/widgets/controls/range_slider.h"
#include "common/widgets/custom_divider.h"
#include "common/widgets/plain_label.h"

namespace ledger {

namespace {

// Called while the base class is still being set up, so the dialog pointer is only captured here
// and first used on a click.
widgets::ActionButton* makeApplyButton(FilterScreen* dialog) {
    auto* button = new widgets::ActionButton({.onPressed = [dialog] { dialog->apply(); },
                                              .icon = QStringLiteral("filter_alt"),
                                              .label = app::AppLocalizations::current().applyFilter()});
    button->setObjectName(QStringLiteral("applyFilter"));
    return button;
}

// The slider's value as the thousands-grouped whole it stands for.
QString sliderText(double value) { return QStringLiteral(" ") + common::addSeparator(value); }

}  // namespace

// state_ is worked out from params_.ledgers after the move, so params_ must stay declared before
// it.
FilterScreen::FilterScreen(Params params, QWidget* parent)
    : widgets::CustomDialog({.body = new QWidget, .actions = {makeApplyButton(this)}}, parent),
      params_(std::move(params)),
      state_(LedgerFilter::fromLedgers(params_.ledgers, common::toRecordDate(widgets::nowFrom(params_.now)))) {
    setObjectName(QStringLiteral("filterScreen"));
    setLayoutDirection(Qt::RightToLeft);
    // The button was made before this class's members existed, so it is found again by its object
    // name.
    apply_ = findChild<widgets::ActionButton*>(QStringLiteral("applyFilter"));
    // Must come before buildBody, which gives the widgets their opening values.
    if (params_.filter) state_.takeStored(*params_.filter);
    buildBody();
}

void FilterScreen::buildBody() {
    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(6);
    sign_ = new widgets::CustomRadioButton(
        {.onChanged = [this](app::ButtonLogic logic) {
             state_.buttonLogic = logic;
             sign_->setValue(logic);
         },
         .value = state_.buttonLogic});
    column->addWidget(sign_);
    column->addWidget(widgets::customDivider(this));
    createdPicker_ = new widgets::CustomDateRangePicker(pickerParams(true));
    createdPicker_->setObjectName(QStringLiteral("createdRange"));
    column->addWidget(createdPicker_);
    column->addWidget(widgets::customDivider(this));
    column->addWidget(buildSliderBox());
    column->addWidget(widgets::customDivider(this));
    settlePicker_ = new widgets::CustomDateRangePicker(pickerParams(false));
    settlePicker_->setObjectName(QStringLiteral("settleRange"));
    column->addWidget(settlePicker_);
    column->addWidget(widgets::customDivider(this));
}

QWidget* FilterScreen::buildSliderBox() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("payableBox"));
    // The id selector keeps the border off the widgets inside the box.
    box->setStyleSheet(QStringLiteral("#payableBox { border: 1px solid #CFD8DC; border-radius: 12px; }"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    // Over 0 to 100 the 20 divisions are 5 apart; when all balances are equal there is no width to
    // divide, so 0 is passed. The clamp below changes only what is shown: a stored 20 to 900 over
    // balances of 0 to 500 opens at 20 to 500, while state_ keeps 900 until the slider reports a
    // move.
    const bool movable = state_.highest > state_.lowest;
    slider_ = new widgets::RangeSlider(
        {.min = state_.lowest,
         .max = state_.highest,
         // A stored span beyond today's balances is shown at the slider's ends.
         .lower = std::clamp(state_.payableValues.lower, state_.lowest, state_.highest),
         .upper = std::clamp(state_.payableValues.upper, state_.lowest, state_.highest),
         .divisions = movable ? LedgerFilter::kDivisions : 0,
         .format = sliderText,
         .onChanged = [this](double lower, double upper) { state_.movePayable(lower, upper); }});
    layout->addWidget(slider_);
    auto* caption = new widgets::PlainLabel(app::AppLocalizations::current().remainingRange().arg(params_.currency));
    caption->setObjectName(QStringLiteral("payableCaption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("color: #455A64; font-size: 13px;"));
    layout->addWidget(caption);
    return box;
}

// Serves both pickers: `created` chooses the title, span and switch, and the callbacks capture it
// so that they write to the same side.
widgets::CustomDateRangePicker::Params FilterScreen::pickerParams(bool created) {
    const auto& span = created ? state_.created : state_.settle;
    return {.title = created ? app::AppLocalizations::current().createdRangeTitle()
                             : app::AppLocalizations::current().settlementRangeTitle(),
            .startDate = common::toQDateTime(span.lower),
            .endDate = common::toQDateTime(span.upper),
            .onPicked =
                [this, created](std::optional<common::JalaliRange> range) {
                    if (!range) return;  // dismissed
                    const QDate first = common::jalali::toGregorian(range->first), last = common::jalali::toGregorian(range->last);
                    // A date that does not convert leaves the span as it was.
                    if (!first.isValid() || !last.isValid()) return;
                    // Picking days does not turn the switch on; apply leaves out a span whose
                    // switch is off.
                    created ? state_.pickCreated(first, last) : state_.pickSettle(first, last);
                    refreshPickers();
                },
            .onActiveChanged =
                [this, created](bool on) {
                    (created ? state_.createdOn : state_.settleOn) = on;
                    refreshPickers();
                },
            .isActive = created ? state_.createdOn : state_.settleOn,
            .now = params_.now,
            .picker = params_.picker};
}

// The parameters hold copies of the values in state_, so a changed span or switch reaches the
// pickers only through new ones.
void FilterScreen::refreshPickers() {
    createdPicker_->setParams(pickerParams(true));
    settlePicker_->setParams(pickerParams(false));
}

// The write comes before the close, so whatever reacts to the close finds the new filter. With no
// filter given, the dialog just closes.
void FilterScreen::apply() {
    if (params_.filter) state_.apply(*params_.filter);
    closeWith(QString());
}

}  // namespace ledger
