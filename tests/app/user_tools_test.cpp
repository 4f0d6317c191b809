#include <gtest/gtest.h>

#include "app/provider/user_provider.h"
#include "app/users/permission_catalogue.h"
#include "app/users/user_tools.h"
#include "holder_test_support.h"

using app::UserTools;

namespace {

model::User user(std::string name, std::string login, std::string type, int64_t created, int64_t modified) {
    model::User u;
    u.name = std::move(name);
    u.userName = std::move(login);
    u.userType = std::move(type);
    u.createDate = model::DateTime{created, false};
    u.modifiedDate = model::DateTime{modified, false};
    return u;
}

dorv::Map userType(const std::string& name, std::vector<std::string> routes) {
    dorv::List list;
    for (auto& r : routes) list.emplace_back(r);
    return dorv::Map{{"name", name}, {"routes", dorv::Value(std::move(list))}};
}

}  // namespace

TEST(UserTools, RoleCheck) {
    const std::vector<dorv::Map> types{userType("فروشنده", {"/bug-screen", "deleteBill"}), userType("مدیر", {""})};
    // Older data may hold a type of the admin's own name that denies it all.
    std::vector<std::string> everything;
    for (const app::Permission& p : app::permissionCatalogue()) everything.push_back(p.id);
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
        const auto types = users.userTypes();
        const std::optional<model::User> seller = user("a", "a", "فروشنده", 0, 0);
        EXPECT_FALSE(UserTools::isAllowed(seller, types, "/SettingScreen", true)) << form.name;
        EXPECT_FALSE(UserTools::isAllowed(seller, types, "deleteBill", true)) << form.name;
        EXPECT_TRUE(UserTools::isAllowed(seller, types, "/wareListScreen", true)) << form.name;
    }
}

TEST(UserTools, SearchIgnoresCapitalsAndBlanksAndSortsByLabel) {
    const std::vector<model::User> users{user("Sara Ahmadi", "sara", "", 3, 1), user("علی", "ali", "", 1, 3),
                                         user("Bob", "bobby", "", 2, 2)};
    const auto names = [](const std::vector<model::User>& list) {
        std::vector<std::string> out;
        for (const auto& u : list) out.push_back(*u.name);
        return out;
    };
    EXPECT_EQ(names(UserTools::filterList(users, "  SARA ah", "")), (std::vector<std::string>{"Sara Ahmadi"}));
    EXPECT_EQ(names(UserTools::filterList(users, "ALI", "")), (std::vector<std::string>{"علی"}));
    EXPECT_EQ(names(UserTools::filterList(users, "", QString::fromUtf8("حروف الفبا"))),
              (std::vector<std::string>{"Bob", "Sara Ahmadi", "علی"}));
    EXPECT_EQ(names(UserTools::filterList(users, "", QString::fromUtf8("تاریخ ثبت"))),
              (std::vector<std::string>{"Sara Ahmadi", "Bob", "علی"}));
    EXPECT_EQ(names(UserTools::filterList(users, "", QString::fromUtf8("تاریخ ویرایش"))),
              (std::vector<std::string>{"علی", "Bob", "Sara Ahmadi"}));
    EXPECT_EQ(names(UserTools::filterList(users, "", "other")), names(users));
}
