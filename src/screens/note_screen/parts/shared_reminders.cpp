/*
 * Lets a view use the setup's reminder cache, or else one made from its data.
 */
#include "shared_reminders.h"

namespace note {

std::shared_ptr<ToDoSourceCache> sharedOrOwn(const NoteSetup& setup) {
    return setup.reminders ? setup.reminders : makeReminderSources(setup.data);
}

}  // namespace note
