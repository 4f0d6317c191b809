/*
 * Chooses the page that follows the splash: the intro slider or a working page, the latter by who
 * is signed in and whether operators exist.
 */
#include "first_page.h"

#include "app/provider/user_provider.h"
#include "screens/home_screen/home_routes.h"
#include "screens/user_screen/user_routes.h"
#include "services/shop_data.h"
#include "splash_routes.h"

namespace splash {

app::PlainRoute workingPageRoute(const app::UserProvider& users, const services::ShopData& data) {
    const bool someoneSignedIn = users.values().activeUser.has_value();
    // A shop without operators goes straight home, as the login page would have nobody to offer.
    if (!someoneSignedIn && data.operators().any()) return user::kChooseUserRoute;
    return home::kHomeRoute;
}

app::PlainRoute firstPageRoute(const app::TutorialPreference& preference, const app::UserProvider& users,
                               const services::ShopData& data) {
    if (!preference.read()) {
        preference.write(false);
        return kSliderRoute;
    }
    return workingPageRoute(users, data);
}

}  // namespace splash
