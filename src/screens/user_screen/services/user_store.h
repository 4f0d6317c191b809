#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "model/user.h"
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
    explicit UserStore(const services::ShopData& data) : data_(data) {}

    std::vector<UserType> userTypes() const;
    void saveUserTypes(const std::vector<UserType>& types) const;

    std::vector<std::shared_ptr<const model::User>> operators() const;
    std::shared_ptr<const model::User> operatorById(const std::string& id) const;
    bool anyOperator() const;
    // How many operators hold the type of that name.
    int holders(const std::string& typeName) const;

    void saveOperator(const model::User& user) const;
    // Never the admin (std::invalid_argument).
    void removeOperator(const std::string& id) const;
    // A right password stored in an older form: its new hash in its place,
    // when the record still holds the form that was checked.
    void replacePassword(const std::string& id, const QString& checked, const QString& hash) const;
    // The shop record forgets the signed-in operator: the next start asks again.
    void forgetSignIn() const;

private:
    const services::ShopData& data_;
};

}  // namespace user
