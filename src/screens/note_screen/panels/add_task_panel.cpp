/*
 * Builds the form first, hands it to the dialog base, then wires the date and save buttons. The
 * reminder date lives in one field that the picker overwrites, the date button shows and the save
 * step writes, so the label has to be refreshed after a change to it. Saving validates, writes
 * under the error guard and closes only on success.
 */
#include "add_task_panel.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/time/time_tools.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/date/jalali_picker_dialogs.h"
#include "model/note_dorv.h"
#include "model/uuid.h"
#include "page_kit/inputs/custom_text_field.h"
#include "common/widgets/controls/title_button.h"
#include "services/shop_data.h"
#include "screens/note_screen/services/note_store.h"

namespace note {

// The widgets have to exist before the dialog base is constructed, since the base takes the body
// and the save button as parameters; this carries them from makeParts to the constructor that
// keeps the pointers.
struct AddTaskPanel::Parts {
    QWidget* body;
    widgets::CustomTextField* title;
    widgets::CustomTextField* subtitle;
    widgets::TitleButton* date;
    widgets::ActionButton* save;
};

AddTaskPanel::Parts AddTaskPanel::makeParts() {
    Parts parts{};
    parts.body = new QWidget;
    auto* column = new QVBoxLayout(parts.body);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(14);
    const auto& texts = app::AppLocalizations::current();
    parts.title = new widgets::CustomTextField(
        {.label = texts.noteTitle(), .maxLines = 2, .maxLength = 100, .isRequired = true}, parts.body);
    parts.subtitle =
        new widgets::CustomTextField({.label = texts.noteSubtitle(), .maxLines = 3, .maxLength = 120}, parts.body);
    column->addWidget(parts.title);
    column->addWidget(parts.subtitle);

    parts.date = new widgets::TitleButton({.title = texts.reminderDateRow()}, parts.body);
    parts.date->valueButton()->setObjectName(QStringLiteral("reminderDate"));
    column->addWidget(parts.date, 0, Qt::AlignLeading);

    parts.save = new widgets::ActionButton(
        {.icon = QStringLiteral("add_task"), .label = texts.addNote(), .height = 40, .fontSize = 14});
    return parts;
}

AddTaskPanel::AddTaskPanel(const NoteSetup& setup, app::Page& page)
    : AddTaskPanel(setup, page, widgets::nowFrom(setup.clock), makeParts()) {}

// Both dates come from one clock reading, so they start exactly 86400 seconds apart: opened on the
// 3rd at 10:15, the reminder is set to the 4th at 10:15 if the clocks do not change in between.
AddTaskPanel::AddTaskPanel(const NoteSetup& setup, app::Page& page, const QDateTime& now, const Parts& parts)
    : widgets::CustomDialog({.title = app::AppLocalizations::current().addNote(), .body = parts.body, .actions = {parts.save}}),
      setup_(setup),
      page_(&page),
      registered_(now),
      reminder_(now.addSecs(86400)),
      picker_(setup.picker ? setup.picker : std::make_shared<widgets::JalaliDatePickerDialog>(this, setup.clock)),
      title_(parts.title),
      subtitle_(parts.subtitle),
      date_(parts.date) {
    connect(date_->valueButton(), &QPushButton::clicked, this, &AddTaskPanel::chooseDate);
    connect(parts.save, &QAbstractButton::clicked, this, &AddTaskPanel::save);
    showDate();
}

QAbstractButton* AddTaskPanel::dateButton() const { return date_->valueButton(); }

void AddTaskPanel::showDate() { date_->setValue(app::shownDigits(common::DateTimeFormatter::formatDate(reminder_))); }

void AddTaskPanel::chooseDate() {
    // The answer may arrive after the dialog is gone, as a picker from the setup can be shared and
    // outlive it. An answer without a day leaves the old date in place.
    QPointer<AddTaskPanel> self(this);
    common::TimeTools::chooseDate(*picker_, reminder_, [self](std::optional<QDateTime> day) {
        if (!self || !day) return;
        self->reminder_ = *day;
        self->showDate();
    });
}

void AddTaskPanel::save() {
    if (!widgets::CustomTextField::validateForm(body())) return;
    const bool stored = app::guard(page_, QStringLiteral("AddTaskPanel - save error"), [this] {
        model::NoteDorv note;
        note.title = title_->text().toStdString();
        note.subTitle = subtitle_->text().toStdString();
        note.deadline = common::toRecordDate(reminder_);
        note.registrationDate = common::toRecordDate(registered_);
        // A fresh id for each attempt, so a second try after a failed write does not reuse the
        // first one's.
        note.noteId = model::Uuid::v1();
        note.isDone = false;
        NoteStore(setup_.data).put(note);
    });
    if (stored) closeWith(QString());
}

}  // namespace note
