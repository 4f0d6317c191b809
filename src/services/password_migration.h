#pragma once

#include "dorv/typed_box.h"
#include "model/shop.h"
#include "model/user.h"
#include "password_hasher.h"

namespace services {

// Older data kept operator passwords in plain text. This re-hashes every
// password that is not a well-formed hash, in the operator box and in the
// operator the shop record (key 0) remembers as signed in, then compacts both
// boxes so that no plain copy stays in their files. An empty or missing
// password stays as it is: it hides nothing, and customers carry "".
// A second run finds nothing to do and writes nothing. Gives the number of
// passwords re-hashed; no password ever appears in what it throws.
int migratePlainPasswords(dorv::Box<model::User> users, dorv::Box<model::Shop> shop,
                          const PasswordHasher& hasher = PasswordHasher());

// The same over the open boxes "user_db" and "shop_db".
int migratePlainPasswords();

}  // namespace services
