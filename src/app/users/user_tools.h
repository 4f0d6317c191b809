#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "dorv/value.h"
#include "model/user.h"

namespace app {

// The role check and the operator list's search and sort. Both read only
// what they are given, so they hold no business rules a screen could bend.
class UserTools {
public:
    // A route name, or one of "deleteUser", "deleteBill", "deleteWare", "deleteLedger".
    using PermissionId = QString;

    // True unless the signed-in operator's user type lists the id among the
    // ones it denies. The admin passes whatever the types say; no user types,
    // or a type that is not in the list, deny nothing. Nobody signed in: open
    // only on a shop with no operator yet, refused once one is stored.
    static bool isAllowed(const std::optional<model::User>& activeUser,
                          const std::optional<std::vector<dorv::Map>>& userTypes, const PermissionId& id,
                          bool operatorsExist);

    // Whether a user type's name looks like the admin's type's name as the
    // pages show it in either language ("ادمین", "Admin"; lookAlikeForm).
    // No user type may bear such a name: an operator of it would read, on
    // the page, as the admin, whom no user type binds.
    static bool namesAdminType(const QString& name);

    // The operators to show: those whose login name or name contains the
    // search (capitals and blanks ignored on both sides), sorted by the label
    // "حروف الفبا" (name), "تاریخ ثبت" or "تاریخ ویرایش" (newest first).
    static std::vector<model::User> filterList(std::vector<model::User> users, const QString& search,
                                               const QString& sortLabel);
};

}  // namespace app
