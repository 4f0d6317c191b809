#pragma once

#include <QPointer>
#include <functional>

#include "app/shell/page.h"
#include "screens/note_screen/note_routes.h"
#include "screens/note_screen/services/to_do_tools.h"

namespace note {

// What a reminder tile does, shared by the reminder list and the carousel.
// A tap opens the record's details dialog: a note's, a bill's, a cheque's
// or a book account's. A tick stores the done flag; a failed write is
// recorded and shown on the page.
// `refresh` runs after a dialog closed and after a tick was stored.
class ReminderActions {
public:
    ReminderActions(const NoteSetup& setup, app::Page& page, std::function<void()> refresh);

    void tap(const ToDoItem& item) const;
    void check(const ToDoItem& item, bool done) const;

private:
    NoteSetup setup_;
    QPointer<app::Page> page_;
    std::function<void()> refresh_;
};

}  // namespace note
