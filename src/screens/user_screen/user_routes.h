#pragma once

#include <memory>
#include <tuple>

#include "app/shell/route.h"
#include "user_setup.h"

namespace app {
class RouteTable;
}
namespace model {
struct User;
}
namespace services {
class SecureStorageService;
}

namespace user {

// The operator editor: the operator to edit, none for a new one.
inline constexpr app::Route<std::shared_ptr<const model::User>> kAddUserRoute{"/add-user-screen"};
inline constexpr app::Route<> kUserListRoute{"/user-list-screen"};
// The login page.
inline constexpr app::Route<> kChooseUserRoute{"/choose-user-screen"};
// The user types (roles) and the routes each may not open.
inline constexpr app::Route<> kUserTypesRoute{"/user-types-screen"};

inline constexpr std::tuple kUserRoutes{kAddUserRoute, kUserListRoute, kChooseUserRoute, kUserTypesRoute};

void registerUserRoutes(app::RouteTable& routes, const UserSetup& setup);

// The setup of the running program: the SMS gateway's settings from the
// preferences file and the environment, its password from the secure store,
// the log of sent codes in the folder of the boxes.
UserSetup startupUserSetup(app::UserProvider& users, const services::ShopData& data,
                           const services::PasswordService& passwords, services::SecureStorageService& secureStore);

}  // namespace user
