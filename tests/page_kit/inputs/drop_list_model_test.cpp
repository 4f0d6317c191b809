/*
 * Drives a DropListModel inside a real, shown window and checks what its button displays, what its
 * menu offers and what it reports back. Each test builds a ShownList, which routes the list's
 * change callback into a string list, so a test can tell a reported choice from a mere change on
 * screen. The menu is opened by a click on the button or by openMenu(), the entries are read after
 * that, and presses go through simulated mouse clicks. The interface language is shared by the
 * whole process, so the test that switches it sets Persian again at its end.
 */
#include <QVBoxLayout>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/provider/value_provider.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/check_button.h"
#include "page_kit/inputs/drop_button.h"
#include "page_kit/inputs/drop_entry.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/floating_panel.h"
#include "common/widgets/material_icon.h"
#include "input_test_support.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

// A drop list on a window of its own, with what it reported.
struct ShownList {
    explicit ShownList(DropListModel::Params params) {
        // Set before params is moved into the list, and it replaces a callback the test may have
        // passed. The lambda holds this, so the struct has to stay where it was built.
        params.onChanged = [this](const QString& value) { chosen << value; };
        list = new DropListModel(std::move(params));
        auto* column = new QVBoxLayout(&window);
        column->addWidget(list, 0, Qt::AlignTop);
        // The stretch takes the height left over, which keeps the button at the top with free
        // window below it for the menu and for presses elsewhere.
        column->addStretch();
        window.resize(400, 300);
        showActive(window);
    }
    // Opens the menu without a click and reads the entries only afterwards.
    QList<DropEntry*> open() {
        list->openMenu();
        return list->entries();
    }
    QStringList labels() {
        QStringList out;
        for (DropEntry* entry : list->entries()) out << entry->label();
        return out;
    }
    // A null point stands for the widget's centre. QPoint(0, 0) is null too, so the top left
    // corner cannot be asked for this way.
    void press(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    // Owns the list: adding it to the window's layout makes the window its parent, so the plain
    // pointer below needs no delete.
    QWidget window;
    DropListModel* list;
    QStringList chosen;
};

}  // namespace

class DropListModelTest : public QObject {
    Q_OBJECT
private slots:
    void aValueOutsideTheItemsShowsTheFirstAndTellsNobody() {
        ShownList shown({.items = {"a", "b"}, .value = "c"});
        QCOMPARE(shown.list->button()->shownLabel(), std::optional<QString>("a"));
        // Falling back to the first item is a matter of display only; the callback runs on a
        // choice by the user.
        QVERIFY(shown.chosen.isEmpty());
        const auto entries = shown.open();
        QCOMPARE(entries.size(), 2);
        shown.press(entries[1]);
        QCOMPARE(shown.chosen, QStringList{"b"});
        QVERIFY(!shown.list->isMenuOpen());
        // The owner builds the list anew with its choice; the list never does.
        QCOMPARE(shown.list->button()->shownLabel(), std::optional<QString>("a"));
    }

    void labelsAreShownAndTheValueAtTheirPlaceIsReported() {
        ShownList shown({.items = {"name", "price", "custom"}, .labels = QStringList{"نام", "قیمت"}, .value = "price"});
        QCOMPARE(shown.list->button()->shownLabel(), std::optional<QString>("قیمت"));
        shown.open();
        // A label list shorter than the items leaves the last value to show itself.
        QCOMPARE(shown.labels(), (QStringList{"نام", "قیمت", "custom"}));
        // The entry reads "نام", but what is reported is the item at the same index, "name".
        shown.press(shown.list->entries()[0]);
        QCOMPARE(shown.chosen, QStringList{"name"});
    }

    void theMenuOpensUnderTheButtonAsWideAsAsked() {
        // The two sizes go to different parts: 240 is the width of the menu card, 40 the height of
        // the button.
        ShownList shown({.items = {"a", "b", "c"}, .value = "a", .width = 240, .height = 40});
        shown.press(shown.list->button());
        QVERIFY(shown.list->isMenuOpen());
        QVERIFY(shown.list->button()->isOpen());
        const QRect card = shown.list->menu()->cardGeometry();
        // Mapped to global coordinates because the card's geometry is compared in them.
        const QRect button(shown.list->button()->mapToGlobal(QPoint(0, 0)), shown.list->button()->size());
        QCOMPARE(card.width(), 240);
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so a card
        // starting directly under the button already passes.
        QVERIFY(card.top() > button.bottom());
        QCOMPARE(shown.list->button()->height(), 40);
        // Entries keep their own height of 48, whatever height the button was given.
        for (DropEntry* entry : shown.list->entries()) QCOMPARE(entry->height(), 48);
        // The button closes it again, a press elsewhere too.
        shown.press(shown.list->button());
        QVERIFY(!shown.list->isMenuOpen());
        shown.press(shown.list->button());
        QVERIFY(shown.list->isMenuOpen());
        // Three entries of 48 under a button of 40 end near 184 plus margins, so y = 290 lies
        // below the card.
        shown.press(&shown.window, QPoint(390, 290));
        QVERIFY(!shown.list->isMenuOpen());
        // Neither way of closing counts as a choice.
        QVERIFY(shown.chosen.isEmpty());
    }

