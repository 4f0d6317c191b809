/*
 * Drives the page that adds and edits customers and checks both the page and what ends up in the
 * store. CustomerRig supplies the store, the navigator and the picture that counts as chosen;
 * openEditor() pushes the page, with a customer for an edit and without one for an addition. A
 * test then fills the form through setForm(), calls save() and compares the customer box, the
 * pictures folder, the shown message and the current route. An addition leaves the page open for
 * the next customer, while an edit closes it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "common/widgets/c_scaffold.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "customer_rig.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/pictures/holders/item_image_holder.h"
#include "screens/customer_screen/add_customer_screen.h"
#include "support/form_clearance.h"
#include "support/qt_test_main.h"

using customer::AddCustomerScreen;
using customer::CustomerForm;

namespace {

// Opens the page for adding when customer is null, otherwise for editing that customer. Events are
// processed before the page is returned, so pending focus and layout work has run by the time a
// test looks at it. Call it again after a save that closes the page: the earlier reference belongs
// to the closed one.
AddCustomerScreen& openEditor(CustomerRig& rig, std::shared_ptr<const model::User> customer = nullptr) {
    rig.store.navigator().push(customer::kAddCustomerRoute, std::move(customer));
    QApplication::processEvents();
    return *rig.page<AddCustomerScreen>();
}

// Builds a form with a fixed phone, so two forms made here differ in their names alone. Fields not
// named keep their defaults.
CustomerForm named(const QString& name, const QString& lastName = {}) {
    return {.name = name, .lastName = lastName, .phone = QStringLiteral("0912")};
}

}  // namespace

// Qt Test runs the private slots one by one. Every test builds its own rig, so no customer,
// picture or message is carried from one to the next.
class AddCustomerScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Saves twice on the same page object. After the first save the form equals a default
    // CustomerForm, the name field has the focus again and the route is unchanged, so the second
    // customer needs no new page.
    void addsOneAfterAnotherAndStaysReady() {
        CustomerRig rig;
        AddCustomerScreen& page = openEditor(rig);
        QVERIFY(!page.isEdit());
        QVERIFY(CustomerRig::hasFocusInWindow(page.nameField()->editor()));
        page.setForm(named("Ali", "Rezaei"));
        QVERIFY(page.save());
        QCOMPARE(rig.store.customerBox.length(), std::size_t(1));
        QCOMPARE(rig.shownMessage(), app::AppLocalizations::current().customerAdded());
        QCOMPARE(page.form(), CustomerForm{});
        QVERIFY(CustomerRig::hasFocusInWindow(page.nameField()->editor()));
        QCOMPARE(rig.store.currentRoute(), customer::kAddCustomerRoute.name());

        page.setForm(named("Sara"));
        QVERIFY(page.save());
        const auto all = rig.store.customerBox.values();
        QCOMPARE(all.size(), std::size_t(2));
        // The second save must make a new id; reusing the first would overwrite Ali, because the
        // box is keyed by userId.
        QVERIFY(all[0]->userId != all[1]->userId);
        for (const auto& c : all) {
            // named() sets neither score nor type, so 10.0 and "customer" are what a save gives to
            // a new customer.
            QCOMPARE(c->score, std::optional<double>(10.0));
            QCOMPARE(c->userType, std::optional<std::string>("customer"));
            QCOMPARE(*c->key(), dorv::Key(*c->userId));
        }
    }

    // The save button has a lane of its own under the form: at every width
    // and wherever the form is scrolled it lies over none of the fields, and
    // the message of a save rests clear of the name field the next customer
    // is typed into.
    void theSaveButtonAndItsMessageCoverNoField_data() {
        QTest::addColumn<int>("width");
        // Each width is a data row labelled with its number, so a failure tells which width broke.
        for (const int width : {450, 500, 700, 1200}) QTest::addRow("%d", width) << width;
    }
    void theSaveButtonAndItsMessageCoverNoField() {
        QFETCH(int, width);
        // The low height of 560 is there to make the form longer than its view; with nothing to
        // scroll, the check of the scrolled positions would prove nothing.
        CustomerRig rig({width, 560});
        AddCustomerScreen& page = openEditor(rig);
        auto* form = qobject_cast<QScrollArea*>(page.findChild<widgets::CScaffold*>()->scrollRegion());
        QVERIFY(form);
        QVERIFY(form->verticalScrollBar()->maximum() > 0);  // the form runs past the view
        QList<QWidget*> fields;
        for (auto* field : page.findChildren<widgets::CustomTextField*>()) fields.append(field->frame());
        // The result holds a text for a covered field and is empty when the button covers none.
        // value_or() gives the message a valid string in that good case too.
        const auto covered = fieldUnderButton(*form, *page.saveButton(), fields);
        QVERIFY2(!covered, qPrintable(covered.value_or(QString())));

        // Back to the top, so that the place of the name field does not depend on where the check
        // above left the form.
        form->verticalScrollBar()->setValue(0);
        page.setForm(named("Ali"));
        QVERIFY(page.save());
        auto* bar = widgets::OverlayHost::of(&page)->findChild<widgets::SnackBar*>();
        QVERIFY(bar);
        // Waits until the message has reached its resting place; a rectangle taken earlier could
        // be one it only passes through.
        QTRY_COMPARE(bar->geometry(), widgets::SnackBar::restingGeometry(*bar->parentWidget()));
        const QWidget* name = page.nameField()->frame();
        QWidget* window = page.window();
        // The field and the message have different parents, so both rectangles are mapped to the
        // window before they are compared.
        const QRect nameArea(name->mapTo(window, QPoint(0, 0)), name->size());
        QVERIFY(!QRect(bar->mapTo(window, QPoint(0, 0)), bar->size()).intersects(nameArea));
    }

    // A refused save marks the name field, writes nothing, shows no message and leaves the typed
    // last name in the form.
    void anEmptyNameIsRequiredAndStoresNothing() {
        CustomerRig rig;
        AddCustomerScreen& page = openEditor(rig);
        page.setForm({.lastName = "Rezaei"});
        QVERIFY(!page.save());
        QCOMPARE(page.nameField()->errorText(), std::optional<QString>(QStringLiteral(" ضروری !")));
        QCOMPARE(rig.store.customerBox.length(), std::size_t(0));
        QCOMPARE(page.form().lastName, QString("Rezaei"));
        QVERIFY(rig.shownMessage().isEmpty());
    }

    // The hint ignores case and outer spaces: "ali " with "REZAEI" matches the stored Ali Rezaei,
    // while "Rezaee" differs by a letter and does not. It only informs, so the save still goes
    // through.
    void anotherCustomersNameShowsTheDuplicateHintWithoutBlocking() {
        CustomerRig rig;
        const auto ali = rig.add("c-1", "Ali", "Rezaei");
        AddCustomerScreen& page = openEditor(rig);
        page.setForm(named("ali ", "REZAEI"));
        QVERIFY(page.showsDuplicateHint());
        page.setForm(named("ali", "Rezaee"));
        QVERIFY(!page.showsDuplicateHint());
        page.setForm(named("Ali", "Rezaei"));
        QVERIFY(page.save());  // two people may share a name
        QCOMPARE(rig.store.customerBox.length(), std::size_t(2));

        // The customer's own name is no duplicate while it is changed.
        rig.store.navigator().pop();
        AddCustomerScreen& edit = openEditor(rig, ali);
        QVERIFY(edit.showsDuplicateHint());  // the second Ali Rezaei
        // Leaves the edited customer alone in the box. If the page counted its own record as a
        // duplicate, the hint would never go away.
        for (const auto& c : rig.store.customerBox.values())
            if (c->userId != ali->userId) rig.store.customerBox.remove(*c->userId);
        QTRY_VERIFY(!edit.showsDuplicateHint());
    }

    // The page is opened with one version of the customer and a newer one is stored before the
    // save. The result has to combine the edited fields with the newer record, not with the
    // version the page was opened with.
    void anEditKeepsWhatTheFormDoesNotShowAndCloses() {
        CustomerRig rig;
        model::User u;
        u.userId = "c-1";
        u.name = "Old";
        u.phone = "1";
        u.phoneNumbers = std::vector<std::string>{"2", "3"};
        u.email = "a@b.c";
        u.address = "Tehran";
        u.preDiscount = 5;
        u.score = 4;
        u.createDate = model::now();
        const auto opened = rig.put(u);
        // Changed elsewhere after the page opened: the edit starts from this.
        AddCustomerScreen& page = openEditor(rig, opened);
        // The second phone of the form is the first entry of phoneNumbers. Saving "9" therefore
        // turns {"2", "3"} into {"9", "3"} and keeps the entry behind it.
        QCOMPARE(page.form().secondPhone, QString("2"));
        model::User later = u;
        later.address = "Shiraz";
        rig.put(later);

        CustomerForm form = page.form();
        form.name = "New";
        form.secondPhone = "9";
        page.setForm(form);
        QVERIFY(page.save());
        QCOMPARE(rig.store.currentRoute(), CustomerRig::kFirstRoute.name());
        const auto saved = rig.stored("c-1");
        QCOMPARE(saved->name, std::optional<std::string>("New"));
        // "Shiraz" proves that the save read the stored record again; the opened version still
        // said "Tehran".
        QCOMPARE(saved->address, std::optional<std::string>("Shiraz"));
        QCOMPARE(saved->email, u.email);
        QCOMPARE(saved->preDiscount, u.preDiscount);
        QCOMPARE(saved->score, u.score);
        QCOMPARE(saved->phoneNumbers, (std::optional<std::vector<std::string>>{{"9", "3"}}));
        QCOMPARE(rig.store.customerBox.length(), std::size_t(1));
    }

    void aFailedWriteIsRecordedShownAndKeepsTheForm() {
        CustomerRig rig;
        AddCustomerScreen& page = openEditor(rig);
        page.setForm(named("Ali"));
        // Closing the box beneath the store makes the next write fail. save() must then return
        // false, record one error and keep the form so the user can try again.
        rig.store.customerBox.impl().close();
        QVERIFY(!page.save());
        QCOMPARE(page.form().name, QString("Ali"));
        QCOMPARE(rig.errors(app::AppLocalizations::current().customerNotSaved()), 1);
        QCOMPARE(rig.shownMessage(), app::AppLocalizations::current().customerNotSaved());
    }

    // A copy is named after the customer's id and a number, as in "<id>-0.jpg", and the number
    // goes up when that name is taken.
    void picturesAreCopiedUnderTheFirstFreeNumber() {
        CustomerRig rig;
        rig.picked = rig.pictureFile();
        AddCustomerScreen& page = openEditor(rig);
        page.pictureSlot()->chooseImageFunction();
        QCOMPARE(page.picturePath(), rig.picked);
        // Two customers in a row with the same picture get a copy each.
        page.setForm(named("Ali"));
        QVERIFY(page.save());
        page.setForm(named("Sara"));
        QVERIFY(page.save());
        // The chosen picture outlasts the save, unlike the form's texts, which is why Sara gets
        // one as well.
        QCOMPARE(page.picturePath(), rig.picked);
        QStringList expected;
        for (const auto& c : rig.store.customerBox.values()) {
            const QString file = QString::fromStdString(*c->userId) + "-0.jpg";
            expected << file;
            QCOMPARE(QFileInfo(QString::fromStdString(*c->image)).fileName(), file);
        }
        // The box and the folder may list the customers in different orders, so the expected names
        // are sorted first.
        expected.sort();
        QCOMPARE(rig.customerPictures(), expected);

        // Number 0 taken: a new picture of that customer takes 1; an edit
        // that leaves the picture copies nothing.
        rig.store.navigator().pop();
        const auto first = rig.store.customerBox.values().front();
        AddCustomerScreen& unchanged = openEditor(rig, first);
        QVERIFY(unchanged.save());
        QCOMPARE(rig.customerPictures().size(), 2);
        // The save above wrote the customer again, so this edit starts from the record as it is
        // stored now.
        AddCustomerScreen& edit = openEditor(rig, rig.stored(*first->userId));
        edit.setPicturePath(rig.pictureFile("other.png"));
        QVERIFY(edit.save());
        // The chosen file is a .png, yet the copy's name ends in .jpg: the name does not follow
        // the source.
        const QString numberOne = QString::fromStdString(*first->userId) + "-1.jpg";
        QCOMPARE(QFileInfo(QString::fromStdString(*rig.stored(*first->userId)->image)).fileName(), numberOne);
        QVERIFY(rig.customerPictures().contains(numberOne));
    }

    // A failed copy does not fail the save: the customer is written with the old image path, and
    // no file appears in the customers' folder.
    void aPictureThatCannotBeCopiedKeepsTheStoredOne() {
        CustomerRig rig;
        model::User u;
        u.userId = "c-1";
        u.name = "Ali";
        u.image = rig.pictureFile().toStdString();
        const auto opened = rig.put(u);
        AddCustomerScreen& page = openEditor(rig, opened);
        page.setPicturePath(QDir(rig.documents.path()).filePath("missing.png"));
        QVERIFY(page.save());
        QCOMPARE(rig.stored("c-1")->image, u.image);
        QVERIFY(rig.customerPictures().isEmpty());

        // Removing the picture stores the customer without one.
        AddCustomerScreen& again = openEditor(rig, rig.stored("c-1"));
        again.pictureSlot()->deleteButton()->click();
        QVERIFY(!again.picturePath());
        QVERIFY(again.save());
        // The image has no value at all now, unlike after the failed copy, where the old path
        // stayed.
        QVERIFY(!rig.stored("c-1")->image);
    }
};

TARVO_QTEST(AddCustomerScreenTest)
#include "add_customer_screen_test.moc"
