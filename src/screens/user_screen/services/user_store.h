#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/user.h"
#include "operator_access.h"
#include "user_types.h"

namespace services {
class ShopData;
}

namespace user {

// The writes of the user pages: the user types in the shop record and the
// operators in their box. Each write is done when it returns and throws with
// nothing changed when it fails.
class UserStore {
public:
    // The signed-in operator may not make that change; nothing was written.
    struct Refused : std::runtime_error {
        Refused() : std::runtime_error("the signed-in operator may not change that operator") {}
    };

    explicit UserStore(const services::ShopData& data) : data_(data) {}

    std::vector<UserType> userTypes() const;
    void saveUserTypes(const std::vector<UserType>& types) const;

    std::vector<std::shared_ptr<const model::User>> operators() const;
    std::shared_ptr<const model::User> operatorById(const std::string& id) const;
    bool anyOperator() const;
    // How many operators hold the type of that name.
    int holders(const std::string& typeName) const;

    // What the signed-in operator (as the holder keeps them) may do, read
    // against the stored operators now.
    OperatorAccess accessOf(const std::optional<model::User>& signedIn) const;

    // Throws Refused when the access refuses the change over the operator
    // as stored now.
    void saveOperator(const OperatorAccess& access, const model::User& user) const;
    // Never the admin (std::invalid_argument); Refused unless the access may remove.
    void removeOperator(const OperatorAccess& access, const std::string& id) const;
    // A right password stored in an older form: its new hash in its place,
    // when the record still holds the form that was checked.
    void replacePassword(const std::string& id, const QString& checked, const QString& hash) const;

private:
    const services::ShopData& data_;
};

}  // namespace user