    void iconOnlyMarksTheChosenEntryAndShowsOnlyTheIcon() {
        ShownList shown({.items = {"name", "price", "quantity"},
                         .value = "price",
                         .icon = materialIcon("sort", Qt::darkCyan)});
        QVERIFY(shown.list->button()->isIconOnly());
        QCOMPARE(shown.list->button()->width(), shown.list->button()->height());
        const auto entries = shown.open();
        // With no width in the params the card comes out 200 wide, although the button is only a
        // small square.
        QCOMPARE(shown.list->menu()->cardGeometry().width(), 200);
        QVERIFY(!entries[0]->isHighlighted());
        QVERIFY(entries[1]->isHighlighted());
        QCOMPARE(entries[1]->labelColor(), QColor(Qt::white));
        QVERIFY(!entries[2]->isHighlighted());

        // The same value without an icon: the button itself shows the label, and no entry is
        // highlighted.
        ShownList plain({.items = {"name", "price"}, .value = "price"});
        for (DropEntry* entry : plain.open()) QVERIFY(!entry->isHighlighted());
    }

    void theInvertCheckWritesTheSharedFlagAndFollowsIt() {
        // Declared before the list that keeps its address, so it is destroyed after it.
        app::ValueProvider values;
        ShownList shown({.items = {"name"}, .value = "name", .showInvert = true, .values = &values});
        auto entries = shown.open();
        // One item gives two entries: the invert entry comes first, and "name" follows it.
        QCOMPARE(entries.size(), 2);
        CheckButton* check = shown.list->invertCheck();
        QVERIFY(check);
        QCOMPARE(check->text(), app::AppLocalizations::current().invert());
        QVERIFY(!check->value());
        shown.press(check);
        QVERIFY(values.invertSort());
        QVERIFY(check->value());

        // Beside the check the entry only closes the menu.
        shown.press(entries[0], QPoint(entries[0]->width() / 2 + (entries[0]->layoutDirection() == Qt::RightToLeft ? -60 : 60),
                                       entries[0]->height() / 2));
        // The press landed 60 pixels from the entry's centre, to the right or, in a right-to-left
        // layout, to the left, so that it misses the check in both directions.
        QVERIFY(!shown.list->isMenuOpen());
        QVERIFY(shown.chosen.isEmpty());
        QVERIFY(values.invertSort());

        // The check is asked for again after reopening instead of reusing the pointer from the
        // first opening.
        shown.open();
        QVERIFY(shown.list->invertCheck()->value());
        values.setInvertSort(false);  // changed elsewhere
        QVERIFY(!shown.list->invertCheck()->value());
    }

    void onlyTheCustomEntryCarriesTheActionAndItRunsTheOwnersAction() {
        int pressed = 0;
        ShownList shown({.items = {"name", "custom"},
                         .value = "name",
                         .customAction = ActionButton::Params{.onPressed = [&] { ++pressed; }, .label = "ویرایش"},
                         .customValue = QString("custom")});
        const auto entries = shown.open();
        QVERIFY(!entries[0]->trailing());
        // The cast gives null when the trailing widget is missing or of another type, so the next
        // line covers both.
        auto* action = qobject_cast<ActionButton*>(entries[1]->trailing());
        QVERIFY(action);
        shown.press(action);
        QCOMPARE(pressed, 1);
        // Pressing the action closes the menu but does not select "custom" as well.
        QVERIFY(shown.chosen.isEmpty());
        QVERIFY(!shown.list->isMenuOpen());
    }

    // A short window holds the whole menu, however long: it takes the larger
    // side and scrolls. The card is drawn inside the window, not as a
    // translucent window of its own, so no compositor is needed for its corners.
    void theMenuStaysInsideTheWindow_data() {
        // QtTest runs the test below once per row; the column names must match the names given to
        // QFETCH.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("count");
        // At 48 pixels an entry, 12 entries need 576 pixels where the window has 110; the 729 of
        // the next row need 34,992 where it has 600.
        QTest::newRow("short window") << QSize(400, 110) << 12;
        QTest::newRow("729 groups at 450") << QSize(450, 600) << 729;
    }
    void theMenuStaysInsideTheWindow() {
        QFETCH(QSize, window);
        QFETCH(int, count);
        QStringList items;
        for (int i = 0; i < count; ++i) items << QString::number(i);
        ShownList shown({.items = items, .value = "3"});
        shown.window.resize(window);
        // The window was already shown at 400 by 300, so the resize has to be worked off before
        // the menu measures the room it has.
        QApplication::processEvents();
        shown.open();
        const QRect inside(shown.window.mapToGlobal(QPoint(0, 0)), shown.window.size());
        const QRect card = shown.list->menu()->cardGeometry();
        QVERIFY2(inside.contains(card), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(card.x()).arg(card.y())
                                                        .arg(card.width()).arg(card.height())));
        QVERIFY(!shown.list->menu()->isWindow());
        QCOMPARE(shown.list->menu()->window(), &shown.window);
        QVERIFY(!shown.list->menu()->testAttribute(Qt::WA_TranslucentBackground));
    }

    void noItemsShowTheHintInTheRunsLanguage() {
        ShownList shown({.items = {}, .value = "x"});
        QCOMPARE(shown.list->button()->shownLabel(), std::nullopt);
        QCOMPARE(DropButton::hint(), QString("هیچ آیتمی"));
        shown.press(shown.list->button());
        QVERIFY(!shown.list->isMenuOpen());  // nothing to offer
        // The hint is looked up at each call, so a new locale shows without building the list
        // again.
        app::AppLocalizations::setLocale(QLocale(QLocale::English));
        QCOMPARE(DropButton::hint(), QString("No Item"));
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    }

    void aTitleStandsBeforeTheButton() {
        ShownList shown({.items = {"a"}, .value = "a", .title = QString("ترتیب براساس")});
        QVERIFY(shown.list->titleLabel());
        // The new params replace the old ones as a whole: a title left out is removed, not kept.
        shown.list->setParams({.items = {"a"}, .value = "a"});
        QVERIFY(!shown.list->titleLabel());
    }
};

TARVO_QTEST(DropListModelTest)
#include "drop_list_model_test.moc"
