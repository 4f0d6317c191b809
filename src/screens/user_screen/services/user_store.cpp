/*
 * Reads and writes user types and operators through the shop data, keeping no copy of its own, so
 * each call works on what is stored at that moment. accessOf gives the rights of the signed-in
 * operator, and the caller hands them back to saveOperator or removeOperator, which look the
 * target up again and throw Refused before writing anything.
 */
#include "user_store.h"

#include <algorithm>

#include "operator_rules.h"
#include "services/shop_data.h"

namespace user {

std::vector<UserType> UserStore::userTypes() const {
    const auto shop = data_.shop().stored();
    // No shop record reads as an empty list, the same as a record without types.
    return shop ? userTypesOf(shop->userTypes) : std::vector<UserType>{};
}

void UserStore::saveUserTypes(const std::vector<UserType>& types) const {
    data_.shop().update([&](model::Shop& shop) { shop.userTypes = storedUserTypes(types); });
}

std::vector<std::shared_ptr<const model::User>> UserStore::operators() const { return data_.operators().all(); }

std::shared_ptr<const model::User> UserStore::operatorById(const std::string& id) const {
    return data_.operators().byId(id);
}

bool UserStore::anyOperator() const { return data_.operators().any(); }

int UserStore::holders(const std::string& typeName) const {
    const auto all = operators();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& user) {
        // An operator without a type counts under the empty name, so never as a holder of a named
        // type.
        return user->userType.value_or("") == typeName;
    }));
}

OperatorAccess UserStore::accessOf(const std::optional<model::User>& signedIn) const {
    // Only the id of the signed-in operator is used; the record is read again, so a type changed
    // since sign-in takes effect. An id no longer stored gives no actor.
    const auto actor = signedIn && signedIn->userId ? operatorById(*signedIn->userId) : nullptr;
    return OperatorAccess(actor, anyOperator());
}

void UserStore::saveOperator(const OperatorAccess& access, const model::User& user) const {
    const auto stored = operatorById(user.userId.value_or(""));
    if (access.refuses(stored.get(), user)) throw Refused();
    // An operator of the default type, saved before the user types were ever
    // stored: they are stored first, so that the type's denials hold for them.
    const auto shop = data_.shop().stored();
    // No shop record, no list and an empty list all count as none stored. An operator without a
    // type or of the admin's type doesn't trigger this write.
    if (user.userType && QString::fromStdString(*user.userType) != OperatorRules::kAdminType &&
        (!shop || !shop->userTypes || shop->userTypes->empty()))
        saveUserTypes({UserType::defaults()});
    data_.operators().put(user);
}

void UserStore::removeOperator(const OperatorAccess& access, const std::string& id) const {
    const auto stored = operatorById(id);
    // With no record under the id, the right rests on managesOperators alone. An operator who
    // isn't the admin has no remove right even over their own record.
    if (!access.rightsOver(stored.get()).remove) throw Refused();
    data_.operators().remove(id);
}

void UserStore::replacePassword(const std::string& id, const QString& checked, const QString& hash) const {
    const auto stored = operatorById(id);
    // If the password was changed between the check and this call, the new one must win: the
    // method returns silently instead of putting the old password back under a new hash.
    if (!stored || QString::fromStdString(stored->password.value_or("")) != checked) return;
    // Stored records are shared as const, so the change is made on a copy, which keeps the other
    // fields.
    model::User changed = *stored;
    changed.password = hash.toStdString();
    data_.operators().put(changed);
}

}  // namespace user
