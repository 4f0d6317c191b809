/*
 * Tests the ware editor from the form to the store and the picture folder. The rig opens it either
 * without a ware, to add one, or with a stored ware, to change it; the tests then fill in texts,
 * tags and pictures, call save() and read the store back. A new ware leaves the editor open with
 * cleared texts, while a change returns to the page before it. A save that is refused or fails
 * returns false and must leave neither a ware nor a copied picture behind.
 */
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

#include "common/widgets/c_scaffold.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "page_kit/pictures/holders/image_list_tools.h"
#include "page_kit/pictures/picture_test_support.h"
#include "screens/ware_screen/add_ware_screen.h"
#include "editor_rig.h"
#include "support/form_clearance.h"
#include "support/qt_test_main.h"

using namespace ware;

namespace {

// Compared with the reported errors by its exact text, so it has to follow any rewording of the
// page's message.
const QString kSaveFailed = QStringLiteral("خطا در ذخیره کالا");

// Leaves the other texts empty, which is how the defaults of a new ware are reached.
WareFormTexts named(const QString& name) { return {.name = name}; }

}  // namespace

class AddWareScreenTest : public QObject {
    Q_OBJECT
private slots:
    void aNewWareTakesTheDefaultsAndTheFormStaysForTheNext() {
        EditorRig rig;
        // Gives the list a group, Drinks, which the new ware is expected to take as its category.
        rig.fx.add("other", "Drinks");
        AddWareScreen& page = rig.open();
        QVERIFY(!page.isChange());
        page.setTags({"red"});
        // Two spaces count as a name and are stored untrimmed; only a truly empty name is refused,
        // as anEmptyNameSavesNothing shows.
        page.setTexts(named("  "));
        QVERIFY(page.save());
        const auto saved = rig.fx.store->all();
        QCOMPARE(saved.size(), std::size_t(2));
        // Picks the new ware by its name, so the test does not rely on the order in which the
        // store returns the two.
        const auto& ware = saved[0]->wareName == std::string("  ") ? saved[0] : saved[1];
        QCOMPARE(ware->quantity, model::Number(1000));
        QCOMPARE(ware->cost, model::Number(0));
        QCOMPARE(ware->sale2, model::Number(0));
        QCOMPARE(ware->discount, 0.0);
        QCOMPARE(*ware->category, std::string("Drinks"));  // the group the list shows
        QCOMPARE(ware->sortIndex, 0);
        QCOMPARE(*ware->tags, std::vector<std::string>{"red"});
        // After a save the texts are back to empty but the tags stay, ready for the next ware of
        // the same kind.
        QCOMPARE(page.texts(), WareFormTexts{});
        QCOMPARE(page.tags(), QStringList({"red"}));
    }

