/*
 * Holds the list of user types while it is edited, with the index of the selected one and a flag
 * telling whether there is something to store. Edits to permissions and removal act on the
 * selected type; without a selection they do nothing. Nothing is written here: the owner reads
 * changed and takes the list from toStore.
 */
#include "user_types_state.h"

#include <algorithm>

#include "app/users/user_tools.h"

namespace user {

UserTypesState::UserTypesState(std::vector<UserType> stored) : types_(std::move(stored)) {
    if (types_.empty()) {
        types_.push_back(UserType::defaults());
        changed_ = true;  // stored on closing even when nothing else changes
    }
    selected_ = 0;
}

const UserType* UserTypesState::selected() const {
    // The pointer leads into types_, so it must not be kept across add or removeSelected, which
    // can move or destroy the entries.
    return selected_ && *selected_ < types_.size() ? &types_[*selected_] : nullptr;
}

bool UserTypesState::nameTaken(const QString& name) const {
    const std::string text = name.toStdString();
    return std::any_of(types_.begin(), types_.end(), [&](const UserType& t) { return t.name == text; });
}

bool UserTypesState::namesAdmin(const QString& name) { return app::UserTools::namesAdminType(name); }

bool UserTypesState::add(const QString& name) {
    // The name is tested as given, without trimming, so "Seller " is not taken when "Seller" is
    // listed.
    if (name.isEmpty() || nameTaken(name) || namesAdmin(name)) return false;
    types_.push_back(UserType::added(name.toStdString()));
    changed_ = true;
    return true;
}

void UserTypesState::select(std::size_t index) {
    if (index < types_.size()) selected_ = index;
}

void UserTypesState::setAllowed(const std::string& id, bool allowed) {
    if (!selected()) return;
    auto& routes = types_[*selected_].routes;
    if (allowed) {
        if (const auto found = std::find(routes.begin(), routes.end(), id); found != routes.end()) routes.erase(found);
    } else {
        routes.push_back(id);
    }
    // Set even when allowing an id that wasn't denied, so the flag means an edit was made, not
    // that the list differs.
    changed_ = true;
}

void UserTypesState::removeSelected() {
    const UserType* type = selected();
    if (!type) return;
    // A copy is needed: erase_if moves and destroys entries while it compares, and type points at
    // one of them.
    const std::string name = type->name;
    std::erase_if(types_, [&](const UserType& t) { return t.name == name; });
    // The old index could now point at a different type or past the end, so no type is selected
    // until the next select.
    selected_.reset();
    changed_ = true;
}

std::vector<UserType> UserTypesState::toStore() const {
    // types_ itself stays empty, so the default type is only in the returned list.
    if (types_.empty()) return {UserType::defaults()};
    return types_;
}

}  // namespace user
