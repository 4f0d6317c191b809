/*
 * Carries out deleting and editing for the buttons of both the customer dialog and the side panel,
 * by the customer's id and through the store.
 */
#include "customer_actions.h"

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "app/shell/role_check.h"
#include "common/widgets/custom_alert.h"
#include "screens/customer_screen/customer_routes.h"

namespace customer {

void confirmCustomerDelete(app::Page& page, const app::UserProvider& users, CustomerStore store,
                           const CustomerPtr& customer, std::function<void()> afterDelete) {
    if (!app::userPermission(&page, users, QStringLiteral("deleteUser"))) return;
    const std::string id = customer->userId.value_or("");
    auto* alert = new widgets::CustomAlert(
        {.question = app::AppLocalizations::current().deleteCustomerQuestion(),
         .onYes = [&page, store, id, afterDelete = std::move(afterDelete)](widgets::CustomAlert& alert) mutable {
             const bool deleted = app::guard(&page, app::AppLocalizations::current().customerNotDeleted(), [&] { store.remove(id); });
             // Keeps the question open and skips afterDelete, so the caller's view doesn't act as
             // if the customer were gone.
             if (!deleted) return;
             alert.closeWith(true);
             if (afterDelete) afterDelete();
         }});
    alert->open(&page);
}

void openCustomerEditor(app::Page& page, const app::UserProvider& users, const CustomerStore& store,
                        const CustomerPtr& customer) {
    // Starting from an outdated record could write old values back on the next save.
    const CustomerPtr stored = store.customers().get(customer->userId.value_or(""));
    if (auto* navigator = page.navigator()) app::goTo(*navigator, users, kAddCustomerRoute, stored ? stored : customer, true);
}

}  // namespace customer
