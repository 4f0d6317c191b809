#pragma once

#include <tuple>

#include "app/shell/route.h"

namespace note {

// The reminder list.
inline constexpr app::Route<> kNoteListRoute{"/NoteListScreen"};

inline constexpr std::tuple kNoteRoutes{kNoteListRoute};

}  // namespace note
