#include "permission_catalogue.h"

#include <algorithm>

#include "app/shell/shell_routes.h"

namespace app {

namespace {

const char* const kBackupScreen = "backup-screen";

}  // namespace

const std::vector<Permission>& permissionCatalogue() {
    using T = AppLocalizations;
    static const std::vector<Permission> catalogue{
        {&T::permitWareList, "/wareListScreen"},
        {&T::permitCustomerList, "/CustomerListScreen"},
        {&T::permitAccountList, "/BookAccountScreen"},
        {&T::permitBillList, "/billListScreen"},
        {&T::permitBillEditor, "/AddBill"},
        {&T::permitAccountEditor, "/AddBookAccount"},
        {&T::permitCustomerEditor, "/addCustomerScreen"},
        {&T::permitWareEditor, "/addWareScreen"},
        {&T::permitSettings, "/SettingScreen"},
        {&T::permitUserTypes, "/user-types-screen"},
        {&T::permitShopInfo, "/ShopInfoScreen"},
        {&T::permitAnalytics, "/analyticsScreen"},
        {&T::chequeListTitle, "/ChequeListScreen"},
        {&T::kindNotes, "/NoteListScreen"},
        {&T::permitBackup, kBackupScreen},
        {&T::permitDeleteUser, "deleteUser"},
        {&T::permitDeleteBill, "deleteBill"},
        {&T::permitDeleteWare, "deleteWare"},
        {&T::permitDeleteLedger, "deleteLedger"},
    };
    return catalogue;
}

std::optional<QString> permissionOfRoute(const QString& route) {
    if (route == kLoadBackupRoute.name() || route.startsWith(QStringLiteral("content://")))
        return QString::fromLatin1(kBackupScreen);
    const std::string name = route.toStdString();
    const auto& catalogue = permissionCatalogue();
    // The action ids are no route's name, so only routes match.
    const bool named = std::any_of(catalogue.begin(), catalogue.end(),
                                   [&](const Permission& permission) { return permission.id == name; });
    if (named) return route;
    return std::nullopt;
}

}  // namespace app