    // Ware after ware from the keyboard and the save button: the name field
    // has the keyboard on opening and after each save, and the success
    // message rests clear of the save button, so the next click saves.
    void wareAfterWareTheNameHasTheKeyboardAndTheMessageLeavesTheSaveButtonFree_data() {
        QTest::addColumn<int>("width");
        for (const int width : {450, 500, 700, 1200}) QTest::addRow("%d", width) << width;
    }
    void wareAfterWareTheNameHasTheKeyboardAndTheMessageLeavesTheSaveButtonFree() {
        QFETCH(int, width);
        EditorRig rig;
        AddWareScreen& page = rig.open(nullptr, width, 800);
        QWidget* name = page.findChild<widgets::WareSuggestionTextField*>()->field()->editor();
        // Focus may arrive only after the window has been activated, so it is waited for here;
        // after a save it must be there at once.
        QTRY_VERIFY(name->hasFocus());
        QWidget& window = rig.fx.screen.window();
        for (const char* typed : {"tea", "coffee"}) {
            QTest::keyClicks(name, typed);
            // Where a user clicks: the middle of the save button, whatever lies over it.
            const QPoint middle = page.saveButton()->mapTo(&window, page.saveButton()->rect().center());
            // childAt() returns the topmost widget at that point, so a message lying over the
            // button would be hit instead, and the next check would fail.
            QWidget* hit = window.childAt(middle);
            // The hit may also be a child widget inside the button, which counts as the button.
            QVERIFY(hit == page.saveButton() || page.saveButton()->isAncestorOf(hit));
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, middle));
            QVERIFY(name->hasFocus());
            // The cleared name is the sign that the click really saved.
            QCOMPARE(page.texts().name, QString());
            auto* bar = widgets::OverlayHost::of(&page)->findChild<widgets::SnackBar*>();
            QVERIFY(bar);
            // Waits until the message has reached its final place, so the next round clicks with
            // the message at rest and not halfway through its movement.
            QTRY_COMPARE(bar->geometry(), widgets::SnackBar::restingGeometry(*bar->parentWidget()));
        }
        QCOMPARE(rig.fx.store->all().size(), std::size_t(2));
    }

    // At every width the name field is as wide as the serial field under it,
    // and the save button, in a lane of its own under the form, lies over
    // none of its fields wherever the form is scrolled.
    void theFormKeepsItsFieldsWideAndClearOfTheSaveButton_data() {
        QTest::addColumn<int>("width");
        for (const int width : {450, 500, 700, 1200}) QTest::addRow("%d", width) << width;
    }
    void theFormKeepsItsFieldsWideAndClearOfTheSaveButton() {
        QFETCH(int, width);
        EditorRig rig;
        AddWareScreen& page = rig.open(nullptr, width, 800);
        const auto* name = page.findChild<widgets::WareSuggestionTextField*>()->field()->frame();
        const widgets::CustomTextField* serial = nullptr;
        // The serial field has no accessor here, so it is found by its label text; a changed label
        // makes the check after the loop fail.
        for (const auto* field : page.findChildren<widgets::CustomTextField*>())
            if (field->params().label == QStringLiteral("شماره سریال کالا")) serial = field;
        QVERIFY(serial);
        QCOMPARE(name->width(), serial->frame()->width());

        auto* form = qobject_cast<QScrollArea*>(page.findChild<widgets::CScaffold*>()->scrollRegion());
        QVERIFY(form);
        // Counters are taken as whole widgets and text fields by their frame, the visible box, so
        // a field's surroundings do not count as covered.
        QList<QWidget*> fields;
        for (auto* counter : page.findChildren<widgets::CounterTextfield*>()) fields.append(counter);
        for (auto* field : page.findChildren<widgets::CustomTextField*>()) fields.append(field->frame());
        // An empty result means that no field gets under the button; otherwise it holds a text
        // that becomes the failure message.
        const auto covered = fieldUnderButton(*form, *page.saveButton(), fields);
        QVERIFY2(!covered, qPrintable(covered.value_or(QString())));
    }

    void anEmptyNameSavesNothing() {
        EditorRig rig;
        AddWareScreen& page = rig.open();
        QVERIFY(!page.save());
        QCOMPARE(rig.fx.store->all().size(), std::size_t(0));
    }

    // Saving a change must write only what was edited in the form, on top of the ware as it is
    // stored at that moment, not as it was when the editor opened.
    void aChangeKeepsIdentityFractionsAndChangesMadeElsewhere() {
        EditorRig rig;
        model::Ware ware = *rig.fx.add("tea", "Drinks");
        ware.cost = 12.5;
        ware.sortIndex = 7;
        // Puts the altered copy back under the same id, so the editor opens on a ware with a
        // fraction and a sort index that the form does not fully show.
        rig.fx.wareBox().put("id-tea", std::make_shared<const model::Ware>(ware));
        AddWareScreen& page = rig.open(rig.fx.stored("tea"));
        QVERIFY(page.isChange());
        // The form shows 12 for a cost of 12.5. Parsing that text again on save would lose the
        // half, so an untouched field has to keep its stored value.
        QVERIFY(page.texts().cost.endsWith("12") || page.texts().cost.endsWith("۱۲"));
        // Changed elsewhere while the editor is open.
        model::Ware elsewhere = *rig.fx.stored("tea");
        elsewhere.color = "blue";
        rig.fx.wareBox().put("id-tea", std::make_shared<const model::Ware>(elsewhere));

        WareFormTexts texts = page.texts();
        // Only the sale price is edited. Cost must stay 12.5, and the colour written in the
        // meantime must stay blue.
        texts.sale = "30";
        page.setTexts(texts);
        QVERIFY(page.save());
        const auto saved = rig.fx.stored("tea");
        QCOMPARE(saved->cost, model::Number(12.5));
        QCOMPARE(saved->sale, model::Number(30));
        QCOMPARE(saved->sortIndex, 7);
        QCOMPARE(saved->date, ware.date);
        QCOMPARE(saved->color, std::optional<std::string>("blue"));
        QTRY_COMPARE(rig.navigator->currentPage()->routeName(), QString("/first"));
    }

    void duplicateHintsAndFinalPrice() {
        EditorRig rig;
        rig.fx.add("tea", "g");
        rig.fx.add("milk", "g");
        AddWareScreen& page = rig.open(rig.fx.stored("tea"));
        // The ware's own name is not a duplicate of itself; the hint comes on only for the name of
        // another ware.
        QVERIFY(!page.nameExists());
        page.pickSuggestion(rig.fx.stored("milk"));
        QVERIFY(page.nameExists());
        page.pickSuggestion(rig.fx.stored("tea"));
        QVERIFY(!page.nameExists());

        WareFormTexts texts = page.texts();
        // The grouping comma is accepted: 1,000 less 10 percent gives 900, shown in Persian
        // digits.
        texts.sale = "1,000";
        texts.discount = "10";
        texts.sale2.clear();
        page.setTexts(texts);
        QCOMPARE(page.finalPriceText(), QString("۹۰۰"));
        // Switches to the second sale price, which was cleared above, so the final price is zero.
        page.chooseSaleIndex(1);
        QCOMPARE(page.finalPriceText(), QString("۰"));
    }

    void textThatIsNoNumberStaysAndNothingIsWritten() {
        EditorRig rig;
        AddWareScreen& page = rig.open();
        WareFormTexts texts = named("tea");
        // Persian digits are a valid number, so this field must stay without an error while the
        // two below get one.
        texts.cost = "۱۲";
        texts.quantity = "abc";
        texts.discount = "1.2.3";
        page.setTexts(texts);
        QVERIFY(!page.save());
        QCOMPARE(rig.fx.store->all().size(), std::size_t(0));
        QCOMPARE(page.texts().quantity, QString("abc"));
        QCOMPARE(page.texts().name, QString("tea"));
        QVERIFY(page.fieldError(WareField::quantity).has_value());
        // Both bad fields are marked in the same attempt, so checking does not stop at the first
        // error.
        QVERIFY(page.fieldError(WareField::discount).has_value());
        QVERIFY(!page.fieldError(WareField::cost).has_value());
    }

    void picturesAreCopiedUnderTheWareIdAndOnlyTheFolderIsCleaned() {
        EditorRig rig;
        imaging_test::PictureFolder elsewhere;
        const QString picked = elsewhere.picture("picked.png", {40, 30});
        const QString dropped = elsewhere.picture("dropped.png", {40, 30});
        AddWareScreen& page = rig.open();
        page.setTexts(named("tea"));
        page.changeImages({.newMainImagePath = picked, .newImageList = QStringList{picked, dropped}});
        // The second call takes the dropped picture out again and names it as deleted, so the save
        // sees a file that it must not remove.
        page.changeImages({.newMainImagePath = picked, .newImageList = QStringList{picked}, .deletedImagePath = dropped});
        QVERIFY(page.save());
        const auto ware = rig.fx.store->all().front();
        const QString id = QString::fromStdString(*ware->wareID);
        // The copy is named after the ware's id and a number starting at 0, and it is a .jpg
        // although the source is a .png.
        const QString copy = QDir(rig.pictureFolder()).filePath(id + "-0.jpg");
        QCOMPARE(*ware->imagePath, copy.toStdString());
        QCOMPARE(*ware->images, std::vector<std::string>{copy.toStdString()});
        QVERIFY(QFile::exists(dropped));  // outside the picture folder: never deleted
        QVERIFY(QFile::exists(picked));
        // The next ware does not silently take the last one's pictures.
        QVERIFY(!page.mainImagePath() && !page.imageList() && page.deletedImages().isEmpty());

        // An edit that removes the copy deletes it; the next copy of the same
        // ware takes the first free number.
        QFile::copy(copy, QDir(rig.pictureFolder()).filePath(id + "-1.jpg"));
        // The folder now holds numbers 0 and 1 for this ware: the saved copy and the file just
        // placed beside it.
        AddWareScreen& edit = rig.open(ware);
        QCOMPARE(edit.imageList(), std::optional<QStringList>(QStringList{copy}));
        edit.changeImages({.newMainImagePath = picked, .newImageList = QStringList{picked}, .deletedImagePath = copy});
        QVERIFY(edit.save());
        QVERIFY(!QFile::exists(copy));
        // Number 0 is still taken by the old picture when the new one is copied, and 1 by the
        // extra file, so the new copy gets 2. The old picture is gone only once the save is done.
        QCOMPARE(*rig.fx.store->byId(*ware->wareID)->imagePath, QDir(rig.pictureFolder()).filePath(id + "-2.jpg").toStdString());
    }

    void aFailedWriteIsReportedAndLeavesNoCopyBehind() {
        EditorRig rig;
        imaging_test::PictureFolder elsewhere;
        const QString picked = elsewhere.picture("picked.png", {40, 30});
        AddWareScreen& page = rig.open();
        page.setTexts(named("tea"));
        page.changeImages({.newMainImagePath = picked, .newImageList = QStringList{picked}});
        // Closing the box makes the write fail while the picture itself can still be copied, so
        // the save has a copy to take back.
        rig.fx.wareBox().impl().close();
        QVERIFY(!page.save());
        QCOMPARE(rig.fx.errors.count(kSaveFailed), 1);
        QCOMPARE(page.texts().name, QString("tea"));
        // The copy made for the failed save must be gone, or the folder would gather pictures that
        // belong to no ware.
        QCOMPARE(rig.pictures(), QStringList());
    }

    void aPictureThatCannotBeCopiedStopsTheSave() {
        EditorRig rig;
        AddWareScreen& page = rig.open();
        page.setTexts(named("tea"));
        // The path does not exist, so copying fails. The ware must then not be written at all,
        // rather than be stored without its picture.
        page.changeImages({.newMainImagePath = QString("/nowhere/gone.png"), .newImageList = QStringList{"/nowhere/gone.png"}});
        QVERIFY(!page.save());
        QCOMPARE(rig.fx.store->all().size(), std::size_t(0));
        // Reported once, with the same message as a failed write.
        QCOMPARE(rig.fx.errors.count(kSaveFailed), 1);
    }
};

TARVO_QTEST(AddWareScreenTest)
#include "add_ware_screen_test.moc"
