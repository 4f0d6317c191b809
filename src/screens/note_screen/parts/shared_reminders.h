#pragma once

#include <memory>

#include "screens/note_screen/note_routes.h"
#include "screens/note_screen/services/to_do_source_cache.h"

namespace note {

// The reminders' records the setup shares, or a cache of the view's own.
std::shared_ptr<ToDoSourceCache> sharedOrOwn(const NoteSetup& setup);

}  // namespace note
