/*
 * Exercises the operator list on top of a box from a record store made anew in each test.
 * Operators go in through put, which replaces by id and refuses incomplete records, and come out
 * through all, byId and signedInNow. The last of these weighs a remembered copy against what the
 * box holds at that moment, so its answers change as operators are stored.
 */
#include <gtest/gtest.h>

#include "record_store.h"
#include "services/operators.h"

using services::Operators;

namespace {

model::User operatorOf(const std::string& id, const std::string& type) {
    model::User user = model::User::getDefaultUser();
    user.userId = id;
    user.name = "operator " + id;
    user.userType = type;
    return user;
}

}  // namespace

TEST(Operators, StoresEachOperatorUnderItsId) {
    RecordStore store;
    Operators operators(store.open(services::kUserBox));
    EXPECT_FALSE(operators.any());
    // "b" goes in before "a", yet "a" must be listed first below. The later put of "b" replaces
    // its record, so three puts leave two operators.
    operators.put(operatorOf("b", "فروشنده"));
    operators.put(operatorOf("a", Operators::kAdminType));
    model::User renamed = operatorOf("b", "فروشنده");
    renamed.name = "سارا";
    operators.put(renamed);

    EXPECT_TRUE(operators.any());
    ASSERT_EQ(operators.all().size(), 2u);
    EXPECT_EQ(operators.all()[0]->userId, "a");
    EXPECT_EQ(operators.byId("b")->name, "سارا");
    EXPECT_EQ(operators.byId("c"), nullptr);
    EXPECT_TRUE(Operators::isAdmin(*operators.byId("a")));
    EXPECT_FALSE(Operators::isAdmin(*operators.byId("b")));
}

TEST(Operators, AnOperatorWithoutIdOrNameIsRefusedWithNothingStored) {
    RecordStore store;
    Operators operators(store.open(services::kUserBox));
    // An empty id, an absent name and an empty name are separate cases, and each must throw before
    // anything reaches the box.
    model::User noId = operatorOf("", "فروشنده");
    model::User noName = operatorOf("x", "فروشنده");
    noName.name.reset();
    model::User emptyName = operatorOf("y", "فروشنده");
    emptyName.name = "";
    for (const auto& user : {noId, noName, emptyName}) EXPECT_THROW(operators.put(user), std::invalid_argument);
    EXPECT_FALSE(operators.any());
}

TEST(Operators, TheAdminIsNeverDeleted) {
    RecordStore store;
    Operators operators(store.open(services::kUserBox));
    operators.put(operatorOf("admin", Operators::kAdminType));
    operators.put(operatorOf("seller", "فروشنده"));

    EXPECT_THROW(operators.remove("admin"), std::invalid_argument);
    operators.remove("seller");
    operators.remove("gone");  // nothing to remove: nothing changes
    ASSERT_EQ(operators.all().size(), 1u);
    EXPECT_EQ(operators.all()[0]->userId, "admin");
}

// A remembered sign-in is only as good as the operator it names now: a type
// changed since, or the operator removed (say by a restore), holds at start.
TEST(Operators, ARememberedSignInIsTheOperatorAsStoredNow) {
    RecordStore store;
    Operators operators(store.open(services::kUserBox));
    // The copy says admin while "b" is stored below as another type, so the type that comes back
    // tells whether the copy or the stored record was used.
    const model::User copy = operatorOf("b", Operators::kAdminType);
    EXPECT_EQ(operators.signedInNow(copy)->userType, Operators::kAdminType) << "no operator stored: the copy stays";
    EXPECT_EQ(operators.signedInNow(std::nullopt), std::nullopt);

    operators.put(operatorOf("a", Operators::kAdminType));
    operators.put(operatorOf("b", "فروشنده"));
    EXPECT_EQ(operators.signedInNow(copy)->userType, "فروشنده");
    EXPECT_EQ(operators.signedInNow(std::nullopt), std::nullopt);
    // With operators stored, an unknown id gives no sign-in; only an empty box lets the copy
    // stand.
    EXPECT_EQ(operators.signedInNow(operatorOf("gone", Operators::kAdminType)), std::nullopt);
    model::User noId = copy;
    noId.userId.reset();
    EXPECT_EQ(operators.signedInNow(noId), std::nullopt);
}
