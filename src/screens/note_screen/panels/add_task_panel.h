#pragma once

#include <QDateTime>
#include <QPointer>
#include <memory>

#include "app/shell/page.h"
#include "common/widgets/custom_dialog.h"
#include "screens/note_screen/note_routes.h"

class QAbstractButton;

namespace widgets {
class CustomTextField;
class TitleButton;
}

namespace note {

// The dialog that adds a note with a reminder date: a required title, an
// optional subtitle and the date, a day after the dialog opened unless
// another day is picked. The note is stored before the dialog closes with
// ""; a failed write is recorded and shown, and the dialog stays open.
class AddTaskPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    AddTaskPanel(const NoteSetup& setup, app::Page& page);

    const QDateTime& reminderDate() const { return reminder_; }
    const QDateTime& registrationDate() const { return registered_; }
    widgets::CustomTextField* titleField() const { return title_; }
    widgets::CustomTextField* subtitleField() const { return subtitle_; }
    QAbstractButton* dateButton() const;

    // Opens the date picker on the reminder date; a chosen day replaces it at 00:00.
    void chooseDate();
    // What the add button does.
    void save();

private:
    struct Parts;
    AddTaskPanel(const NoteSetup& setup, app::Page& page, const QDateTime& now, const Parts& parts);
    static Parts makeParts();
    void showDate();

    NoteSetup setup_;
    QPointer<app::Page> page_;
    QDateTime registered_;
    QDateTime reminder_;
    std::shared_ptr<common::JalaliDatePicker> picker_;
    widgets::CustomTextField* title_;
    widgets::CustomTextField* subtitle_;
    widgets::TitleButton* date_;
};

}  // namespace note
