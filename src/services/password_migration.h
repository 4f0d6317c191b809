#pragma once

#include <QFuture>
#include <QString>
#include <optional>
#include <vector>

#include "dorv/typed_box.h"
#include "model/shop.h"
#include "model/user.h"
#include "boxes.h"
#include "password_service.h"

class QObject;

namespace services {

// Older data kept operator passwords in plain text. The migration re-hashes
// every password that is not a well-formed hash, in the operator box and in
// the operator the shop record (key 0) remembers as signed in, then compacts
// both boxes so that no plain copy stays in their files. An empty or missing
// password stays as it is: it hides nothing, and customers carry "".
// A second run finds nothing to do and writes nothing.
//
// The boxes are read and written on the window's thread; the hashing between
// runs on the password service's threads, so the window never waits for it.

// A plain password found, and its hash once made.
struct PlainPassword {
    QString plain;
    QString hash;
};

// What the migration found in the boxes, hashed by `hashPlainPasswords`.
struct PlainPasswords {
    std::vector<std::pair<dorv::Key, PlainPassword>> operators;
    // The signed-in operator's copy, with what its record in the operator box
    // held when read: it takes the record's hash when the password is the same,
    // so that the two copies never differ.
    std::optional<PlainPassword> signedIn;
    std::optional<dorv::Key> signedInRecord;
    QString signedInRecordPassword;

    bool empty() const { return operators.empty() && !signedIn; }
};

PlainPasswords findPlainPasswords(const dorv::Box<model::User>& users, const dorv::Box<model::Shop>& shop);

// Slow: a hash each. Touches no box, so it may run on any thread.
PlainPasswords hashPlainPasswords(PlainPasswords found, const PasswordHasher& hasher);

// Puts each hash where its record still holds the plain password it was made
// from (an operator edited meanwhile keeps the edit), all in one commit, then
// compacts both
// boxes: always, since a run cut short after its puts, or a sign-in that
// re-hashed a password, leaves the plain copy in a stale frame. Gives the
// number of passwords replaced.
int storeHashedPasswords(dorv::Box<model::User> users, dorv::Box<model::Shop> shop, const PlainPasswords& hashed);

// The three steps: finding now, hashing on the service's threads, storing on
// `context`'s thread once the hashes are made. Gives the number of passwords
// replaced; a failure comes through the future, and no password ever appears
// in what it throws. Cancelled when `context` goes first.
QFuture<int> migratePlainPasswords(dorv::Box<model::User> users, dorv::Box<model::Shop> shop,
                                   const PasswordService& passwords, QObject* context);

// The same over the open boxes "user_db" and "shop_db".
QFuture<int> migratePlainPasswords(const Boxes& boxes, const PasswordService& passwords, QObject* context);

}  // namespace services
