/*
 * Runs the operator list and editor as real Qt pages over a UserRig and checks what ends up in the
 * user box and the shop record. A test seeds operators, signs one in, reaches the editor through
 * the list or by pushing its route, fills the form and saves. A save answers twice: save() tells
 * at once whether it got under way, and the saved signal brings the outcome later as a bool. The
 * spy on that signal therefore has to exist before save() is called. What the editor offers
 * depends on the stored operators and the signed-in one, so both are set before it opens.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "common/persian_digits.h"
#include "common/widgets/custom_alert.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/user_screen/add_user_screen.h"
#include "screens/user_screen/panels/set_password_panel.h"
#include "screens/user_screen/parts/operator_list_model.h"
#include "screens/user_screen/user_list_screen.h"
#include "screens/user_screen/widgets/pass_text_field.h"
#include "support/stored_shop.h"
#include "services/password_hasher.h"
#include "support/qt_test_main.h"
#include "user_rig.h"

using namespace user;

namespace {

const QString kAdmin = OperatorRules::kAdminType;

// Goes through the list as a user would: an operator to edit is searched by name and the first row
// tapped, while none means the add button. The name has to single out one visible operator;
// putOperator's names end in the id, so different ids are enough. The editor must be the current
// page by the end, because the cast is dereferenced at once.
AddUserScreen& openEditor(UserRig& rig, std::shared_ptr<const model::User> edited = nullptr) {
    auto& list = rig.open<UserListScreen>(kUserListRoute);
    if (edited) {
        // Without the search, row 0 could be another operator. The filter works at once, so the
        // tap needs no wait.
        list.setSearch(QString::fromStdString(edited->name.value_or("")));
        list.tapRow(0);
    } else {
        list.openAdd();
    }
    return *qobject_cast<AddUserScreen*>(rig.store.navigator().currentPage());
}

// Sets the whole form in one go. The e-mail is fixed and the login name and description are empty,
// so a failing save comes down to the name or the phone.
void fill(AddUserScreen& page, const QString& name, const QString& phone) {
    page.setForm({.name = name, .email = QStringLiteral("a@b.c"), .phone = phone, .userName = {}, .description = {}});
}

// Starts from a new Shop with nothing but the types set; it does not amend the record that is
// there.
void storeTypes(const std::vector<UserType>& types) {
    model::Shop shop;
    shop.userTypes = storedUserTypes(types);
    stored_shop::put(shop);
}

}  // namespace

// QtTest runs each private slot as a test. Every slot builds its own UserRig, so a test has to
// seed the operators, types and sign-in it relies on.
class UserEditorTest : public QObject {
    Q_OBJECT

private slots:
    // The first operator can only be the admin; the password is stored
    // hashed; saving signs the admin in for the run, and a second operator
    // can be added.
    void theFirstOperatorIsTheAdmin() {
        UserRig rig;
        auto& page = openEditor(rig);
        QCOMPARE(page.roleChoices(), std::vector<QString>{kAdmin});
        fill(page, QStringLiteral("مریم"), QStringLiteral("09121234567"));
        page.openPasswordPanel();
        auto* panel = waitForCard<SetPasswordPanel>(rig);
        // The two texts differ in their last character, so change() returns false and the error
        // lands on the repeat field. The panel stays usable: the same pointer takes the corrected
        // pair below.
        panel->setNewPassword(QStringLiteral("secret-1"), QStringLiteral("secret-2"));
        QVERIFY(!panel->change());
        QCOMPARE(panel->repeatField()->field()->errorText().value_or(QString()), app::AppLocalizations::current().repeatMismatch());
        panel->setNewPassword(QStringLiteral("secret-1"), QStringLiteral("secret-1"));
        QVERIFY(panel->change());
        // The page holds the accepted password from here on; it reaches the user box with the
        // save.
        QVERIFY(page.hasNewPassword());
        QSignalSpy saved(&page, &AddUserScreen::saved);
        QVERIFY(page.save());
        QTRY_COMPARE(saved.size(), 1);
        // The first argument of the first emission is the outcome. It has to be read, because a
        // save that was refused on the way also emits saved, with false.
        QVERIFY(saved.front().front().toBool());
        const auto users = rig.store.userBox.values();
        QCOMPARE(users.size(), std::size_t{1});
        const model::User& stored = *users.front();
        QCOMPARE(QString::fromStdString(stored.userType.value_or("")), kAdmin);
        // Typed as 09121234567: the leading zero is dropped and ten digits are stored.
        QCOMPARE(stored.phone.value_or(""), std::string("9121234567"));
        const QString hash = QString::fromStdString(stored.password.value_or(""));
        QVERIFY2(hash.startsWith(QStringLiteral("$pbkdf2-sha256$")), qPrintable(hash));
        // Built with 1000 like the rig's password service, so that hashing and checking use the
        // same setting.
        QCOMPARE(services::PasswordHasher(1000).verify(QStringLiteral("secret-1"), hash),
                 services::PasswordHasher::Verdict::Match);
        // Signed in for the run, so that the new shop can go on; the next start asks.
        const auto& active = rig.store.users.values().activeUser;
        QVERIFY(active);
        QCOMPARE(active->userId, stored.userId);
        // The sign-in is looked up in two places: the running state above has it, the stored shop
        // record must not.
        QVERIFY(!stored_shop::get()->activeUser);
        QTRY_COMPARE(rig.store.currentRoute(), kUserListRoute.name());
        auto& list = *qobject_cast<UserListScreen*>(rig.store.navigator().currentPage());
        // The page change and the list's rows both follow the save with a delay, hence the waiting
        // form of the checks.
        QTRY_COMPARE(list.model()->rowCount(), 1);
        QVERIFY(!list.showsEmpty());
        // This works because the save has signed the admin in. For a signed-in seller the same
        // call leaves the route at the list, as a later test checks.
        list.openAdd();
        QCOMPARE(rig.store.currentRoute(), kAddUserRoute.name());
    }

    // The password field only shows that one was chosen, and the line under
    // it says how one is set. A new shop's first operator, the admin, is not
    // saved without one: the save asks for it, and goes on once it is chosen.
    void theFirstOperatorIsAskedForAPassword() {
        UserRig rig;
        auto& page = openEditor(rig);
        auto* field = page.findChild<PassTextField*>();
        // findChild gives null when the page has no such field, so the pointer is tested before it
        // is used.
        QVERIFY(field && !field->field()->editor()->isEnabled());
        QCOMPARE(page.passwordNote()->text(), app::AppLocalizations::current().passwordHowTo());
        fill(page, QStringLiteral("مریم"), QStringLiteral("09121234567"));
        QSignalSpy saved(&page, &AddUserScreen::saved);
        QVERIFY(!page.save());
        QCOMPARE(page.passwordNote()->text(), app::AppLocalizations::current().adminPasswordNeeded());
        // The test has not called openPasswordPanel(): the save() that returned false has opened
        // the panel itself.
        auto* panel = waitForCard<SetPasswordPanel>(rig);
        // Nothing may be written while the password is still being asked for.
        QCOMPARE(rig.store.userBox.length(), std::size_t{0});
        panel->setNewPassword(QStringLiteral("secret-1"), QStringLiteral("secret-1"));
        QVERIFY(panel->change());
        // There is no second save() call. change() lets the waiting save go on, and the spy made
        // before the first call records its end.
        QTRY_COMPARE(saved.size(), 1);
        QVERIFY(saved.front().front().toBool());
        const auto users = rig.store.userBox.values();
        QCOMPARE(users.size(), std::size_t{1});
        QCOMPARE(services::PasswordHasher(1000).verify(QStringLiteral("secret-1"),
                                                       QString::fromStdString(users.front()->password.value_or(""))),
                 services::PasswordHasher::Verdict::Match);
    }

    // The admin keeps the only choice and has no delete button.
    void theAdminIsNeverDeleted() {
        UserRig rig;
        const auto admin = std::make_shared<const model::User>(rig.putOperator("adm", kAdmin.toStdString()));
        rig.putOperator("b", "فروشنده");
        // A seller type is stored and could be offered, which makes the single choice below a
        // matter of the admin's own rule and not of an empty list.
        storeTypes({UserType::defaults()});
        rig.signIn("adm");
        auto& page = openEditor(rig, admin);
        QVERIFY(page.isEdit());
        QCOMPARE(page.roleChoices(), std::vector<QString>{kAdmin});
        QVERIFY(!page.deleteButton());
        // Called directly, past the missing button, so the method itself has to refuse. A question
        // would show up as the top modal card.
        page.askDelete();
        QVERIFY(!rig.top());
        QVERIFY(rig.store.userBox.get("adm"));
    }

    void laterOperatorsGetTheStoredTypesOrTheDefault() {
        UserRig rig;
        rig.putOperator("adm", kAdmin.toStdString());
        rig.signIn("adm");
        auto& page = openEditor(rig);
        // The rig's shop record holds no types yet, so the one choice is the default type.
        QCOMPARE(page.roleChoices(), std::vector<QString>{QStringLiteral("فروشنده")});
        storeTypes({UserType::defaults(), UserType{"انباردار", {}}});
        // The types are stored while the editor is open, and the page takes them up without being
        // reopened. The choice stays on the default until another type is picked.
        QTRY_COMPARE(page.roleChoices().size(), std::size_t{2});
        QCOMPARE(page.chosenType(), QStringLiteral("فروشنده"));
        page.pickType(QStringLiteral("انباردار"));
        QCOMPARE(page.chosenType(), QStringLiteral("انباردار"));
    }

    // An operator saved with the default type before the user types page was
    // ever opened: the types are stored with them, so the type's denials hold.
    void aSellerSavedBeforeTheTypesWereStoredStoresThem() {
        UserRig rig;
        rig.putOperator("adm", kAdmin.toStdString());
        rig.signIn("adm");
        auto& page = openEditor(rig);
        fill(page, QStringLiteral("سارا"), QStringLiteral("09121234568"));
        page.openPasswordPanel();
        auto* panel = waitForCard<SetPasswordPanel>(rig);
        panel->setNewPassword(QStringLiteral("secret-1"), QStringLiteral("secret-1"));
        QVERIFY(panel->change());
        QSignalSpy saved(&page, &AddUserScreen::saved);
        QVERIFY(page.save());
        QTRY_COMPARE(saved.size(), 1);
        const auto shop = rig.store.data().shop().stored();
        QVERIFY(shop && shop->userTypes);
        // The editor offered the default type although it was not stored. With no types stored the
        // role check allows everything, so without this write the new seller would be denied
        // nothing.
        QCOMPARE(userTypesOf(shop->userTypes), std::vector<UserType>{UserType::defaults()});
    }

    // A type deleted since keeps its name on a save without a pick; the
    // stored password and fields the form does not show stay.
    void anEditKeepsWhatItDoesNotTouch() {
        UserRig rig;
        rig.putOperator("adm", kAdmin.toStdString());
        // This type is missing from the types stored below, which is how a deleted type looks to
        // the editor. The password is a ready-made text that has to come through the save
        // unaltered; it is not verified here.
        model::User seller = rig.putOperator("s", "حذف شده", "$pbkdf2-sha256$1000$c2FsdA$aGFzaA");
        seller.lastName = "رضایی";
        // putOperator takes no last name, so the operator is put again under the same key with one
        // added.
        rig.store.userBox.put("s", std::make_shared<const model::User>(seller));
        storeTypes({UserType::defaults()});
        rig.signIn("adm");
        auto& page = openEditor(rig, rig.store.userBox.get("s"));
        QCOMPARE(page.chosenType(), QStringLiteral("حذف شده"));
        QSignalSpy saved(&page, &AddUserScreen::saved);
        // Saved without touching the form, so a difference in the stored operator would come from
        // the save itself.
        QVERIFY(page.save());
        QTRY_COMPARE(saved.size(), 1);
        const auto stored = rig.store.userBox.get("s");
        QCOMPARE(stored->userType.value_or(""), std::string("حذف شده"));
        QCOMPARE(stored->password.value_or(""), seller.password.value_or(""));
        QCOMPARE(stored->lastName.value_or(""), std::string("رضایی"));
    }

    void phoneRuleAndRequiredFields() {
        UserRig rig;
        auto& page = openEditor(rig);
        // Two faults at once: no name, and a phone of ten digits that loses its zero and is left
        // with nine. Both fields must show their error after the one save.
        fill(page, QString(), QStringLiteral("0912123456"));
        QVERIFY(!page.save());
        QCOMPARE(page.nameField()->errorText().value_or(QString()), QStringLiteral(" ضروری !"));
        QCOMPARE(page.phoneField()->errorText().value_or(QString()), app::AppLocalizations::current().badPhone());
        QCOMPARE(rig.store.userBox.length(), 0u);
        // The leading zero goes, also from a refused phone and in Persian digits.
        QCOMPARE(common::toAsciiDigits(page.form().phone), QStringLiteral("912123456"));
        // Nine Persian digits lose the zero and leave eight, so the phone alone refuses this save.
        // The comparison converts to ASCII digits and so holds whichever digits the form gives
        // back.
        fill(page, QStringLiteral("مریم"), QStringLiteral("۰۹۱۲۱۲۳۴۵"));
        QVERIFY(!page.save());
        QCOMPARE(common::toAsciiDigits(page.form().phone), QStringLiteral("91212345"));
    }

    // Only the admin deletes operators, and the admin passes the "deleteUser"
    // check even when older data holds a type of the admin's name denying it:
    // the question comes and "بله" deletes.
    void theAdminDeletesWhateverTheTypesDeny() {
        UserRig rig;
        rig.putOperator("adm", kAdmin.toStdString());
        const auto target = std::make_shared<const model::User>(rig.putOperator("t", "فروشنده"));
        // The one stored type carries the admin's name and denies deletion. A check that looked
        // the admin up among the types would refuse here.
        storeTypes({UserType{kAdmin.toStdString(), {"deleteUser"}}});
        rig.signIn("adm");
        auto& page = openEditor(rig, target);
        QVERIFY(page.deleteButton());
        page.askDelete();
        waitForCard<widgets::CustomAlert>(rig)->yesButton()->click();
        QTRY_VERIFY(!rig.store.userBox.get("t"));
        QTRY_COMPARE(rig.store.currentRoute(), kUserListRoute.name());
    }

    // A seller cannot take the admin's account or raise their own type,
    // through the page or past it; the stored operators stay as they were.
    void aSellerChangesNoOneButTheirOwnPasswordAndPicture() {
        UserRig rig;
        const QString sellerPassword = QStringLiteral("seller-pw");
        rig.putOperator("adm", kAdmin.toStdString(), services::PasswordHasher(1000).hash("admin-pw").toStdString());
        rig.putOperator("s", "فروشنده", services::PasswordHasher(1000).hash(sellerPassword).toStdString(), "9350000000");
        storeTypes({UserType::defaults()});
        rig.signIn("s");
        const auto before = rig.store.userBox.values();
        // Compares the count first, which also keeps the index within both lists, then the JSON of
        // each operator in box order. The snapshot holds pointers to const users, so it keeps the
        // earlier state while the box is written.
        const auto unchanged = [&] {
            const auto now = rig.store.userBox.values();
            if (now.size() != before.size()) return false;
            for (std::size_t i = 0; i < now.size(); ++i)
                if (now[i]->toJson() != before[i]->toJson()) return false;
            return true;
        };

        auto& list = rig.open<UserListScreen>(kUserListRoute);
        QCOMPARE(list.model()->rowCount(), 1);  // only their own entry
        QCOMPARE(list.model()->operatorAt(0)->userId, std::optional<std::string>("s"));
        list.openAdd();
        QCOMPARE(rig.store.currentRoute(), kUserListRoute.name());

        // Whatever way the editor is reached, a save over another operator,
        // or a new one, is refused.
        const auto attempt = [&](std::shared_ptr<const model::User> edited, auto change) {
            // Pushing the route with the operator as its argument goes past the list, which hides
            // other operators from a seller and ignores their add button. A null operator opens
            // the editor for a new one.
            rig.store.navigator().push(kAddUserRoute, edited);
            auto& page = *qobject_cast<AddUserScreen*>(rig.store.navigator().currentPage());
            change(page);
            QSignalSpy saved(&page, &AddUserScreen::saved);
            // A refusal may come in two forms: save() returns false and nothing is emitted, or it
            // returns true and the signal brings false. The wait is needed just for the second.
            if (page.save()) QTRY_COMPARE(saved.size(), 1);
            QVERIFY(saved.isEmpty() || !saved.front().front().toBool());
            // A refused save leaves the editor open, so it is taken off before the next attempt.
            rig.store.navigator().pop();
        };
        const auto admin = rig.store.userBox.get("adm");
        attempt(admin, [](AddUserScreen& page) { page.setPassword(QStringLiteral("taken")); });
        attempt(admin, [](AddUserScreen& page) {
            auto form = page.form();
            // This is the seller's own number. On the admin's record it would bring the admin's
            // login codes to the seller.
            form.phone = QStringLiteral("9350000000");
            page.setForm(form);
        });
        attempt(admin, [](AddUserScreen& page) { page.pickType(QStringLiteral("فروشنده")); });
        attempt(nullptr, [](AddUserScreen& page) { fill(page, QStringLiteral("مدیر دوم"), QStringLiteral("9120000000")); });
        // Their own type, with the right current password, is still the admin's to change.
        attempt(rig.store.userBox.get("s"), [&](AddUserScreen& page) {
            QVERIFY(!page.roleList()->isEnabled());
            page.pickType(kAdmin);
            // The right password is given so that a refusal can only be due to the changed type.
            page.setCurrentPassword(sellerPassword);
        });
        QVERIFY(unchanged());

        // Their own password: the current one first.
        rig.store.navigator().push(kAddUserRoute, rig.store.userBox.get("s"));
        auto& own = *qobject_cast<AddUserScreen*>(rig.store.navigator().currentPage());
        QVERIFY(own.rights().password && !own.rights().details && own.rights().currentPassword);
        own.setPassword(QStringLiteral("new-seller-pw"));
        own.setCurrentPassword(QStringLiteral("guess"));
        QSignalSpy saved(&own, &AddUserScreen::saved);
        // The save gets under way even with a wrong current password; the verdict arrives with the
        // signal.
        QVERIFY(own.save());
        QTRY_COMPARE(saved.size(), 1);
        // takeFirst() also empties the spy, so the wait for one emission below counts the second
        // save and not this one.
        QVERIFY(!saved.takeFirst().front().toBool());
        QCOMPARE(own.currentPasswordField()->field()->errorText().value_or(QString()),
                 app::AppLocalizations::current().wrongCurrentPassword());
        QVERIFY(unchanged());
        // Just the current password is entered again; the page has kept the new one from before
        // the refused save.
        own.setCurrentPassword(sellerPassword);
        QVERIFY(own.save());
        QTRY_COMPARE(saved.size(), 1);
        QVERIFY(saved.front().front().toBool());
        const auto stored = rig.store.userBox.get("s");
        QCOMPARE(services::PasswordHasher(1000).verify("new-seller-pw", QString::fromStdString(*stored->password)),
                 services::PasswordHasher::Verdict::Match);
        QCOMPARE(stored->userType, std::optional<std::string>("فروشنده"));
        QCOMPARE(rig.store.userBox.get("adm")->toJson(), admin->toJson());
    }

    void listSearchesAndShowsEmpty() {
        UserRig rig;
        auto& list = rig.open<UserListScreen>(kUserListRoute);
        QVERIFY(list.showsEmpty());
        rig.putOperator("a", kAdmin.toStdString());
        rig.putOperator("b", "فروشنده");
        rig.signIn("a");
        // Both rows show because the admin is signed in; a seller would see a single entry.
        QTRY_COMPARE(list.model()->rowCount(), 2);
        // Two blanks are typed where the stored name has one, and the operator is still found.
        list.setSearch(QStringLiteral("کاربر  b"));
        QCOMPARE(list.model()->rowCount(), 1);
        list.setSearch(QStringLiteral("zzz"));
        QVERIFY(list.showsEmpty());
        list.setSearch(QString());
        QCOMPARE(list.model()->rowCount(), 2);
        rig.store.users.setUser(*rig.store.userBox.get("b"));
        QTRY_VERIFY(list.model()->isSignedIn(1) || list.model()->isSignedIn(0));
    }
};

// A Q_OBJECT class inside a .cpp file needs its moc output included after the class, or its
// meta-object is not defined at link time.
TARVO_QTEST(UserEditorTest)
#include "user_editor_test.moc"
