#include "first_page.h"

#include "app/provider/user_provider.h"
#include "screens/home_screen/home_routes.h"
#include "screens/user_screen/user_routes.h"
#include "services/boxes.h"
#include "splash_routes.h"

namespace splash {

app::PlainRoute workingPageRoute(const app::UserProvider& users, const services::Boxes& boxes) {
    const bool someoneSignedIn = users.values().activeUser.has_value();
    if (!someoneSignedIn && boxes.box(services::kUserBox).isNotEmpty()) return user::kChooseUserRoute;
    return home::kHomeRoute;
}

app::PlainRoute firstPageRoute(const app::TutorialPreference& preference, const app::UserProvider& users,
                               const services::Boxes& boxes) {
    if (!preference.read()) {
        preference.write(false);
        return kSliderRoute;
    }
    return workingPageRoute(users, boxes);
}

}  // namespace splash
