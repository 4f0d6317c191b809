#include "note_routes.h"

#include "note_carousel_slider.h"
#include "note_list_screen.h"

namespace note {

void registerNoteRoutes(app::RouteTable& routes, const NoteSetup& setup) {
    routes.add(kNoteListRoute, [setup] { return std::make_unique<NoteListScreen>(setup); });
}

QWidget* makeNoteCarousel(const NoteSetup& setup, std::function<void()> onBack, QWidget* parent) {
    return new NoteCarouselSlider(setup, std::move(onBack), parent);
}

}  // namespace note
