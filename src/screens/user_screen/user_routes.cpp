/*
 * Ties each user route to a factory that makes its page on demand, and gathers the setup those
 * pages are built from. Each factory holds its own copy of the setup, so the copies share the code
 * log through its shared pointer and the services through references.
 */
#include "user_routes.h"

#include <QDir>
#include <QProcessEnvironment>

#include "app/paths/address.h"
#include "app/shell/route_table.h"
#include "services/secure_storage_service.h"
#include "add_user_screen.h"
#include "choose_user_screen.h"
#include "user_list_screen.h"
#include "user_types_screen.h"

namespace user {

void registerUserRoutes(app::RouteTable& routes, const UserSetup& setup) {
    routes.add(kUserTypesRoute, [setup] { return std::make_unique<UserTypesScreen>(setup); });
    routes.add(kChooseUserRoute, [setup] { return std::make_unique<ChooseUserScreen>(setup); });
    routes.add(kUserListRoute, [setup] { return std::make_unique<UserListScreen>(setup); });
    routes.add(kAddUserRoute, [setup](const std::shared_ptr<const model::User>& edited) {
        return std::make_unique<AddUserScreen>(edited, setup);
    });
}

}  // namespace user

namespace user {

namespace {

// Beside the boxes, but no box: no backup carries it, so a restore never
// hands an operator back their codes.
constexpr auto kCodeSendLogFile = "login_codes.json";

}  // namespace

UserSetup startupUserSetup(app::UserProvider& users, const services::ShopData& data,
                           const services::PasswordService& passwords, services::SecureStorageService& secureStore) {
    // The setup keeps users, data and passwords as references, so these three must outlive every
    // copy of it, those inside the registered factories included.
    return {.users = users,
            .data = data,
            .passwords = passwords,
            .sms = SmsGatewaySettings::read(app::Address::preferencesFile(), QProcessEnvironment::systemEnvironment()),
            .smsPassword = [&secureStore] {
                // Read when the source is called, not at start-up. The lambda holds the store by
                // reference, so the store must live as long as the setup.
                return secureStore.read(QString::fromLatin1(SmsGatewaySettings::kPasswordKey));
            },
            .codes = std::make_shared<CodeSendLog>(QDir(app::Address::dorvDirectory()).filePath(QString::fromLatin1(kCodeSendLogFile)))};
}

}  // namespace user
