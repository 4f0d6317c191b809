/*
 * Exercises the card that shows the chosen customer on an editor page, or a choose button when
 * there is none. CardRig puts the card on a page of its own, records each change the card reports
 * and hands it back through setParams(), as a real editor would. From there the tests follow the
 * ways out of the card: to the list in picking mode, and to the details dialog with its change and
 * remove buttons. The route, the dialog on top and the recorded changes tell what happened.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include "common/persian_digits.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/custom_dialog.h"
#include "customer_rig.h"
#include "screens/customer_screen/customer_list_screen.h"
#include "screens/customer_screen/panels/customer_info_panel.h"
#include "screens/customer_screen/panels/customer_info_view.h"
#include "support/markup_texts.h"
#include "support/qt_test_main.h"

using customer::CustomerInfoHolder;
using customer::CustomerInfoPanel;
using customer::CustomerListScreen;

namespace {

// An editor page holding the card, rebuilt with every change it hears of.
struct CardRig : CustomerRig {
    // Tests compare the current route with this one to see that the picker has closed, or never
    // opened.
    static constexpr app::Route<> kEditorRoute{"/editor"};

    // Every reported change in order. A null entry means that the customer was taken off the card,
    // so the size alone does not tell what happened.
    std::vector<customer::CustomerPtr> heard;
    // Set while the page is being built, so it is null until the constructor has pushed the route.
    // The page is the card's parent and deletes it.
    CustomerInfoHolder* card = nullptr;

    CardRig(customer::CustomerPtr first, bool showDetailsOnTap, QSize size = {1200, 800}) : CustomerRig(size) {
        // The builder captures this rig and has to be registered before the push below, which runs
        // it.
        store.routes().add(kEditorRoute, [this, first, showDetailsOnTap] {
            auto page = std::make_unique<app::Page>(kEditorRoute.name());
            card = new CustomerInfoHolder({}, store.users, page.get());
            card->setParams(params(first, showDetailsOnTap));
            auto* layout = new QVBoxLayout(page.get());
            layout->addWidget(card);
            layout->addStretch();
            return page;
        });
        store.navigator().push(kEditorRoute);
        // Lets the layout give the card its size; tapCard() aims at the centre of that rectangle.
        QApplication::processEvents();
    }

    // The callback builds its next parameters with this same function, so the card goes on
    // reporting after any number of changes. Without the setParams() call the card would not be
    // given the customer it has just reported.
    CustomerInfoHolder::Params params(customer::CustomerPtr customer, bool showDetailsOnTap) {
        return {.customer = std::move(customer),
                .onCustomerChanged =
                    [this, showDetailsOnTap](const customer::CustomerPtr& changed) {
                        heard.push_back(changed);
                        card->setParams(params(changed, showDetailsOnTap));
                    },
                .showDetailsOnTap = showDetailsOnTap};
    }

    // Null when no modal is open, and also when the top one is something other than the details.
    CustomerInfoPanel* dialog() const {
        return qobject_cast<CustomerInfoPanel*>(widgets::OverlayHost::of(&store.window())->topModal());
    }
    void tapCard() { QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center()); }
};

// Keeps a missing phone (nullopt) apart from an empty one (""), because the card treats the two
// differently.
model::User person(const char* id, std::optional<std::string> phone, std::optional<std::vector<std::string>> further,
                   std::optional<std::string> nick = {}) {
    model::User u;
    u.userId = id;
    u.name = "Ali";
    u.lastName = "Rezaei";
    u.nickName = std::move(nick);
    u.phone = std::move(phone);
    u.phoneNumbers = std::move(further);
    u.description = "regular";
    return u;
}

}  // namespace

class CustomerInfoHolderTest : public QObject {
    Q_OBJECT
private slots:
    // The main phone decides about the line but is not shown itself. With "" there is no line,
    // even though "1" is a further phone; with "0912" and no further ones the line is there but
    // empty; with no phone at all {"12", "3"} is shown in Persian digits. An empty nickname gets
    // no line.
    void theFilledFaceShowsItsLinesByTheRules() {
        const struct {
            const char* name;
            model::User customer;
            QStringList expected;
        } cases[] = {
            {"an empty phone hides the phone line", person("a", "", std::vector<std::string>{"1"}, ""),
             {"Ali Rezaei", "regular"}},
            {"a phone without further ones shows an empty line", person("b", "0912", std::nullopt, "Ali jan"),
             {"Ali Rezaei", "Ali jan", "", "regular"}},
            {"a missing phone shows the further phones", person("c", std::nullopt, std::vector<std::string>{"12", "3"}),
             {"Ali Rezaei", QStringLiteral("۱۲، ۳"), "regular"}},
        };
        for (const auto& c : cases) {
            CardRig rig(std::make_shared<const model::User>(c.customer), false);
            QVERIFY(rig.card->isFilled());
            QVERIFY(!rig.card->chooseButton()->isVisible());
            QCOMPARE(rig.card->shownTexts(), c.expected);
        }
    }

    // On a narrow window the phones that do not fit go whole, for an
    // ellipsis: a number cut short would read as another number.
    void aNarrowCardCutsThePhonesBetweenNumbers() {
        const std::vector<std::string> phones{"09121234567", "09351234567", "02188776655", "09901112233", "09127654321"};
        // No main phone is given, since that is the case in which the further phones are shown;
        // the width of 450 is too little for all five.
        CardRig rig(std::make_shared<const model::User>(person("p", std::nullopt, phones)), false, QSize(450, 800));
        const QString all = common::toPersianDigits(QString::fromStdString(phones[0]));
        QString shown;
        // Finds the phone line by the first four digits of the first number, written in Persian
        // digits as the card shows them.
        for (const QString& text : rig.card->shownTexts())
            if (text.contains(all.left(4))) shown = text;
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // Once the ellipsis is gone a separator may be left at the end; SkipEmptyParts drops the
        // empty piece that splitting would make of it.
        shown.chop(1);
        const QStringList numbers = shown.split(QStringLiteral("، "), Qt::SkipEmptyParts);
        QVERIFY(!numbers.isEmpty() && numbers.size() < int(phones.size()));
        // Each number left must equal the whole number at the same position, so a shortened,
        // skipped or reordered one fails.
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers[i], common::toPersianDigits(QString::fromStdString(phones[std::size_t(i)])));
    }

    void markupInTheCardIsShownAsWritten() {
        for (const QString& text : kMarkupTexts) {
            // The further phones stay missing, so the phone line is empty and the text has to show
            // up through the names and the description.
            model::User customer = person("m", text.toStdString(), std::nullopt, text.toStdString());
            customer.name = customer.description = text.toStdString();
            CardRig rig(std::make_shared<const model::User>(customer), false);
            verifyShownAsWritten(rig.card, text);
        }
    }

    // Starts with no customer. Choosing pushes the list in picking mode, and a tap there closes it
    // and reports the customer to the card exactly once.
    void theEmptyFacePicksACustomerFromTheList() {
        CardRig rig(nullptr, true);
        const auto ali = rig.add("c-1", "Ali");
        QVERIFY(rig.card->chooseButton()->isVisible());
        rig.card->chooseButton()->click();
        auto* list = rig.page<CustomerListScreen>();
        QVERIFY(list);
        QCOMPARE(list->mode(), customer::ListMode::picking);
        list->tapRow(0);
        QCOMPARE(rig.store.currentRoute(), CardRig::kEditorRoute.name());
        QCOMPARE(rig.heard.size(), std::size_t(1));
        QCOMPARE(rig.heard[0]->userId, ali->userId);
        QVERIFY(rig.card->isFilled());

        // Back from the picker without a choice changes nothing.
        rig.card->setParams(rig.params(nullptr, true));
        rig.card->chooseButton()->click();
        rig.page<CustomerListScreen>()->goBack();
        QCOMPARE(rig.store.currentRoute(), CardRig::kEditorRoute.name());
        QCOMPARE(rig.heard.size(), std::size_t(1));
    }

    void aRefusedPickerChangesNothing() {
        CardRig rig(nullptr, true);
        // Denies the list page itself, so the click ends in the refusal and the editor stays the
        // current page.
        rig.store.signInDenied({"/CustomerListScreen"});
        rig.card->chooseButton()->click();
        QCOMPARE(rig.store.currentRoute(), CardRig::kEditorRoute.name());
        QVERIFY(rig.store.window().findChild<QLabel*>("accessDeniedTitle"));
        QVERIFY(rig.heard.empty());
    }

    void aTapOpensTheDetailsOnlyWhenAsked() {
        const auto ali = std::make_shared<const model::User>(person("c-1", "0912", std::nullopt));
        {
            // The block ends the first rig, window included, before the second one is built.
            CardRig rig(ali, false);
            rig.tapCard();
            QVERIFY(!rig.dialog());
        }
        CardRig rig(ali, true);
        // The card works from the pointer it was given; the customer is stored as well so that the
        // last check can show that removing leaves the record alone.
        rig.put(*ali);
        rig.tapCard();
        CustomerInfoPanel* dialog = rig.dialog();
        QVERIFY(dialog);
        // Opened from the card, the details offer to change the counter-party but not to edit the
        // customer.
        QVERIFY(dialog->view()->button(QStringLiteral("تغییر طرف حساب")));
        QVERIFY(!dialog->view()->button(QStringLiteral("ویرایش")));
        // Closing with the close icon changes nothing.
        dialog->closeButton()->click();
        QTRY_VERIFY(!rig.dialog());
        QVERIFY(rig.heard.empty());

        // "حذف" removes the counter-party, never the customer.
        rig.tapCard();
        rig.dialog()->view()->button(QStringLiteral("حذف"))->click();
        QTRY_VERIFY(!rig.dialog());
        QCOMPARE(rig.heard.size(), std::size_t(1));
        // Removal is reported as a null customer, and setParams() with that null brings back the
        // empty face.
        QVERIFY(!rig.heard[0]);
        QVERIFY(!rig.card->isFilled());
        QVERIFY(rig.card->chooseButton()->isVisible());
        QVERIFY(rig.stored("c-1"));
    }

    void changingThroughTheDetailsPicksAgainOrComesBack() {
        const auto ali = std::make_shared<const model::User>(person("c-1", "0912", std::nullopt));
        CardRig rig(ali, true);
        rig.put(*ali);
        rig.add("c-2", "Sara");
        rig.tapCard();
        rig.dialog()->view()->button(QStringLiteral("تغییر طرف حساب"))->click();
        // The list may open only after the dialog has gone, so its page is waited for.
        QTRY_VERIFY(rig.page<CustomerListScreen>());
        // Left without a choice: the details come back, nothing changed.
        rig.page<CustomerListScreen>()->goBack();
        QTRY_VERIFY(rig.dialog());
        QVERIFY(rig.heard.empty());
        // The same customer chosen again still counts as a change.
        rig.dialog()->view()->button(QStringLiteral("تغییر طرف حساب"))->click();
        QTRY_VERIFY(rig.page<CustomerListScreen>());
        // Looked up again, because the list opened the first time has been closed since.
        auto* list = rig.page<CustomerListScreen>();
        for (int i = 0; i < int(list->shownCustomers().size()); ++i)
            if (list->shownCustomers()[std::size_t(i)]->userId == ali->userId) list->tapRow(i);
        QCOMPARE(rig.heard.size(), std::size_t(1));
        QCOMPARE(rig.heard[0]->userId, ali->userId);
        QCOMPARE(rig.store.currentRoute(), CardRig::kEditorRoute.name());
    }
};

TARVO_QTEST(CustomerInfoHolderTest)
#include "customer_info_holder_test.moc"
