#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/user.h"

namespace user {

// Who may change which operator. The admin (an operator of the admin's type)
// adds operators, edits every one of them and alone changes a user type or a
// phone; any other operator may change only their own password and picture,
// and gives their current password first. While no operator is stored,
// everything is open, as on a new shop. Nobody signed in over stored
// operators may change nothing.
class OperatorAccess {
public:
    // `actor`: the signed-in operator as stored now (none when nobody is
    // signed in or the record is gone).
    OperatorAccess(std::shared_ptr<const model::User> actor, bool anyOperator);

    // What the editor lets the actor change on the target (none: a new operator).
    struct Rights {
        bool details = false;   // name, user name, e-mail, description
        bool typeAndPhone = false;
        bool password = false;
        bool picture = false;
        bool remove = false;
        // Whether a change of password or picture first asks for the
        // current password (an operator changing their own, when they have one).
        bool currentPassword = false;

        bool any() const { return details || password || picture; }
    };
    Rights rightsOver(const model::User* target) const;

    bool managesOperators() const { return !anyOperator_ || isAdmin(); }
    bool isSelf(const model::User& target) const;

    // The operators the list shows: every one to the admin, else the
    // actor's own entry alone.
    std::vector<std::shared_ptr<const model::User>> visible(
        const std::vector<std::shared_ptr<const model::User>>& all) const;

    // Whether a save of `wanted` over `stored` (none: a new operator) is
    // refused, checked against the stored records whatever the page showed.
    bool refuses(const model::User* stored, const model::User& wanted) const;

private:
    bool isAdmin() const;

    std::shared_ptr<const model::User> actor_;
    bool anyOperator_;
};

}  // namespace user
