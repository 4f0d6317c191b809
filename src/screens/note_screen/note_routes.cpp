/*
 * Builds the reminder page and carousel for callers that know only the setup. The route factory
 * keeps its own copy of that setup, so a list opened later does not depend on the caller's object
 * still existing.
 */
#include "note_routes.h"

#include "note_carousel_slider.h"
#include "note_list_screen.h"
#include "services/shop_data.h"
#include "services/to_do_source_cache.h"

namespace note {

void registerNoteRoutes(app::RouteTable& routes, const NoteSetup& setup) {
    routes.add(kNoteListRoute, [setup] { return std::make_unique<NoteListScreen>(setup); });
}

QWidget* makeNoteCarousel(const NoteSetup& setup, std::function<void()> onBack, QWidget* parent) {
    return new NoteCarouselSlider(setup, std::move(onBack), parent);
}

std::shared_ptr<ToDoSourceCache> makeReminderSources(const services::ShopData& data) {
    return std::make_shared<ToDoSourceCache>(data.boxes());
}

void prepareReminderSources(ToDoSourceCache& sources) { sources.sources(); }

}  // namespace note
