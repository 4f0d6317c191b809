/*
 * Replaces plain-text passwords of the operators, and of the signed-in copy in the shop record,
 * with hashes. The work has three steps: find collects the plain texts from the boxes, hash works
 * on that collection alone without touching a box, and store writes the results back. Records may
 * change between the first and last step, so storing reads each one again and compares its
 * password with the text that was hashed.
 */
#include "password_migration.h"

#include <QObject>
#include <QString>

#include "common/jobs/run_then_callback.h"
#include "shop_record.h"
#include "write_batch.h"

namespace services {

namespace {

// Absent and empty passwords are not hashed, and a well-formed hash is left alone, so running the
// migration again does not hash a hash.
bool isPlain(const std::optional<std::string>& password) {
    return password && !password->empty() && !PasswordHasher::iterationsOf(QString::fromStdString(*password));
}

// The record still holds the very text that was hashed.
bool stillHolds(const std::optional<std::string>& password, const PlainPassword& found) {
    return password && QString::fromStdString(*password) == found.plain;
}

// The signed-in operator takes the hash its record holds, or is about to hold,
// when the password is the same.
QString hashOfSignedIn(const PlainPasswords& found, const PasswordHasher& hasher) {
    const QString& plain = found.signedIn->plain;
    // When the operator's own record is being hashed in this run with the same password, its hash
    // is shared, so both places end up with identical text.
    for (const auto& [key, password] : found.operators)
        if (key == found.signedInRecord && password.plain == plain) return password.hash;
    // Otherwise the record may already hold a hash; it is reused only if the copy's password
    // matches it. If the two differ, the copy gets a hash of its own.
    const QString& stored = found.signedInRecordPassword;
    if (PasswordHasher::iterationsOf(stored) && hasher.verify(plain, stored) != PasswordHasher::Verdict::Mismatch)
        return stored;
    return hasher.hash(plain);
}

}  // namespace

PlainPasswords findPlainPasswords(const dorv::Box<model::User>& users, const dorv::Box<model::Shop>& shop) {
    PlainPasswords found;
    for (const dorv::Key& key : users.keys()) {
        const auto user = users.get(key);
        if (user && isPlain(user->password))
            found.operators.push_back({key, {QString::fromStdString(*user->password), {}}});
    }
    const auto record = shop.get(kShopKey);
    if (!record || !record->activeUser || !isPlain(record->activeUser->password)) return found;
    const model::User& active = *record->activeUser;
    found.signedIn = PlainPassword{QString::fromStdString(*active.password), {}};
    // Without an id there is no operator record to compare with, so the copy will get a fresh
    // hash.
    if (!active.userId) return found;
    found.signedInRecord = dorv::Key(*active.userId);
    if (const auto user = users.get(*found.signedInRecord); user && user->password)
        found.signedInRecordPassword = QString::fromStdString(*user->password);
    return found;
}

PlainPasswords hashPlainPasswords(PlainPasswords found, const PasswordHasher& hasher) {
    // Operators come first: hashOfSignedIn copies a hash from this list, which would still be
    // empty if the order were turned round.
    for (auto& [key, password] : found.operators) password.hash = hasher.hash(password.plain);
    if (found.signedIn) found.signedIn->hash = hashOfSignedIn(found, hasher);
    return found;
}

int storeHashedPasswords(dorv::Box<model::User> users, dorv::Box<model::Shop> shop, const PlainPasswords& hashed) {
    WriteBatch batch;
    int replaced = 0;
    for (const auto& [key, password] : hashed.operators) {
        const auto user = users.get(key);
        // An operator removed or given another password in the meantime is skipped, so the newer
        // state wins.
        if (!user || !stillHolds(user->password, password)) continue;
        model::User changed = *user;
        changed.password = password.hash.toStdString();
        batch.put(users, key, std::make_shared<const model::User>(std::move(changed)));
        ++replaced;
    }

    const auto record = shop.get(kShopKey);
    if (hashed.signedIn && record && record->activeUser && stillHolds(record->activeUser->password, *hashed.signedIn)) {
        model::Shop changed = *record;
        changed.activeUser->password = hashed.signedIn->hash.toStdString();
        batch.put(shop, kShopKey, std::make_shared<const model::Shop>(std::move(changed)));
        // The copy counts separately: two plain operators, one of them signed in with a plain
        // copy, give 3.
        ++replaced;
    }
    // Both boxes' changes go into this one batch, so an operator and the signed-in copy are
    // committed together.
    batch.commit();

    // Compacting a box with nothing stale writes nothing.
    users.compact();
    shop.compact();
    return replaced;
}

QFuture<int> migratePlainPasswords(dorv::Box<model::User> users, dorv::Box<model::Shop> shop,
                                   const PasswordService& passwords, QObject* context) {
    // Most starts find nothing to hash, so the work often ends while the
    // continuation is being attached: jobs::thenCallback, not QFuture::then.
    const QFuture<PlainPasswords> hashing =
        passwords.run([found = findPlainPasswords(users, shop)](const PasswordHasher& hasher) {
            return hashPlainPasswords(found, hasher);
        });
    return jobs::thenCallback(hashing, context, [users, shop](const QFuture<PlainPasswords>& hashed) mutable {
        // If the hashing threw, result() throws it again here, before anything is written.
        return storeHashedPasswords(users, shop, hashed.result());
    });
}

QFuture<int> migratePlainPasswords(const Boxes& boxes, const PasswordService& passwords, QObject* context) {
    return migratePlainPasswords(boxes.storeBox(kUserBox), boxes.storeBox(kShopBox), passwords, context);
}

}  // namespace services
