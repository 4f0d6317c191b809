/*
 * Puts a JalaliCalendar in a modal card and hands the user's answer to a callback. Both pick()
 * methods build the calendar, set the initial choice, wrap it with pickerCard() and open the card.
 * The answer travels as a DialogResult: filled when the choice is confirmed, empty when the card
 * is dismissed, and turned back into an optional for the caller.
 */
#include "jalali_picker_dialogs.h"

#include <QGraphicsOpacityEffect>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "common/widgets/answer_button.h"
#include "common/widgets/brand.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/material_icon.h"
#include "jalali_calendar.h"

namespace widgets {

namespace {

constexpr int kCardWidth = 420;

common::JalaliDate todayFrom(const DateClock& clock) {
    return common::jalali::fromGregorian(nowFrom(clock).date());
}

// The card around a calendar: "تأیید" closes it with `result()` and stays
// faded and inert until the calendar holds a whole choice.
CustomDialog* pickerCard(const QString& title, JalaliCalendar* calendar,
                         std::function<DialogResult()> result) {
    const QColor grey(0x60, 0x6B, 0x76);
    const auto& texts = app::AppLocalizations::current();
    auto* cancel = new AnswerButton(texts.cancel(), materialIcon(QStringLiteral("close"), grey), grey, grey);
    auto* confirm =
        new AnswerButton(texts.confirm(), materialIcon(QStringLiteral("check"), kBrandColor), kBrandColor, kBrandColor);
    cancel->setObjectName(QStringLiteral("cancel"));
    confirm->setObjectName(QStringLiteral("confirm"));
    // setGraphicsEffect() makes the button the owner of the effect, so nothing else has to delete
    // it.
    auto* fade = new QGraphicsOpacityEffect(confirm);
    confirm->setGraphicsEffect(fade);

    CustomDialogOptions options;
    options.width = kCardWidth;
    options.opacity = 1.0;
    options.bodyPadding = {16, 4, 16, 8};
    options.title = title;
    options.body = calendar;
    options.actions = {cancel, confirm};
    auto* card = new CustomDialog(options);
    card->setObjectName(QStringLiteral("jalaliPicker"));
    card->setLayoutDirection(app::LanguageSwitch::direction());
    const auto follow = [calendar, confirm, fade] {
        confirm->setEnabled(calendar->hasCompleteSelection());
        fade->setOpacity(confirm->isEnabled() ? 1.0 : 0.45);
    };
    // Run once by hand: the initial choice was made before the connection below, so its
    // selectionChanged went unheard.
    follow();
    QObject::connect(calendar, &JalaliCalendar::selectionChanged, confirm, follow);
    QObject::connect(cancel, &QAbstractButton::clicked, card, &ModalCard::dismiss);
    QObject::connect(confirm, &QAbstractButton::clicked, card, [card, calendar, result] {
        // result() dereferences the calendar's optional, which is valid for a complete choice
        // alone.
        if (calendar->hasCompleteSelection()) card->closeWith(result());
    });
    return card;
}

}  // namespace

JalaliDatePickerDialog::JalaliDatePickerDialog(QWidget* context, DateClock clock)
    : context_(context), clock_(std::move(clock)) {}

void JalaliDatePickerDialog::pick(common::JalaliDate first, common::JalaliDate last, common::JalaliDate initial,
                                  std::function<void(std::optional<common::JalaliDate>)> done) {
    auto* calendar = new JalaliCalendar(JalaliCalendar::Mode::day, first, last, todayFrom(clock_));
    // Has to precede pickerCard(), which reads the choice to set up the confirm button. An initial
    // day outside the bounds leaves that button disabled until a day is chosen.
    calendar->selectDay(initial);
    CustomDialog* card = pickerCard(app::AppLocalizations::current().pickDate(), calendar,
                                    [calendar] { return DialogResult(*calendar->selectedDay()); });
    // A double click answers at once, with the same stored type as the confirm button.
    QObject::connect(calendar, &JalaliCalendar::dayActivated, card,
                     [card, calendar] { card->closeWith(*calendar->selectedDay()); });
    // The callback captures done but not this, so the picker object may be destroyed while the
    // card is open, as can happen to the one that DateRow::choose() creates.
    card->open(context_, [done = std::move(done)](const DialogResult& result) {
        if (!done) return;
        // any_cast needs exactly the type that was stored, a plain JalaliDate; storing the
        // optional itself would make it throw.
        done(result.has_value() ? std::optional(std::any_cast<common::JalaliDate>(result)) : std::nullopt);
    });
}

JalaliRangePickerDialog::JalaliRangePickerDialog(QWidget* context, DateClock clock)
    : context_(context), clock_(std::move(clock)) {}

void JalaliRangePickerDialog::pick(common::JalaliDate first, common::JalaliDate last, common::JalaliRange initial,
                                   std::function<void(std::optional<common::JalaliRange>)> done) {
    auto* calendar = new JalaliCalendar(JalaliCalendar::Mode::range, first, last, todayFrom(clock_));
    // Both ends are brought within the bounds, so unlike the day picker this card opens with a
    // choice that can be confirmed.
    calendar->selectRange(initial);
    CustomDialog* card = pickerCard(app::AppLocalizations::current().pickDateRange(), calendar,
                                    [calendar] { return DialogResult(*calendar->selectedRange()); });
    card->open(context_, [done = std::move(done)](const DialogResult& result) {
        if (!done) return;
        // The stored type here is JalaliRange, and the cast has to match it.
        done(result.has_value() ? std::optional(std::any_cast<common::JalaliRange>(result)) : std::nullopt);
    });
}

}  // namespace widgets
