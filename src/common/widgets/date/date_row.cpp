/*
 * Shows a date as the value of one titled button and lets the user replace it through a picker. A
 * tap runs choose(), and the picked day comes back through setDate(), so the shown text follows
 * params_.date.
 */
#include "date_row.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/time_tools.h"
#include "common/widgets/date/jalali_picker_dialogs.h"
#include "common/widgets/controls/title_button.h"

namespace widgets {

// The argument is moved into params_, so the body reads the title and date from there; button_ has
// to exist before setDate() writes its value.
DateRow::DateRow(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    button_ = new TitleButton({.title = params_.title, .onTap = [this] { choose(); }}, this);
    row->addWidget(button_);
    row->addStretch();
    setDate(params_.date);
}

void DateRow::setDate(const std::optional<QDateTime>& date) {
    params_.date = date;
    button_->setValue(shownValue());
}

QString DateRow::shownValue() const {
    return params_.date ? app::shownDigits(common::DateTimeFormatter::formatDate(*params_.date)) : params_.none.value_or(app::AppLocalizations::current().notSet());
}

void DateRow::choose() {
    const std::shared_ptr<common::JalaliDatePicker> picker =
        params_.picker ? params_.picker : std::make_shared<widgets::JalaliDatePickerDialog>(this);
    common::TimeTools::chooseDate(*picker, params_.date,
                                  [self = QPointer<DateRow>(this)](std::optional<QDateTime> day) {
                                      // The answer may arrive after the row was deleted, so the
                                      // guarded pointer is tested along with the dismissal.
                                      if (!day || !self) return;
                                      self->setDate(*day);
                                      // Runs after setDate(), so a callback that reads
                                      // shownValue() gets the new day.
                                      if (self->params_.onChosen) self->params_.onChosen(*day);
                                  });
}

}  // namespace widgets
