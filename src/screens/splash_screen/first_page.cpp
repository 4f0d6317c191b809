#include "first_page.h"

#include "app/provider/user_provider.h"
#include "services/dorv_boxes.h"

namespace splash {

QString workingPageRoute(const app::UserProvider& users) {
    const bool someoneSignedIn = users.values().activeUser.has_value();
    return !someoneSignedIn && services::DorvBoxes::getUsers().isNotEmpty() ? kLoginRoute : kHomeRoute;
}

QString firstPageRoute(const app::TutorialPreference& preference, const app::UserProvider& users) {
    if (!preference.read()) {
        preference.write(false);
        return kSliderRoute;
    }
    return workingPageRoute(users);
}

}  // namespace splash
