// Renders the operator list, the editor, the login page (both tabs), the
// user types, and a new shop's list right after its first operator was
// saved, at 450, 500, 700 and 1200 wide, in Persian and in English.
// Usage: user_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/widgets/overlay_host.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/user_screen/add_user_screen.h"
#include "screens/user_screen/choose_user_screen.h"
#include "screens/user_screen/panels/set_password_panel.h"
#include "screens/user_screen/user_list_screen.h"
#include "screens/user_screen/user_routes.h"
#include "screens/user_screen/user_types_screen.h"
#include "support/stored_shop.h"
#include "services/password_service.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"

using namespace user;

namespace {

// Order matters here: the operators go into the box first because the active user is read back
// from it, and the shop is stored before the user store loads it and restores the sign-in.
void fill(ScreenFixture& store) {
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> rows{
        {"u1", "مریم کریمی", "ادمین", "9121234567"},
        {"u2", "علی رضایی", "فروشنده", "9357654321"},
        {"u3", "سارا احمدی", "انباردار", "9011112233"},
        {"u4", "Reza Tehrani", "فروشنده", ""}};
    // Counts the rows and serves two purposes: 0 marks the first row, the only one with a
    // password, and the count times 40 days gives the age of each record.
    int ago = 0;
    for (const auto& [id, name, type, phone] : rows) {
        model::User user;
        user.userId = id;
        user.name = name;
        user.userType = type;
        user.phone = phone;
        user.password = ago == 0 ? "$pbkdf2-sha256$1000$c2FsdA$aGFzaA" : "";
        // The increment happens here, after the password line has read the counter, so both lines
        // see the same row number. The four rows end up 0, 40, 80 and 120 days old.
        user.createDate = model::DateTime{model::now().micros - int64_t(ago++) * 86400 * 1000000LL * 40};
        store.userBox.put(id, std::make_shared<const model::User>(user));
    }
    model::Shop shop;
    // The list inside a type names what is denied, not what is allowed. Being second, this type is
    // the one that select(1) shows in main().
    shop.userTypes = storedUserTypes({UserType::defaults(), UserType{"انباردار", {"/AddBill", "deleteBill"}}});
    // The admin: every page opens for them.
    shop.activeUser = *store.userBox.get("u1");
    stored_shop::put(shop);
    store.users.getData(shop);
    store.users.restoreSignIn(shop);
}

// A new shop: the first operator typed and saved, and the list it comes back to.
void saveFirstAdmin(const services::PasswordService& passwords, const QDir& out, const QString& suffix, int width) {
    // The store lives for this call only, so each width starts with a shop that has no operators
    // left over from the last one.
    ScreenFixture store;
    // Overwrites the stored shop with an empty one before the page opens, so there is no active
    // user and no user type.
    stored_shop::put(model::Shop());
    registerUserRoutes(store.routes(), {.users = store.users, .data = store.data(), .passwords = passwords});
    store.open(kUserListRoute, QSize(width, 820));
    qobject_cast<UserListScreen*>(store.navigator().currentPage())->openAdd();
    screenshots::settle(300);
    // The editor is looked up after settling, once the navigator has had time to bring it up. If
    // another page is on top the cast gives null, and this width gets none of the three pictures.
    auto* editor = qobject_cast<AddUserScreen*>(store.navigator().currentPage());
    if (!editor) return;
    editor->setForm({.name = QStringLiteral("مریم کریمی"), .email = QStringLiteral("maryam@example.com"),
                     .phone = QStringLiteral("09121234567"), .userName = {}, .description = {}});
    screenshots::settle(300);
    screenshots::save(store.window(), out, QStringLiteral("first-admin-editor") + suffix);
    // Saved without a password, the admin is asked for one; the save goes on once it is chosen.
    editor->save();
    screenshots::settle(400);
    screenshots::save(store.window(), out, QStringLiteral("first-admin-asked") + suffix);
    // The question is a modal on the window's overlay host, not a child page, so it is fetched
    // from there. With no modal, or one of another kind, the cast is null and the last picture
    // shows whatever is on screen.
    if (auto* panel = qobject_cast<SetPasswordPanel*>(widgets::OverlayHost::of(&store.window())->topModal())) {
        // The password and its repetition have to be the same text for the change to be accepted.
        panel->setNewPassword(QStringLiteral("secret-1"), QStringLiteral("secret-1"));
        panel->change();
    }
    screenshots::settle(600);
    screenshots::save(store.window(), out, QStringLiteral("users-first-admin") + suffix);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "user_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    // One service for the whole run; the routes of every store below are registered with it, so it
    // has to outlive them all.
    const services::PasswordService passwords{services::PasswordHasher(1000)};

    // Locale and layout direction are set before any window of that language is built, so pages
    // are created in the right language instead of being switched afterwards.
    for (const auto& language : screenshots::kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 500, 700, 1200}) {
            // The language tag and the width keep the file names apart: at 450 wide the list is
            // saved as "users-", the tag, then "-450".
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A fresh store for each width, so the type selection and the text typed below do not
            // carry over into the next set of pictures.
            ScreenFixture store;
            fill(store);
            registerUserRoutes(store.routes(), {.users = store.users, .data = store.data(), .passwords = passwords});
            store.open(kUserListRoute, QSize(width, 820));
            auto& list = *qobject_cast<UserListScreen*>(store.navigator().currentPage());
            screenshots::settle(300);
            screenshots::save(store.window(), out, QStringLiteral("users") + suffix);

            list.tapRow(1);
            screenshots::settle(300);
            screenshots::save(store.window(), out, QStringLiteral("user-editor") + suffix);
            if (auto* editor = qobject_cast<AddUserScreen*>(store.navigator().currentPage())) {
                editor->openPasswordPanel();
                screenshots::settle(500);
                screenshots::save(store.window(), out, QStringLiteral("user-password") + suffix);
                // The card lies on the window's overlay host and not on the page, so it is
                // dismissed before the navigator swaps pages and the next pictures are taken.
                if (auto* card = widgets::OverlayHost::of(&store.window())->topModal()) card->dismiss();
                screenshots::settle(400);
            }

            store.navigator().replaceAll(kUserTypesRoute);
            screenshots::settle(300);
            auto& types = *qobject_cast<UserTypesScreen*>(store.navigator().currentPage());
            types.select(1);
            screenshots::settle(300);
            screenshots::save(store.window(), out, QStringLiteral("user-types") + suffix);
            // Spelled with the Arabic yeh (U+064A), while fill() writes the admin type with the
            // Persian one (U+06CC). The two look alike but differ as strings, and the picture
            // shows how the page answers such a name.
            types.nameField()->controller()->setText(QStringLiteral("ادمين"));
            types.addTyped();
            screenshots::settle(300);
            screenshots::save(store.window(), out, QStringLiteral("user-types-admin-name") + suffix);

            store.navigator().replaceAll(kChooseUserRoute);
            screenshots::settle(300);
            auto& login = *qobject_cast<ChooseUserScreen*>(store.navigator().currentPage());
            screenshots::save(store.window(), out, QStringLiteral("login") + suffix);
            // The password tab needs a chosen operator; the picture before this call shows the
            // page as it opens.
            login.choose(0);
            screenshots::settle(300);
            screenshots::save(store.window(), out, QStringLiteral("login-password") + suffix);
            login.showTab(1);
            screenshots::settle(300);
            screenshots::save(store.window(), out, QStringLiteral("login-code") + suffix);
        }
        // Apart from the list's store: two stores at once would share their boxes.
        for (int width : {450, 500, 700, 1200})
            saveFirstAdmin(passwords, out, QStringLiteral("-%1-%2").arg(language.tag).arg(width), width);
    }
    return 0;
}
