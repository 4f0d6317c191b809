/*
 * Holds the one table of deniable ids, each paired with a pointer to the localized text that names
 * it, so a label is not tied to one language here.
 */
#include "permission_catalogue.h"

namespace app {

const std::vector<Permission>& permissionCatalogue() {
    using T = AppLocalizations;
    // Built on the first call and shared by every later one. UserTools::isAllowed compares ids
    // exactly, capitals included, so an id changed here no longer matches the one in a user type's
    // routes.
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
        {&T::permitBackup, kBackupPermission},
        {&T::permitDeleteUser, "deleteUser"},
        {&T::permitDeleteBill, "deleteBill"},
        {&T::permitDeleteWare, "deleteWare"},
        {&T::permitDeleteLedger, "deleteLedger"},
    };
    return catalogue;
}

}  // namespace app
