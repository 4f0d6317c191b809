/*
 * Checks the customer list in its two roles, browsing and picking, together with the details and
 * deletions that start from it. Rows are tapped and long-pressed through the page's own methods. A
 * plain tap opens the details or returns the customer to the caller, while a long press starts a
 * selection in which taps add rows. Changes to the customer box reach the list and the side panel
 * on their own, possibly a little later, so tests wait for those with the QTRY macros and check
 * direct actions at once.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QtTest>

#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/list_row_delegate.h"
#include "customer_rig.h"
#include "screens/customer_screen/customer_list_screen.h"
#include "screens/customer_screen/panels/customer_info_panel.h"
#include "screens/customer_screen/panels/customer_info_panel_desktop.h"
#include "screens/customer_screen/panels/customer_info_view.h"
#include "screens/customer_screen/parts/customer_list_model.h"
#include "screens/customer_screen/parts/selection_bar.h"
#include "support/markup_texts.h"
#include "support/qt_test_main.h"

using customer::CustomerListScreen;
using customer::ListMode;

namespace {

// Without a key and a handler the list is for browsing; the picker test passes both. The handler
// receives an optional, which lets it tell a choice from a return without one.
CustomerListScreen& openList(CustomerRig& rig, std::optional<app::PageKey> key = std::nullopt,
                             app::ResultHandler<customer::CustomerPtr> onResult = {}) {
    rig.store.navigator().push(customer::kCustomerListRoute, std::move(key), std::move(onResult));
    QApplication::processEvents();
    return *rig.page<CustomerListScreen>();
}

// The top modal of any kind, details or question, or null when none is open. Waiting for null
// therefore means waiting until all of them have closed.
widgets::ModalCard* topCard(CustomerRig& rig) { return widgets::OverlayHost::of(&rig.store.window())->topModal(); }

// Full names in the order shown, after search and sorting, without outer spaces.
QStringList names(const CustomerListScreen& page) {
    QStringList out;
    for (const auto& c : page.shownCustomers()) out << QString::fromStdString(c->fullName()).trimmed();
    return out;
}

// Returns -1 when the customer is not shown. A row holds only for the current order, so tests look
// it up right before each tap.
int rowOf(const CustomerListScreen& page, const std::string& id) {
    const auto& shown = page.shownCustomers();
    for (int i = 0; i < int(shown.size()); ++i)
        if (shown[std::size_t(i)]->userId == id) return i;
    return -1;
}

// Three customers; the first two have pictures in the customers' folder,
// the third one outside it.
void addThree(CustomerRig& rig) {
    const QString folder = app::Address::customersImage();
    const QStringList pictures{QDir(folder).filePath("c-1-0.jpg"), QDir(folder).filePath("c-2-0.jpg"),
                               rig.pictureFile("outside.png")};
    // Only the first two pictures are copied into the customers' folder, so customerPictures()
    // counts two for three customers.
    QFile::copy(rig.pictureFile(), pictures[0]);
    QFile::copy(rig.pictureFile(), pictures[1]);
    const char* people[][2] = {{"Ali", "Rezaei"}, {"مریم", "احمدی"}, {"Sara", "Bahrami"}};
    for (int i = 0; i < 3; ++i) {
        model::User u;
        u.userId = "c-" + std::to_string(i + 1);
        u.name = people[i][0];
        u.lastName = people[i][1];
        u.image = pictures[i].toStdString();
        // Scores are 0, 1 and 2 in the order of adding, so sorting by score, highest first, gives
        // the reverse order.
        u.score = double(i);
        rig.put(u);
    }
}

}  // namespace

class CustomerListScreenTest : public QObject {
    Q_OBJECT
private slots:
    void anEmptyBoxOrSearchShowsTheEmptyHolder() {
        CustomerRig rig;
        CustomerListScreen& page = openList(rig);
        QVERIFY(page.showsEmptyHolder());
        rig.add("c-1", "Ali", "Rezaei");
        // The new customer reaches the list through the box, which may take a moment. A search set
        // on the page works at once and is checked without waiting.
        QTRY_VERIFY(!page.showsEmptyHolder());
        page.setSearch("zzz");
        QVERIFY(page.showsEmptyHolder());
        // Matches across the space between first and last name and ignores case.
        page.setSearch("ALI REZ");
        QCOMPARE(names(page), QStringList{"Ali Rezaei"});
    }

    void theSortMenuOrdersAndTheSearchKeepsTheOrder() {
        CustomerRig rig;
        addThree(rig);
        CustomerListScreen& page = openList(rig);
        QCOMPARE(page.sortLabel(), QStringLiteral("تاریخ ویرایش"));
        page.setSortLabel(QStringLiteral("امتیاز"));
        // Highest score first: Sara with 2, مریم with 1, Ali with 0.
        QCOMPARE(names(page), (QStringList{"Sara Bahrami", "مریم احمدی", "Ali Rezaei"}));
        page.setSortLabel(QStringLiteral("حروف الفبا"));
        // The last name leads: Bahrami comes before Rezaei although Ali comes before Sara, and the
        // Persian last name follows the Latin ones.
        QCOMPARE(names(page), (QStringList{"Sara Bahrami", "Ali Rezaei", "مریم احمدی"}));
        page.setSearch("a");
        QCOMPARE(names(page), (QStringList{"Sara Bahrami", "Ali Rezaei"}));
        // The caption is the row's position counted from one, in Persian digits, so index 1 gives
        // "۲".
        QCOMPARE(page.model()->data(page.model()->index(1), widgets::CaptionRole).toString(), QStringLiteral("۲"));
    }

    void aPickerReturnsTheTappedCustomerUnlessSelecting() {
        CustomerRig rig;
        addThree(rig);
        std::optional<customer::CustomerPtr> picked;
        CustomerListScreen& page = openList(rig, QStringLiteral("addBook"),
                                            [&](const std::optional<customer::CustomerPtr>& c) { picked = c; });
        QCOMPARE(page.mode(), ListMode::picking);
        // The long press starts a selection, and from then on a tap adds a row instead of
        // returning it: rows 0 and 1 make two entries and the handler is not called.
        page.longPressRow(0);
        page.tapRow(1);
        QCOMPARE(page.state().selection().size(), std::size_t(2));
        QVERIFY(!picked);
        // Back first empties the selection and stays.
        QVERIFY(page.goBack());
        QCOMPARE(page.mode(), ListMode::picking);
        QCOMPARE(rig.store.currentRoute(), customer::kCustomerListRoute.name());
        // Kept before the tap, because the tap closes the page.
        const auto tapped = page.shownCustomers()[2];
        page.tapRow(2);
        // The outer check says that the handler was given a value, the inner one that the value is
        // a customer and not null.
        QVERIFY(picked && *picked);
        QCOMPARE((*picked)->userId, tapped->userId);
        QCOMPARE(rig.store.currentRoute(), CustomerRig::kFirstRoute.name());
    }

    // The refusal has to come before anything is deleted: all three customers and both pictures in
    // the folder are still there.
    void bulkDeleteIsRefusedWithoutTheRight() {
        CustomerRig rig;
        addThree(rig);
        rig.store.signInDenied({"deleteUser"});
        CustomerListScreen& page = openList(rig);
        page.longPressRow(0);
        page.selectionBar()->deleteButton()->click();
        QVERIFY(rig.store.window().findChild<QLabel*>("accessDeniedTitle"));
        QCOMPARE(rig.store.customerBox.length(), std::size_t(3));
        QCOMPARE(rig.customerPictures().size(), 2);
    }

    void bulkDeleteRemovesTheCustomersTheirOwnPicturesAndTheShownPanel() {
        CustomerRig rig;
        addThree(rig);
        CustomerListScreen& page = openList(rig);
        // Opens the side panel for c-1, which is then selected too, so the deletion has to close a
        // panel that shows one of its customers.
        page.tapRow(rowOf(page, "c-1"));
        QVERIFY(page.sidePanel());
        page.longPressRow(rowOf(page, "c-1"));
        page.tapRow(rowOf(page, "c-3"));
        page.longPressRow(rowOf(page, "c-3"));  // already selected: no second entry
        QCOMPARE(page.selectionBar()->count(), 2);
        // Adding is not offered while rows are selected.
        QVERIFY(!page.addButton()->isVisible());

        page.selectionBar()->deleteButton()->click();
        auto* alert = qobject_cast<widgets::CustomAlert*>(topCard(rig));
        QVERIFY(alert);
        QCOMPARE(alert->question(), QStringLiteral("آیا مطمئن هستید که می\u200Cخواهید آیتم\u200Cهای انتخاب\u200Cشده را حذف کنید؟"));
        alert->yesButton()->click();
        QTRY_VERIFY(!topCard(rig));
        // Three customers less c-1 and c-3 leave one.
        QCOMPARE(rig.store.customerBox.length(), std::size_t(1));
        QVERIFY(rig.stored("c-2"));
        QCOMPARE(rig.customerPictures(), QStringList{"c-2-0.jpg"});
        // The picture of c-3 lies outside the customers' folder, so it stays although its customer
        // is deleted; the one of c-1 lies inside and goes.
        QVERIFY(QFileInfo::exists(QDir(rig.documents.path()).filePath("outside.png")));
        // The message starts with the number of deleted customers in Persian digits.
        QCOMPARE(rig.shownMessage(), QStringLiteral("۲ آیتم\u200Cهای انتخاب\u200Cشده حذف شده"));
        QVERIFY(!page.sidePanel());
        QCOMPARE(page.mode(), ListMode::browsing);
        QTRY_COMPARE(names(page), QStringList{"مریم احمدی"});
    }

    // The panel's delete button asks first. Only a yes removes the customer, closes the panel and
    // shortens the list to two.
    void theSidePanelDeletesItsCustomerAndCloses() {
        CustomerRig rig;
        addThree(rig);
        CustomerListScreen& page = openList(rig);
        page.tapRow(rowOf(page, "c-2"));
        QVERIFY(page.sidePanel());
        QCOMPARE(page.sidePanel()->view()->customer()->userId, std::optional<std::string>("c-2"));
        page.sidePanel()->view()->button(QStringLiteral("حذف"))->click();
        auto* alert = qobject_cast<widgets::CustomAlert*>(topCard(rig));
        QVERIFY(alert);
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف مشتری مطمئن هستید؟"));
        alert->yesButton()->click();
        QTRY_VERIFY(!topCard(rig));
        QVERIFY(!rig.stored("c-2"));
        QVERIFY(!page.sidePanel());
        QTRY_COMPARE(page.shownCustomers().size(), std::size_t(2));
        // The picture of a single delete stays.
        QCOMPARE(rig.customerPictures().size(), 2);
    }

    void aNarrowTapOpensTheDialogWhoseDeleteClosesBoth() {
        // At a width of 450 there is no side panel, and a tap opens the same details in a dialog.
        CustomerRig rig({450, 800});
        addThree(rig);
        CustomerListScreen& page = openList(rig);
        page.tapRow(rowOf(page, "c-3"));
        QVERIFY(!page.sidePanel());
        auto* dialog = qobject_cast<customer::CustomerInfoPanel*>(topCard(rig));
        QVERIFY(dialog);
        // Its picture lies outside the customers' folder but is shown.
        QCOMPARE(dialog->view()->picture().state, customer::CustomerPicture::State::picture);
        const QStringList rows = dialog->view()->rowTexts();
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows[0], QStringLiteral("نام: Sara"));
        // A row without a value keeps its label, so the number of rows stays at nine.
        QCOMPARE(rows[4], QStringLiteral("شماره تلفن دیگر: "));
        // The third customer has score 2, shown with one decimal as "۲.۰".
        QCOMPARE(rows[8], QStringLiteral("امتیاز: ۲.۰"));
        // The question opens above the dialog, and after the yes both have to close before
        // topCard() is null.
        dialog->view()->button(QStringLiteral("حذف"))->click();
        qobject_cast<widgets::CustomAlert*>(topCard(rig))->yesButton()->click();
        QTRY_VERIFY(!topCard(rig));
        QVERIFY(!rig.stored("c-3"));
    }

    void markupInACustomerIsShownAsWritten() {
        for (const QString& text : kMarkupTexts) {
            // Both widths are tried because the details appear in the side panel on the wide
            // window and in the dialog on the narrow one.
            for (const int width : {1200, 450}) {
                CustomerRig rig({width, 800});
                model::User customer;
                customer.userId = "c-1";
                // One text in four fields, so each place that shows one of them is covered by a
                // single customer.
                customer.name = customer.lastName = customer.nickName = customer.description = text.toStdString();
                rig.put(customer);
                CustomerListScreen& page = openList(rig);
                page.tapRow(rowOf(page, "c-1"));
                const QWidget* shown = page.sidePanel() ? static_cast<QWidget*>(page.sidePanel()) : topCard(rig);
                QVERIFY(shown);
                verifyShownAsWritten(shown, text);
            }
        }
    }

    void aCustomerGoneElsewhereLeavesTheSelectionAndThePanel() {
        CustomerRig rig;
        addThree(rig);
        CustomerListScreen& page = openList(rig);
        page.tapRow(rowOf(page, "c-1"));
        page.longPressRow(rowOf(page, "c-1"));
        page.longPressRow(rowOf(page, "c-2"));
        // Removed straight from the box, not through the page, so the page has to notice by
        // itself. The selection falls from two to one.
        rig.store.customerBox.remove("c-1");
        QTRY_VERIFY(!page.sidePanel());
        QCOMPARE(page.state().selection().size(), std::size_t(1));
        QCOMPARE(page.selectionBar()->count(), 1);
        // A changed customer is shown as stored now.
        page.clearSelection();
        page.tapRow(rowOf(page, "c-2"));
        model::User renamed = *rig.stored("c-2");
        renamed.nickName = "Mimi";
        rig.put(renamed);
        // The panel takes the new nickname without another tap.
        QTRY_COMPARE(page.sidePanel()->view()->customer()->nickName, std::optional<std::string>("Mimi"));
    }

    // Walks one customer through three images. A path without a file and an empty path show the
    // placeholder and record no error; a file that is no picture shows the failure and records
    // one.
    void picturesThatAreMissingOrBrokenShowThePlaceholderOrTheFailure() {
        CustomerRig rig;
        model::User u;
        u.userId = "c-1";
        u.name = "Ali";
        u.image = QDir(rig.documents.path()).filePath("gone.jpg").toStdString();
        rig.put(u);
        CustomerListScreen& page = openList(rig);
        page.tapRow(0);
        QCOMPARE(page.sidePanel()->view()->picture().state, customer::CustomerPicture::State::placeholder);
        QCOMPARE(rig.errors(customer::CustomerInfoView::kLoadFailedTitle), 0);
        QFile broken(QString::fromStdString(*u.image));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        // The empty text comes between two uses of the same path, so storing the path again is a
        // real change for the panel.
        u.image = std::string("");
        rig.put(u);  // the empty text: the placeholder
        // Waits on the customer, not on the picture state: the state was the placeholder before as
        // well, so waiting on it could succeed before the change arrived.
        QTRY_COMPARE(page.sidePanel()->view()->customer()->image, std::optional<std::string>(""));
        QCOMPARE(page.sidePanel()->view()->picture().state, customer::CustomerPicture::State::placeholder);
        u.image = broken.fileName().toStdString();
        rig.put(u);
        // Here the state itself changes, from placeholder to broken, so it can be waited on.
        QTRY_COMPARE(page.sidePanel()->view()->picture().state, customer::CustomerPicture::State::broken);
        QCOMPARE(rig.errors(customer::CustomerInfoView::kLoadFailedTitle), 1);
    }
};

TARVO_QTEST(CustomerListScreenTest)
#include "customer_list_screen_test.moc"
