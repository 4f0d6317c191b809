/*
 * Checks the rules of UserTools: who may open a page or do an action, how the user list is
 * searched and sorted, and which type names pass for the admin's. isAllowed is first fed user
 * types built in memory, then types that went through the stored shop record and came back from a
 * UserProvider, since the two can hold the denied ids in different forms. The tests are mostly
 * tables of named cases, and the name is printed when a case fails.
 */
#include <gtest/gtest.h>

#include "app/provider/user_provider.h"
#include "app/users/permission_catalogue.h"
#include "app/users/user_tools.h"
#include "holder_test_support.h"

using app::UserTools;

namespace {

// The two dates are small plain numbers that serve only to put users in order; a larger one is
// later.
model::User user(std::string name, std::string login, std::string type, int64_t created, int64_t modified) {
    model::User u;
    u.name = std::move(name);
    u.userName = std::move(login);
    u.userType = std::move(type);
    u.createDate = model::DateTime{created, false};
    u.modifiedDate = model::DateTime{modified, false};
    return u;
}

// The routes are the ids a type denies, not those it grants, so a longer list means fewer rights.
dorv::Map userType(const std::string& name, std::vector<std::string> routes) {
    dorv::List list;
    for (auto& r : routes) list.emplace_back(r);
    return dorv::Map{{"name", name}, {"routes", dorv::Value(std::move(list))}};
}

}  // namespace

