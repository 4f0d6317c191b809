#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "user_types.h"

namespace user {

// What the user types screen edits: the list read once when it opens, changed
// in memory, and handed back whole when it closes.
class UserTypesState {
public:
    static constexpr int kNameLength = 20;

    // An empty list starts with the default type; the first type is selected.
    explicit UserTypesState(std::vector<UserType> stored);

    const std::vector<UserType>& types() const { return types_; }
    const UserType* selected() const;
    std::optional<std::size_t> selectedIndex() const { return selected_; }
    bool changed() const { return changed_; }

    // Whether a type of exactly this name is listed (no folding of any kind).
    bool nameTaken(const QString& name) const;
    // Whether the name reads as the admin's type, which no user type may
    // take: the admin passes every check whatever the types deny.
    static bool namesAdmin(const QString& name);
    // Appends a type of a new, non-empty name that is not the admin's; the
    // selection stays.
    bool add(const QString& name);
    void select(std::size_t index);
    // Allowing drops the first occurrence of the id; denying appends it.
    void setAllowed(const std::string& id, bool allowed);
    // Removes every type of the selected one's name and clears the selection.
    void removeSelected();

    // The list to store: never empty, the default type stands in for none.
    std::vector<UserType> toStore() const;

private:
    std::vector<UserType> types_;
    std::optional<std::size_t> selected_;
    bool changed_ = false;
};

}  // namespace user
