/*
 * Checks writes to the operator box before they reach it, and swaps a remembered sign-in for the
 * stored operator.
 */
#include "operators.h"

#include <QList>
#include <stdexcept>

namespace services {

std::optional<model::User> Operators::signedInNow(const std::optional<model::User>& remembered) const {
    if (!remembered || !any()) return remembered;
    const auto stored = byId(remembered->userId.value_or(""));
    if (!stored) return std::nullopt;
    return *stored;
}

void Operators::put(const model::User& user) {
    if (!user.userId || user.userId->empty()) throw std::invalid_argument("an operator needs an id to be stored");
    if (!user.name || user.name->empty()) throw std::invalid_argument("an operator needs a name to be stored");
    // The box gets its own copy, so later changes to the caller's user do not reach it.
    box_.put(dorv::Key(*user.userId), std::make_shared<const model::User>(user));
}

void Operators::remove(const std::string& id) {
    // The stored type decides, not anything the caller claims.
    if (const auto stored = byId(id); stored && isAdmin(*stored))
        throw std::invalid_argument("the admin cannot be deleted");
    box_.remove(dorv::Key(id));
}

}  // namespace services