TEST(UserTools, RoleCheck) {
    // The second type holds a single empty text. It matches no id, so that type must deny nothing.
    const std::vector<dorv::Map> types{userType("فروشنده", {"/bug-screen", "deleteBill"}), userType("مدیر", {""})};
    // Older data may hold a type of the admin's own name that denies it all.
    std::vector<std::string> everything;
    for (const app::Permission& p : app::permissionCatalogue()) everything.push_back(p.id);
    // Both types deny the whole catalogue, so the admin can pass only by a rule that comes before
    // the lookup of types, while the seller under the same list is refused.
    const std::vector<dorv::Map> bindingAdmin{userType("ادمین", everything), userType("فروشنده", everything)};
    const auto admin = user("a", "a", "ادمین", 0, 0);
    const auto seller = user("a", "a", "فروشنده", 0, 0);
    struct Case {
        const char* name;
        std::optional<model::User> active;
        std::optional<std::vector<dorv::Map>> types;
        QString id;
        bool operatorsExist;
        bool allowed;
    };
    // With nobody signed in, the answer hangs on whether operators exist: a new shop is open, one
    // with operators is closed even when it has no user types. For a signed-in seller an id is
    // refused only when a type of that name lists it; absent types, an empty list or an unknown
    // type name all allow it.
    const std::vector<Case> cases{
        {"nobody signed in on a new shop", std::nullopt, types, "/bug-screen", false, true},
        {"nobody signed in over operators", std::nullopt, types, "/wareListScreen", true, false},
        {"nobody signed in, no user types", std::nullopt, std::nullopt, "/wareListScreen", true, false},
        {"no user types", seller, std::nullopt, "/bug-screen", true, true},
        {"empty user types", seller, std::vector<dorv::Map>{}, "/bug-screen", true, true},
        {"denied route", seller, types, "/bug-screen", true, false},
        {"denied action", seller, types, "deleteBill", true, false},
        {"other route", seller, types, "/SettingScreen", true, true},
        {"type denying nothing", user("a", "a", "مدیر", 0, 0), types, "/bug-screen", true, true},
        {"type not in the list", user("a", "a", "انباردار", 0, 0), types, "/bug-screen", true, true},
        {"the admin under a type of their name", admin, bindingAdmin, "/user-types-screen", true, true},
        {"the admin and the backup page", admin, bindingAdmin, "backup-screen", true, true},
        {"the admin deleting", admin, bindingAdmin, "deleteUser", true, true},
        {"a seller under the same types", seller, bindingAdmin, "/user-types-screen", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserTools::isAllowed(c.active, c.types, c.id, c.operatorsExist), c.allowed) << c.name;
    // The admin passes, and nobody signed in over operators is refused, on every id of the catalogue.
    for (const std::string& id : everything) {
        EXPECT_TRUE(UserTools::isAllowed(admin, bindingAdmin, QString::fromStdString(id), true)) << id;
        EXPECT_FALSE(UserTools::isAllowed(std::nullopt, std::nullopt, QString::fromStdString(id), true)) << id;
    }
}

// The role check over user types as the shop record holds them after a
// write and a read from the file: the user types page keeps the denied ids
// as a list of texts, a restored backup as a list of values.
class StoredRoleCheck : public HolderStore {};

TEST_F(StoredRoleCheck, DenialsHoldAsStoredAndReadBack) {
    struct Form {
        const char* name;
        dorv::Value routes;
    };
    // The two forms are different kinds of dorv::Value. A check that read just one of them would
    // find no denials in the other and let the seller through.
    const std::vector<Form> forms{
        {"list of texts", dorv::Value(dorv::StringList{"/SettingScreen", "deleteBill"})},
        {"list of values", dorv::Value(dorv::List{dorv::Value("/SettingScreen"), dorv::Value("deleteBill")})},
    };
    for (const Form& form : forms) {
        model::Shop shop;
        shop.userTypes = std::vector<dorv::Map>{dorv::Map{{"name", "فروشنده"}, {"routes", form.routes}}};
        shared_store::putShop(shop);
        reopenShops();
        app::UserProvider users(settings());
        // No getData comes before this: a holder made just now must give the types straight from
        // the stored record.
        const auto types = users.userTypes();
        const std::optional<model::User> seller = user("a", "a", "فروشنده", 0, 0);
        EXPECT_FALSE(UserTools::isAllowed(seller, types, "/SettingScreen", true)) << form.name;
        EXPECT_FALSE(UserTools::isAllowed(seller, types, "deleteBill", true)) << form.name;
        // The opposite check: an id that is not listed stays open, so the refusals above do not
        // come from a reading that denies everything.
        EXPECT_TRUE(UserTools::isAllowed(seller, types, "/wareListScreen", true)) << form.name;
    }
}

TEST(UserTools, SearchIgnoresCapitalsAndBlanksAndSortsByLabel) {
    // Created and modified dates run in opposite orders, 3, 1, 2 against 1, 3, 2, so sorting by
    // the wrong date shows.
    const std::vector<model::User> users{user("Sara Ahmadi", "sara", "", 3, 1), user("علی", "ali", "", 1, 3),
                                         user("Bob", "bobby", "", 2, 2)};
    const auto names = [](const std::vector<model::User>& list) {
        std::vector<std::string> out;
        for (const auto& u : list) out.push_back(*u.name);
        return out;
    };
    // Blanks at the ends are dropped but the one inside counts: the text becomes "sara ah", which
    // is found across the two words of the name.
    EXPECT_EQ(names(UserTools::filterList(users, "  SARA ah", "")), (std::vector<std::string>{"Sara Ahmadi"}));
    // The name is in Persian script, so this match can only come from the login "ali".
    EXPECT_EQ(names(UserTools::filterList(users, "ALI", "")), (std::vector<std::string>{"علی"}));
    // The sort is chosen by its Persian label. By letters, Latin names come before Persian ones.
    EXPECT_EQ(names(UserTools::filterList(users, "", QString::fromUtf8("حروف الفبا"))),
              (std::vector<std::string>{"Bob", "Sara Ahmadi", "علی"}));
    // Both date sorts put the latest first: created 3, 2, 1 here, and modified 3, 2, 1 in the next
    // check.
    EXPECT_EQ(names(UserTools::filterList(users, "", QString::fromUtf8("تاریخ ثبت"))),
              (std::vector<std::string>{"Sara Ahmadi", "Bob", "علی"}));
    EXPECT_EQ(names(UserTools::filterList(users, "", QString::fromUtf8("تاریخ ویرایش"))),
              (std::vector<std::string>{"علی", "Bob", "Sara Ahmadi"}));
    // An unknown label is not an error and leaves the users in the order given.
    EXPECT_EQ(names(UserTools::filterList(users, "", "other")), names(users));
}

// The user list shows the admin's type as "Admin" on an English page and
// "ادمین" on a Persian one: a type whose name looks like either, however it
// is spelled, would show a second admin.
TEST(UserTools, ATypeNameThatLooksLikeTheAdminsIsTheAdmins) {
    struct Case {
        const char* name;
        QString typed;
        bool admins;
    };
    // The true cases cover capitals and full-width forms, Cyrillic look-alikes, accents, "rn" read
    // as "m", characters that show nothing, and the variants of yeh and alef. The false ones set
    // the limits: the whole name has to match, so "Administrator" and "Admin2" are free, and a
    // name made up of unseen characters is not the admin's either.
    const std::vector<Case> cases{
        {"the English word", QStringLiteral("Admin"), true},
        {"in capitals", QStringLiteral("ADMIN"), true},
        {"full-width capitals", QStringLiteral("\uFF21\uFF24\uFF2D\uFF29\uFF2E"), true},
        {"a Cyrillic capital A", QStringLiteral("\u0410dmin"), true},
        {"a Cyrillic a and i", QStringLiteral("\u0430dm\u0456n"), true},
        {"an accent on the A", QStringLiteral("\u00C0dmin"), true},
        {"r and n for m", QStringLiteral("Adrnin"), true},
        {"a Hangul filler after", QStringLiteral("ادمین\u3164"), true},
        {"a braille blank after", QStringLiteral("ادمین\u2800"), true},
        {"a half-width Hangul filler inside", QStringLiteral("Ad\uFFA0min"), true},
        {"Arabic yeh", QStringLiteral("ادمين"), true},
        {"Farsi yeh with two dots above", QStringLiteral("ادم\u063Eن"), true},
        {"yeh with a small v", QStringLiteral("ادم\u06CEن"), true},
        {"alef with hamza above", QStringLiteral("أدمین"), true},
        {"alef with hamza below", QStringLiteral("إدمین"), true},
        {"alef with madda", QStringLiteral("آدمین"), true},
        {"alef wasla", QStringLiteral("\u0671دمین"), true},
        {"a word joiner and a soft hyphen", QStringLiteral("Ad\u2060mi\u00ADn"), true},
        {"another word", QStringLiteral("Administrator"), false},
        {"the admin's name and a digit", QStringLiteral("Admin2"), false},
        {"a seller", QStringLiteral("فروشنده"), false},
        {"Persian for manager", QStringLiteral("مدیر"), false},
        {"nothing seen", QStringLiteral("\u3164\u2800"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(UserTools::namesAdminType(c.typed), c.admins) << c.name;
}
