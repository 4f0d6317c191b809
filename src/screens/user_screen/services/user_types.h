#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "dorv/value.h"

namespace user {

// A role: its name and the permission ids denied to its operators, kept in
// the shop record as {"name", "routes"}.
struct UserType {
    std::string name;
    std::vector<std::string> routes;

    bool operator==(const UserType&) const = default;

    // The type every shop gets while it has none stored.
    static UserType defaults();
    // A type just added: it denies only the customer list until changed.
    static UserType added(std::string name);

    bool denies(const std::string& id) const;

    // Reads an entry of the shop record; a value of another shape yields a
    // type without a name, which matches no operator.
    static UserType fromStored(const dorv::Map& entry);
    // The denied ids stay a list of texts, so they read back as one.
    dorv::Map toStored() const;
};

std::vector<UserType> userTypesOf(const std::optional<std::vector<dorv::Map>>& stored);
std::vector<dorv::Map> storedUserTypes(const std::vector<UserType>& types);

}  // namespace user
