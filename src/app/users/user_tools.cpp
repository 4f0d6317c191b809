/*
 * Answers what an operator may open or do, whether a user type's name passes for the admin's, and
 * which operators a list shows and in what order. The role check walks from the signed-in user to
 * the type of that name, then to the routes it denies. Search and sort work on the caller's own
 * copy of the list.
 */
#include "user_tools.h"

#include <algorithm>
#include <array>

#include "app/l10n/app_localizations.h"
#include "app/provider/map_entry.h"
#include "look_alike.h"
#include "services/lists/search_fold.h"
#include "services/operators.h"

namespace app {

namespace {

QString folded(const QString& text) { return lists::searchKey(text); }

QString folded(const std::optional<std::string>& text) { return folded(QString::fromStdString(text.value_or(""))); }

// The routes entry may be a list of mixed values or a list of texts, and both are searched for the
// exact id. Elements that are not texts are passed over; a missing entry or one of another kind
// denies nothing.
bool denies(const dorv::Map& userType, const std::string& id) {
    const dorv::Value* routes = mapEntry(userType, "routes");
    if (!routes) return false;
    if (const auto* list = routes->getIf<dorv::List>())
        return std::any_of(list->begin(), list->end(), [&](const dorv::Value& v) {
            const auto* s = v.getIf<std::string>();
            return s && *s == id;
        });
    if (const auto* list = routes->getIf<dorv::StringList>())
        return std::find(list->begin(), list->end(), id) != list->end();
    return false;
}

}  // namespace

bool UserTools::isAllowed(const std::optional<model::User>& activeUser,
                          const std::optional<std::vector<dorv::Map>>& userTypes, const PermissionId& id,
                          bool operatorsExist) {
    if (!activeUser) return !operatorsExist;
    // A user type may bear the admin's name (older data): it binds the
    // operators given it, never the admin.
    if (services::Operators::isAdmin(*activeUser)) return true;
    if (!userTypes || userTypes->empty()) return true;
    const std::string type = activeUser->userType.value_or("");
    for (const auto& userType : *userTypes) {
        const dorv::Value* name = mapEntry(userType, "name");
        const auto* text = name ? name->getIf<std::string>() : nullptr;
        // The first type of that name decides, so a later one with the same name is not asked. A
        // user without a type looks for an empty name.
        if (text && *text == type) return !denies(userType, id.toStdString());
    }
    return true;
}

bool UserTools::namesAdminType(const QString& name) {
    // Worked out once, on the first call, in both languages whatever the interface shows.
    static const std::array<QString, 2> admin{
        lookAlikeForm(AppLocalizations::lookup(QLocale(QLocale::Persian)).adminTypeName()),
        lookAlikeForm(AppLocalizations::lookup(QLocale(QLocale::English)).adminTypeName())};
    const QString form = lookAlikeForm(name);
    // The whole forms must be equal: "A d m i n" matches because blanks are dropped, while "Admin
    // 2" does not.
    return std::find(admin.begin(), admin.end(), form) != admin.end();
}

std::vector<model::User> UserTools::filterList(std::vector<model::User> users, const QString& search,
                                               const QString& sortLabel) {
    if (!search.isEmpty()) {
        const QString needle = folded(search);
        // A user goes only when neither name holds the search. A missing name folds as empty text.
        std::erase_if(users, [&](const model::User& u) {
            return !folded(u.userName).contains(needle) && !folded(u.name).contains(needle);
        });
    }
    // A missing date counts as a default DateTime. The comparison is strict, as a sort needs, so
    // equal dates tie and the stable sort keeps them in the order they came.
    const auto newestFirst = [](const std::optional<model::DateTime>& a, const std::optional<model::DateTime>& b) {
        return a.value_or(model::DateTime{}).micros > b.value_or(model::DateTime{}).micros;
    };
    // The label itself selects the order, so these texts must match what the caller passes; any
    // other label leaves the order as it came. A missing name sorts first, as empty text.
    if (sortLabel == QString::fromUtf8("حروف الفبا")) {
        std::stable_sort(users.begin(), users.end(), [](const model::User& a, const model::User& b) {
            return QString::fromStdString(a.name.value_or("")) < QString::fromStdString(b.name.value_or(""));
        });
    } else if (sortLabel == QString::fromUtf8("تاریخ ثبت")) {
        std::stable_sort(users.begin(), users.end(),
                         [&](const model::User& a, const model::User& b) { return newestFirst(a.createDate, b.createDate); });
    } else if (sortLabel == QString::fromUtf8("تاریخ ویرایش")) {
        std::stable_sort(users.begin(), users.end(), [&](const model::User& a, const model::User& b) {
            return newestFirst(a.modifiedDate, b.modifiedDate);
        });
    }
    return users;
}

}  // namespace app
