#include "first_page.h"

#include "app/provider/user_provider.h"
#include "services/boxes.h"

namespace splash {

QString workingPageRoute(const app::UserProvider& users, const services::Boxes& boxes) {
    const bool someoneSignedIn = users.values().activeUser.has_value();
    return !someoneSignedIn && boxes.box(services::kUserBox).isNotEmpty() ? kLoginRoute : kHomeRoute;
}

QString firstPageRoute(const app::TutorialPreference& preference, const app::UserProvider& users,
                       const services::Boxes& boxes) {
    if (!preference.read()) {
        preference.write(false);
        return kSliderRoute;
    }
    return workingPageRoute(users, boxes);
}

}  // namespace splash
