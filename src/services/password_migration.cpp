#include "password_migration.h"

#include <QString>

#include "dorv_boxes.h"

namespace services {

namespace {

bool isPlain(const std::optional<std::string>& password) {
    return password && !password->empty() && !PasswordHasher::iterationsOf(QString::fromStdString(*password));
}

// The signed-in operator takes the very hash its record in the operator box
// holds when the password is the same, so that the two copies never differ.
std::string hashOfActive(const model::User& active, const dorv::Box<model::User>& users,
                         const PasswordHasher& hasher) {
    const QString plain = QString::fromStdString(*active.password);
    const auto record = active.userId ? users.get(dorv::Key(*active.userId)) : nullptr;
    if (record && record->password && !isPlain(record->password)) {
        const QString stored = QString::fromStdString(*record->password);
        if (hasher.verify(plain, stored) != PasswordHasher::Verdict::Mismatch) return *record->password;
    }
    return hasher.hash(plain).toStdString();
}

}  // namespace

int migratePlainPasswords(dorv::Box<model::User> users, dorv::Box<model::Shop> shop, const PasswordHasher& hasher) {
    int rehashed = 0;
    for (const dorv::Key& key : users.keys()) {
        const auto user = users.get(key);
        if (!user || !isPlain(user->password)) continue;
        model::User changed = *user;
        changed.password = hasher.hash(QString::fromStdString(*user->password)).toStdString();
        users.put(key, std::make_shared<const model::User>(std::move(changed)));
        ++rehashed;
    }

    const auto record = shop.get(kShopKey);
    if (record && record->activeUser && isPlain(record->activeUser->password)) {
        model::Shop changed = *record;
        changed.activeUser->password = hashOfActive(*record->activeUser, users, hasher);
        shop.put(kShopKey, std::make_shared<const model::Shop>(std::move(changed)));
        ++rehashed;
    }

    // Always, not only after a change: a run cut short after its puts, or a
    // sign-in that re-hashed a password, leaves the plain copy in a stale
    // frame. Compacting a box with nothing stale writes nothing.
    users.compact();
    shop.compact();
    return rehashed;
}

int migratePlainPasswords() { return migratePlainPasswords(DorvBoxes::getUsers(), DorvBoxes::getShopInfo()); }

}  // namespace services
