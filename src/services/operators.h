#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/user.h"
#include "record_box.h"

namespace services {

// The operators (the box "user_db", each under its `userId`) as the login,
// the operator list and the editor read and write them: the only writer of
// that box. Writes are one batch each and throw with nothing changed.
class Operators {
public:
    using OperatorPtr = std::shared_ptr<const model::User>;

    // The user type of the admin, whom the editor gives the first operator
    // and who is never deleted.
    static constexpr const char* kAdminType = "ادمین";

    explicit Operators(RecordBox<model::User> box) : box_(std::move(box)) {}

    // In key order.
    std::vector<OperatorPtr> all() const { return box_.values(); }
    // The stored operator of that id now; none when it is gone.
    OperatorPtr byId(const std::string& id) const { return box_.get(dorv::Key(id)); }
    bool any() const { return box_.isNotEmpty(); }
    // A remembered sign-in as the operators stand now. The copy the shop
    // record keeps may be older than the operator (an edit whose copy was not
    // rewritten, a restore) or name one since removed: the stored operator of
    // its id holds, and none when that operator is gone. With no operator
    // stored there is nothing to hold it to, and the copy stays.
    std::optional<model::User> signedInNow(const std::optional<model::User>& remembered) const;
    static bool isAdmin(const model::User& user) { return user.userType == kAdminType; }

    // Stores the operator under its id, replacing the stored one. Throws
    // std::invalid_argument without an id or a name.
    void put(const model::User& user);
    // Removes the operator of that id; an id not stored changes nothing.
    // Throws std::invalid_argument for the admin.
    void remove(const std::string& id);

    // For a page that rebuilds when the operators change.
    const RecordBox<model::User>& box() const { return box_; }

private:
    RecordBox<model::User> box_;
};

}  // namespace services
