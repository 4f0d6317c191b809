/*
 * Drives the user types page as an operator would, by typing names, selecting labels, clicking
 * chips and answering the delete question, and then reads back what was stored. A type is a name
 * with a list of denied entries, so a checked chip means that its entry is absent from the list.
 * The page works on its own state; the tests call leave() before they compare the stored types.
 * Each test, or each round of a loop, builds its own rig, so no shop data is handed on.
 */
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/shell/role_check.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/custom_alert.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "screens/user_screen/user_types_screen.h"
#include "screens/user_screen/widgets/rule_label.h"
#include "support/stored_shop.h"
#include "support/markup_texts.h"
#include "support/qt_test_main.h"
#include "user_rig.h"

using namespace user;

namespace {

// Gives an empty list both when no shop is stored and when the shop has no types, so an empty
// result does not tell the two apart.
std::vector<UserType> storedTypes() {
    const auto shop = stored_shop::get();
    return shop ? userTypesOf(shop->userTypes) : std::vector<UserType>{};
}

// Finds a chip by its permissionId property, so tests depend neither on chip order nor on the
// shown language. Callers use the result without a null check, so the id has to be one that the
// page shows.
widgets::CheckButton* chipOf(UserTypesScreen& page, const char* id) {
    for (auto* chip : page.chips())
        if (chip->property("permissionId").toString() == QLatin1String(id)) return chip;
    return nullptr;
}

}  // namespace

class UserTypesScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Opening and closing with nothing stored stores the default type.
    void closingStoresTheDefaultType() {
        UserRig rig;
        rig.store.addOperator("first");
        rig.signIn("first");
        auto& page = rig.open<UserTypesScreen>(kUserTypesRoute);
        QCOMPARE(page.ruleLabels().size(), 1);
        QVERIFY(page.ruleLabels().front()->isSelected());
        // Has to be changed together with the set of permissions the page offers.
        QCOMPARE(page.chips().size(), 19);
        QVERIFY(!chipOf(page, "/SettingScreen")->value());  // checked = allowed
        QVERIFY(chipOf(page, "/wareListScreen")->value());
        // The page already shows the default type here, yet nothing is stored: opening alone must
        // not write.
        QVERIFY(storedTypes().empty());
        QVERIFY(page.leave());
        QCOMPARE(storedTypes(), std::vector<UserType>{UserType::defaults()});
    }

    // The selected type's name stands at the page's start side, a Persian
    // name on an English page at the left too.
    void theSelectedNameStandsAtTheStartSide() {
        // A failed QVERIFY returns from the test at once, so the guard is what puts Persian back
        // for the tests that follow.
        const auto persianAfter = qScopeGuard([] { app::LanguageSwitch::apply("fa"); });
        for (const char* language : {"en", "fa"}) {
            // The language is applied before the rig exists, so the page is laid out in it from
            // the start.
            QVERIFY(app::LanguageSwitch::apply(language));
            UserRig rig;
            auto& page = rig.open<UserTypesScreen>(kUserTypesRoute, 1200);
            page.nameField()->controller()->setText(QStringLiteral("انباردار"));
            QVERIFY(page.addTyped());
            page.select(1);
            QLabel* name = nullptr;
            // The label is searched for again on each try, since it may be created or shown only
            // after the selection has been handled.
            QTRY_VERIFY((name = page.findChild<QLabel*>(QStringLiteral("selectedUserType"))) && name->isVisible());
            const QImage shown = name->grab().toImage();
            // Starting values that any dark pixel will replace. If none is found, last stays -1
            // and the check after the loop fails instead of judging a blank image.
            int first = shown.width(), last = -1;
            // Finds the leftmost and rightmost dark columns of the drawn label. Measuring pixels
            // tests where the text really lands, which the label's alignment setting alone would
            // not prove.
            for (int x = 0; x < shown.width(); ++x)
                for (int y = 0; y < shown.height(); ++y)
                    if (qGray(shown.pixel(x, y)) < 128) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            QVERIFY2(last >= 0, language);
            const bool english = QByteArray(language) == "en";
            // Only the start edge is checked. For a label 400 pixels wide, English needs ink left
            // of 100 and Persian needs ink right of 300.
            QVERIFY2(english ? first < shown.width() / 4 : last > shown.width() * 3 / 4,
                     qPrintable(QStringLiteral("%1: ink %2..%3 of %4").arg(language).arg(first).arg(last).arg(shown.width())));
        }
    }

    // A new type denies only the customer list; the role check then refuses
    // that list to its operators, and a chip tap allows it again.
    void aNewTypeDeniesTheCustomerList() {
        UserRig rig;
        auto& page = rig.open<UserTypesScreen>(kUserTypesRoute);
        page.nameField()->controller()->setText(QStringLiteral("صندوقدار"));
        QVERIFY(page.addTyped());
        // An accepted name clears the field, while the refused ones below leave an error under it.
        QCOMPARE(page.nameField()->text(), QString());
        QCOMPARE(page.ruleLabels().size(), 2);
        QVERIFY(page.ruleLabels().front()->isSelected());  // the selection stays

        // The name again is refused under the field.
        page.nameField()->controller()->setText(QStringLiteral("صندوقدار"));
        QVERIFY(!page.addTyped());
        QCOMPARE(page.nameField()->errorText().value_or(QString()), app::AppLocalizations::current().userTypeNameTaken());
        const auto typesBefore = page.state().types().size();
        // The admin name with a zero-width non-joiner inside it. It is still refused as the
        // admin's name, so the comparison cannot be a plain string match.
        page.nameField()->controller()->setText(QStringLiteral("اد\u200Cمين"));
        QVERIFY(!page.addTyped());
        QCOMPARE(page.nameField()->errorText().value_or(QString()), app::AppLocalizations::current().userTypeNameIsAdmin());
        QCOMPARE(page.state().types().size(), typesBefore);
        page.nameField()->controller()->setText(QString());
        QVERIFY(!page.addTyped());
        QCOMPARE(page.nameField()->errorText().value_or(QString()), QStringLiteral(" ضروری !"));

        page.select(1);
        QVERIFY(!chipOf(page, "/CustomerListScreen")->value());
        // The types have to be stored before the role check below, which looks at the shop's data
        // and not at this page.
        QVERIFY(page.leave());

        model::User cashier;
        cashier.name = "علی";
        cashier.userId = "op-2";
        // An operator is tied to a type by the type's name, so this text must equal the one typed
        // above.
        cashier.userType = "صندوقدار";
        cashier.createDate = model::now();
        rig.store.users.setUser(cashier);
        QVERIFY(!app::userPermission(&rig.store.window(), rig.store.users, QStringLiteral("/CustomerListScreen"), false));
        QVERIFY(app::userPermission(&rig.store.window(), rig.store.users, QStringLiteral("/wareListScreen"), false));
    }

    void chipsAllowAndDeny() {
        UserRig rig;
        auto& page = rig.open<UserTypesScreen>(kUserTypesRoute);
        chipOf(page, "/SettingScreen")->click();
        QVERIFY(chipOf(page, "/SettingScreen")->value());
        chipOf(page, "deleteBill")->click();
        QVERIFY(!chipOf(page, "deleteBill")->value());
        QVERIFY(page.leave());
        // The stored list holds denials: allowing the settings page removed its entry, and denying
        // deleteBill appended one at the end, which is why back() is checked.
        const auto routes = storedTypes().front().routes;
        QVERIFY(std::find(routes.begin(), routes.end(), "/SettingScreen") == routes.end());
        QCOMPARE(routes.back(), std::string("deleteBill"));
    }

    // Deleting a type that operators hold says how many first; deleting
    // every type still stores the default.
    void markupInATypeNameIsShownAsWritten() {
        for (const QString& text : kMarkupTexts) {
            UserRig rig;
            model::Shop shop;
            // The shop holds this one type only, so it is the selected one, and both the page and
            // the delete question must show its name.
            shop.userTypes = std::vector<dorv::Map>{UserType::added(text.toStdString()).toStored()};
            stored_shop::put(shop);
            auto& page = rig.open<UserTypesScreen>(kUserTypesRoute);
            verifyShownAsWritten(&page, text);
            page.askDelete();
            verifyShownAsWritten(waitForCard<widgets::CustomAlert>(rig), text);
        }
    }

    void deleteAsksAndSaysHowMany() {
        UserRig rig;
        rig.putOperator("a", "فروشنده");
        rig.putOperator("b", "فروشنده");
        rig.putOperator("adm", "ادمین");
        rig.signIn("adm");
        auto& page = rig.open<UserTypesScreen>(kUserTypesRoute);
        page.askDelete();
        auto* alert = waitForCard<widgets::CustomAlert>(rig);
        QVERIFY(alert->question().contains(QStringLiteral("فروشنده")));
        // The Persian digit two: operators a and b hold the type, and the admin is not counted.
        QVERIFY2(alert->description().contains(QStringLiteral("۲")), qPrintable(alert->description()));
        alert->noButton()->click();
        QCOMPARE(page.state().types().size(), 1u);
        page.askDelete();
        waitForCard<widgets::CustomAlert>(rig)->yesButton()->click();
        // The state is empty as soon as Yes is clicked, but the empty view may appear later, so
        // that one is waited for.
        QVERIFY(page.state().types().empty());
        QTRY_VERIFY(page.showsEmpty());
        QVERIFY(page.leave());
        QCOMPARE(storedTypes(), std::vector<UserType>{UserType::defaults()});
        // The operators keep the type's name.
        QCOMPARE(rig.store.userBox.get("a")->userType.value_or(""), std::string("فروشنده"));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated moc code has to be
// included after it.
TARVO_QTEST(UserTypesScreenTest)
#include "user_types_screen_test.moc"
