/*
 * Exercises the dialogs for tags, the warning limit, a new group and a renamed group over real
 * stored wares. Input arrives as key events or through the panels' own methods, and the outcome is
 * read from the value a card closes with, the shared group list and the box. Cards close through
 * queued events, so a result is read after fx.closed has turned true. The result is a std::any, so
 * each cast has to name the exact type the dialog hands over.
 */
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/counter_textfield.h"
#include "page_kit/inputs/custom_text_field.h"
#include "screens/ware_screen/panels/change_group_panel.h"
#include "screens/ware_screen/panels/create_group_panel.h"
#include "screens/ware_screen/panels/tags_panel.h"
#include "screens/ware_screen/panels/warning_limitation_panel.h"
#include "screens/ware_screen/widgets/tag_chip.h"
#include "screens/ware_screen/widgets/tags_bar.h"
#include "support/qt_test_main.h"
#include "ware_fixture.h"

using namespace ware;

namespace {

// Lists the chips in child order, and the tests rely on that order. Visibility is asked relative
// to the area, so a chip hidden inside it is left out whether or not the area itself is on screen.
QStringList chipTexts(QWidget* area) {
    QStringList texts;
    for (auto* chip : area->findChildren<TagChip*>())
        if (chip->isVisibleTo(area)) texts.append(chip->tag());
    return texts;
}

// Key by key, as a keyboard of any language types.
void typeInto(QWidget* editor, const QString& text) {
    // The key code stays unknown and the text carries the character, so letters and digits outside
    // ASCII go in the same way as Latin ones.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces the field's text; typeInto alone would add to what is there.
void type(widgets::CustomTextField* field, const QString& text) {
    field->lineEditor()->clear();
    typeInto(field->lineEditor(), text);
}

}  // namespace

class WareDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void tagsPanelAddsTrimmedUniqueTagsAndSavesACopy() {
        WareFixture fx;
        const QStringList callers{"old"};
        auto* panel = new TagsPanel(callers, {"a", "old", "b"});
        fx.open(panel);
        // "old" is a tag already, so it is not offered again.
        QCOMPARE(panel->shownSuggestions(), QStringList({"a", "b"}));

        type(panel->newTagField(), "  red  ");
        QTest::mouseClick(panel->findChild<QToolButton*>("addTagButton"), Qt::LeftButton);
        QCOMPARE(panel->workingTags(), QStringList({"old", "red"}));
        QCOMPARE(panel->newTagField()->text(), QString());
        // All three leave the tags as they were: "red" is present, and blanks trim down to
        // nothing.
        for (const QString typed : {"red", "   ", ""}) {  // a repeat, blanks alone, nothing
            type(panel->newTagField(), typed);
            QTest::keyClick(panel->newTagField()->lineEditor(), Qt::Key_Return);
        }
        // Tags are compared with case, so "Red" joins beside "red".
        type(panel->newTagField(), "Red");
        QTest::keyClick(panel->newTagField()->lineEditor(), Qt::Key_Return);
        QCOMPARE(panel->workingTags(), QStringList({"old", "red", "Red"}));

        // A suggestion joins untrimmed and leaves the suggestions; removing
        // a tag brings it back among them.
        auto chips = panel->suggestionsArea()->findChildren<TagChip*>();
        QTest::mouseClick(chips.first(), Qt::LeftButton);
        QCOMPARE(panel->shownSuggestions(), QStringList({"b"}));
        panel->removeTag("old");
        QApplication::processEvents();
        // "old" returns to its place before "b" in the order the suggestions were given, not to
        // the end.
        QCOMPARE(chipTexts(panel->suggestionsArea()), QStringList({"old", "b"}));
        QCOMPARE(chipTexts(panel->tagsArea()), QStringList({"red", "Red", "a"}));
        // The panel edits its own list; the caller sees a change only through the result.
        QCOMPARE(callers, QStringList({"old"}));

        QTest::mouseClick(panel->findChild<widgets::ActionButton*>("saveTags"), Qt::LeftButton);
        QTRY_VERIFY(fx.closed);
        QCOMPARE(std::any_cast<QStringList>(fx.result), QStringList({"red", "Red", "a"}));
    }

