/*
 * Decides what the signed-in operator may do to an operator record, from the actor and the "any
 * operator stored" flag given at construction. The other answers build on managesOperators, which
 * is true for the admin or while none is stored, and on isSelf, which compares ids. The page uses
 * rightsOver and visible to decide what to offer and show, while refuses checks a finished record
 * again before it is written.
 */
#include "operator_access.h"

#include <algorithm>

#include "services/operators.h"

namespace user {

namespace {

std::string text(const auto& value) { return std::string(value.value_or("")); }

// The fields only the admin changes, as one value to compare.
auto adminFields(const model::User& user) {
    return std::tuple(text(user.name), text(user.userName), text(user.email), text(user.description),
                      text(user.phone), text(user.userType), text(user.userId));
}

}  // namespace

OperatorAccess::OperatorAccess(std::shared_ptr<const model::User> actor, bool anyOperator)
    : actor_(std::move(actor)), anyOperator_(anyOperator) {}

bool OperatorAccess::isAdmin() const { return actor_ && services::Operators::isAdmin(*actor_); }

bool OperatorAccess::isSelf(const model::User& target) const {
    // The actor's id must be set: two unset ids compare equal, so without this test an actor
    // lacking one would pass as any record lacking one.
    return actor_ && actor_->userId && target.userId == actor_->userId;
}

OperatorAccess::Rights OperatorAccess::rightsOver(const model::User* target) const {
    const bool self = target && isSelf(*target);
    Rights rights;
    if (managesOperators()) {
        rights = {.details = true, .typeAndPhone = true, .password = true, .picture = true, .remove = true};
    } else if (self) {
        rights.password = rights.picture = true;
    }
    // Set apart from the branches above, so the admin is also asked when changing their own
    // password, but not when changing another operator's.
    rights.currentPassword = self && !text(target->password).empty();
    return rights;
}

std::vector<std::shared_ptr<const model::User>> OperatorAccess::visible(
    const std::vector<std::shared_ptr<const model::User>>& all) const {
    if (managesOperators()) return all;
    std::vector<std::shared_ptr<const model::User>> own;
    std::copy_if(all.begin(), all.end(), std::back_inserter(own), [this](const auto& user) { return isSelf(*user); });
    return own;
}

bool OperatorAccess::refuses(const model::User* stored, const model::User& wanted) const {
    if (managesOperators()) return false;
    // Testing both records blocks adding an operator (nothing stored) as well as writing one's own
    // data under another id.
    if (!stored || !isSelf(*stored) || !isSelf(wanted)) return true;
    return adminFields(*stored) != adminFields(wanted);
}

}  // namespace user
