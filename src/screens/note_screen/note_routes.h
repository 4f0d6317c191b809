#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "app/shell/route_table.h"
#include "common/widgets/date/date_clock.h"

namespace app {
class UserProvider;
}
namespace common {
class JalaliDatePicker;
}
namespace services {
class ShopData;
}

namespace note {

class ToDoSourceCache;

// The reminder list.
inline constexpr app::Route<> kNoteListRoute{"/NoteListScreen"};

inline constexpr std::tuple kNoteRoutes{kNoteListRoute};

// What the reminder views and note dialogs read and write through; it
// outlives them.
struct NoteSetup {
    const services::ShopData& data;
    const app::UserProvider& users;
    widgets::DateClock clock{};                          // none: the local time now
    std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    // The reminders' records, shared by the views for the run; none: each view reads its own.
    std::shared_ptr<ToDoSourceCache> reminders{};
};

// The reminders' records of the shop, for the views to share (see NoteSetup).
std::shared_ptr<ToDoSourceCache> makeReminderSources(const services::ShopData& data);
// Reads the reminders' records now, so that the page that shows them first finds them read.
void prepareReminderSources(ToDoSourceCache& sources);

void registerNoteRoutes(app::RouteTable& routes, const NoteSetup& setup);

// The day's reminders turning on the home page, with the way to the reminder
// list under them; `onBack` runs when that list closes or the role check
// refuses it.
QWidget* makeNoteCarousel(const NoteSetup& setup, std::function<void()> onBack, QWidget* parent);

}  // namespace note