    void tagsBarHandsOnASavedListAndIgnoresACancel() {
        WareFixture fx;
        fx.add("x", "g", {"a", "b"});
        fx.add("y", "g", {"b", "c"});
        QStringList handed;
        int calls = 0;
        // The suggestions are gathered when asked for, from a fresh index, so they include every
        // ware stored by then. The stored lists {a, b} and {b, c} merge to a, b, c with the repeat
        // dropped.
        TagsBar bar({.onChanged = [&](const QStringList& tags) { handed = tags, ++calls; },
                     .suggestions = [&] {
                         fx.groups.loadTags(fx.freshIndex());
                         return fx.groups.tags();
                     }},
                    &fx.window());
        QCOMPARE(bar.button()->params().label, QString("افزودن تگ"));
        QCOMPARE(bar.findChildren<TagChip*>().size(), 0);

        TagsPanel* panel = bar.openTagsPanel();
        QCOMPARE(panel->shownSuggestions(), QStringList({"a", "b", "c"}));  // stored order of first sight
        panel->addTag("z");
        panel->dismiss();
        QApplication::processEvents();
        // Dismissing must not reach onChanged, even though a tag was added.
        QCOMPARE(calls, 0);

        panel = bar.openTagsPanel();
        QVERIFY(panel->workingTags().isEmpty());  // the cancelled edit left nothing
        panel->addTag("b");
        panel->save();
        QTRY_COMPARE(calls, 1);
        // Holds just what the second edit added; the "z" of the dismissed one is gone.
        QCOMPARE(handed, QStringList({"b"}));
        bar.setTags(handed);
        // The label switches from adding tags to managing them once the bar has at least one.
        QCOMPARE(bar.button()->params().label, QString("مدیریت تگ\u200Cها"));
        QCOMPARE(bar.findChildren<TagChip*>().size(), 1);
    }

    // Qt Test pairs this with the test by the _data suffix and runs the body once for each row. A
    // false "handed" means the card closes without a value, and "limit" is then not looked at.
    void warningLimitIsClampedAndNothingForAnEmptyField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("handed");
        QTest::addColumn<double>("limit");
        QTest::newRow("empty") << "" << false << 0.0;
        // The limit is held between 0 and 1000000, so 2000000 comes back as 1000000 and, in the
        // next row, -5 as 0.
        QTest::newRow("above") << "2000000" << true << 1000000.0;
        QTest::newRow("below") << "-5" << true << 0.0;
        // Persian digits with the Persian decimal sign are read as 12.5.
        QTest::newRow("persian fraction") << "۱۲٫۵" << true << 12.5;
        QTest::newRow("plain") << "7" << true << 7.0;
    }
    void warningLimitIsClampedAndNothingForAnEmptyField() {
        QFETCH(QString, typed);
        QFETCH(bool, handed);
        QFETCH(double, limit);
        WareFixture fx;
        auto* panel = new WarningLimitationPanel(std::nullopt);
        fx.open(panel);
        QCOMPARE(panel->field()->text(), QString());
        typeInto(panel->field()->entry(), typed);
        QTest::mouseClick(panel->findChild<widgets::ActionButton*>("saveLimit"), Qt::LeftButton);
        QTRY_VERIFY(fx.closed);
        // The card closes in every row, so an empty field is told apart by the missing value and
        // not by the card staying open.
        QCOMPARE(fx.result.has_value(), handed);
        // The guard is needed because a cast from an empty std::any throws.
        if (handed) QCOMPARE(std::any_cast<double>(fx.result), limit);
    }

    void warningLimitKeepsTextThatIsNoNumber() {
        WareFixture fx;
        auto* panel = new WarningLimitationPanel(5.0);
        fx.open(panel);
        // A whole limit is shown without decimals, in Persian digits.
        QCOMPARE(panel->field()->text(), QString("۵"));
        panel->field()->entry()->clear();
        typeInto(panel->field()->entry(), "abc");
        panel->save();
        fx.settle();
        // Unreadable text is neither turned into 0 nor dropped: the card stays open with an error
        // and the text as typed.
        QVERIFY(!fx.closed);
        QVERIFY(panel->errorLabel()->isVisible());
        QCOMPARE(panel->field()->text(), QString("abc"));
    }

    void createGroupRefusesARepeatAndSelectsANewGroup() {
        WareFixture fx;
        fx.add("x", "Drinks");
        fx.groups.loadCategories(fx.freshIndex());
        auto* panel = new CreateGroupPanel(fx.groups);
        fx.open(panel);
        // Gives back the error left after submitting; no value means the name was accepted.
        const auto submitted = [&](const QString& name) {
            type(panel->nameField(), name);
            panel->submit();
            return panel->nameField()->errorText();
        };
        QCOMPARE(submitted(""), std::optional<QString>(" ضروری !"));
        QCOMPARE(submitted("Drinks"), std::optional<QString>("تکراری دسته\u200Cبندی"));
        // Refused names must leave the shared list alone.
        QCOMPARE(fx.groups.categories(), QStringList({"Drinks"}));
        QVERIFY(!fx.closed);
        // One blank more is another name; Enter confirms as the button does.
        type(panel->nameField(), "Drinks ");
        QTest::keyClick(panel->nameField()->lineEditor(), Qt::Key_Return);
        QCOMPARE(panel->nameField()->errorText(), std::nullopt);
        QTRY_VERIFY(fx.closed);
        // The new group goes in front of the loaded ones and becomes the selected one.
        QCOMPARE(fx.groups.categories(), QStringList({"Drinks ", "Drinks"}));
        QCOMPARE(fx.groups.selectedGroup(), QString("Drinks "));
        fx.groups.loadCategories(fx.freshIndex());  // no ware was saved into it
        QCOMPARE(fx.groups.categories(), QStringList({"Drinks"}));
    }

    void groupRenameMergesRereadsAndLeavesOtherFields() {
        WareFixture fx;
        const auto a = fx.add("a", "Old");
        fx.add("b", "Other");
        const auto c = fx.add("c", "Old");
        fx.groups.loadCategories(fx.freshIndex());
        // A change made elsewhere after the list was taken survives the rename.
        model::Ware changed = *fx.stored("c");
        changed.quantity = 99;
        // The panel below still receives the earlier c with quantity 3; writing that object back
        // would lose the 99.
        fx.wareBox().put("id-c", std::make_shared<const model::Ware>(changed));

        auto* panel = new GroupManagePanel("Old", {a, c}, *fx.store, fx.groups, nullptr);
        fx.open(panel);
        QCOMPARE(panel->currentNameLabel()->text(), QString("نام فعلی: Old"));
        QCOMPARE(panel->nameField()->text(), QString("Old"));
        type(panel->nameField(), "");
        panel->apply();
        QCOMPARE(panel->nameField()->errorText(), std::optional<QString>(" ضروری !"));
        type(panel->nameField(), "Other");
        panel->apply();
        QTRY_VERIFY(fx.closed);
        // A rename that went through closes with false here, so the value must not be taken as a
        // sign of failure.
        QCOMPARE(std::any_cast<bool>(fx.result), false);
        QCOMPARE(*fx.stored("a")->category, std::string("Other"));
        QCOMPARE(*fx.stored("c")->category, std::string("Other"));
        QCOMPARE(fx.stored("c")->quantity, model::Number(99));
        // Nothing in the test reloads the groups after the rename, so the shared list was brought
        // up to date by then: "Old" is gone and "Other" appears once.
        QCOMPARE(fx.groups.categories(), QStringList({"Other"}));
    }

    void groupRenameOfASelectionAndOfNothing() {
        WareFixture fx;
        const auto a = fx.add("a", "x");
        const auto b = fx.add("b", "y");
        auto* panel = new GroupManagePanel("selected", {b, a}, *fx.store, fx.groups, nullptr);
        fx.open(panel);
        QCOMPARE(panel->currentNameLabel()->text(), QString("نام فعلی: selected"));
        // The name comes from the first ware of the list, b, and not from the label "selected".
        QCOMPARE(panel->nameField()->text(), QString("y"));
        panel->dismiss();
        fx.settle();

        auto* empty = new GroupManagePanel("z", {}, *fx.store, fx.groups, nullptr);
        fx.open(empty);
        QCOMPARE(empty->nameField()->text(), QString());
        type(empty->nameField(), "new");
        // With no wares there is nothing to rename, so the dialog stays open even though the new
        // name is valid.
        empty->apply();
        fx.settle();
        QVERIFY(!fx.closed);
        QCOMPARE(*fx.stored("a")->category, std::string("x"));
    }

    void aFailedRenameIsReportedAndKeepsTheDialog() {
        WareFixture fx;
        const auto a = fx.add("a", "x");
        auto* panel = new GroupManagePanel("x", {a}, *fx.store, fx.groups, nullptr);
        fx.open(panel);
        type(panel->nameField(), "y");
        // Closed after the dialog is up, so that the write is what fails.
        fx.wareBox().impl().close();
        panel->apply();
        fx.settle();
        QVERIFY(!fx.closed);
        QCOMPARE(fx.errors.count("خطا در تغییر نام دسته\u200Cبندی"), 1);
        QCOMPARE(panel->nameField()->text(), QString("y"));
    }

    void englishTextsNameTheGroupDialogs() {
        // Comes before the panels are built, since their titles are read without opening them.
        app::AppLocalizations::setLocale(QLocale(QLocale::English));
        WareFixture fx;
        const auto a = fx.add("a", "x");
        auto* rename = new GroupManagePanel("x", {a}, *fx.store, fx.groups, nullptr);
        QCOMPARE(rename->title(), QString("Edit Category"));
        QCOMPARE(rename->currentNameLabel()->text(), QString("Current Name: x"));
        // A panel that was never opened has no closing step to go through, so the test deletes it
        // itself.
        delete rename;
        // Makes "x" a known group; without this the name below would not count as a repeat.
        fx.groups.loadCategories(fx.freshIndex());
        auto* create = new CreateGroupPanel(fx.groups);
        QCOMPARE(create->title(), QString("Add Category"));
        type(create->nameField(), "x");
        create->submit();
        QCOMPARE(create->nameField()->errorText(), std::optional<QString>("Repeated Category"));
        delete create;
        // Restores the process-wide locale, as other tests compare Persian texts.
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    }
};

TARVO_QTEST(WareDialogsTest)
#include "ware_dialogs_test.moc"
