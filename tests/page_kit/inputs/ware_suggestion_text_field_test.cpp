/*
 * Types, clicks and presses keys in the ware name field over a small store and checks which wares
 * the panel offers and what a choice does. A put reaches the index through a change event in a
 * later turn, so the event loop has to run between storing a ware and typing for it. Typed text
 * goes to the controller and the change callback, while a choice goes to the controller and the
 * selection callback. ShownWareField collects both kinds of call for the tests to compare.
 */
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/floating_panel.h"
#include "page_kit/inputs/suggestion_list.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "input_test_support.h"
#include "support/qt_test_main.h"
#include "ware_store.h"

using namespace widgets;

namespace {

// Reads wareName unchecked, so each ware passed in must have a name, as those from WareStore do.
std::vector<std::string> names(const WareList& wares) {
    std::vector<std::string> out;
    for (const auto& ware : wares) out.push_back(*ware->wareName);
    return out;
}

// The field on a page-like window over a store of four wares.
struct ShownWareField {
    explicit ShownWareField(int maxLength = 70) {
        // Stored out of key order on purpose: with "2" before "1", a list in storage order would
        // fail the key order test.
        store.put("2", "Red pen");
        store.put("1", "Blue Pen");
        store.put("3", "کتاب\u200Cخانه");
        store.put("4", "Eraser");
        QCoreApplication::processEvents();  // the index hears of the wares in a later turn
        field = new WareSuggestionTextField(index, {.controller = &text,
                                                    .onSelected = [this](auto ware) { selected.push_back(ware); },
                                                    .maxLength = maxLength,
                                                    .onChanged = [this](const QString& t) { changed << t; }});
        auto* column = new QVBoxLayout(&window);
        // The layout makes the window the field's parent, so the window deletes it.
        column->addWidget(field, 0, Qt::AlignTop);
        other = new QLineEdit(&window);
        column->addWidget(other);
        window.resize(420, 360);
        showActive(window);
        line()->setFocus();
    }
    QLineEdit* line() const { return field->field()->lineEditor(); }

    WareStore store;
    // The index reads the store's box, so it is declared after the store. The window comes later
    // still, so the field is destroyed before the index and the controller it uses.
    services::WareIndex index{store.box()};
    TextController text;
    QWidget window;
    WareSuggestionTextField* field;
    QLineEdit* other;
    WareList selected;
    QStringList changed;
};

}  // namespace

class WareSuggestionTextFieldTest : public QObject {
    Q_OBJECT
private slots:
    void typingOffersTheMatchingWaresInKeyOrder() {
        ShownWareField shown;
        QCOMPARE(shown.field->field()->shownLabel(), std::optional<QString>("نام کالا"));
        QVERIFY(!shown.field->isPanelOpen());
        typeText(shown.line(), "pen");
        QVERIFY(shown.field->isPanelOpen());
        // Letter case is ignored, so "pen" finds "Blue Pen" under key 1 and then "Red pen" under
        // key 2.
        QCOMPARE(names(shown.field->suggestions()), (std::vector<std::string>{"Blue Pen", "Red pen"}));
        QCOMPARE(shown.changed, (QStringList{"p", "pe", "pen"}));
        QCOMPARE(shown.text.text(), QString("pen"));

        // The field takes its row's width; the panel hangs under it, as wide.
        const QRect card = shown.field->panel()->cardGeometry();
        QWidget* box = shown.field->field()->frame();
        // Mapped to screen coordinates, the ones the panel's card is compared in.
        const QRect field(box->mapToGlobal(QPoint(0, 0)), box->size());
        QCOMPARE(box->width(), shown.other->width());
        QCOMPARE(card.width(), field.width());
        // Equal widths and equal right edges together mean that the left edges meet too.
        QCOMPARE(card.right(), field.right());
        QVERIFY(card.top() > field.bottom());
        QVERIFY(card.height() <= 200);

        QTest::keyClick(shown.line(), Qt::Key_Backspace);
        QTest::keyClick(shown.line(), Qt::Key_Backspace);
        QTest::keyClick(shown.line(), Qt::Key_Backspace);
        QVERIFY(!shown.field->isPanelOpen());  // empty text: nothing to offer
    }

    void aChoiceFillsTheFieldClosesThePanelAndReturnsTheKeyboard() {
        ShownWareField shown;
        typeText(shown.line(), "pen");
        SuggestionList* list = shown.field->list();
        // Row 1 is the second suggestion, "Red pen". The rectangle is in the viewport's
        // coordinates, so the click goes to the viewport and not to the list itself.
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(shown.selected.size(), std::size_t(1));
        QCOMPARE(*shown.selected[0]->wareName, std::string("Red pen"));
        QCOMPARE(*shown.selected[0]->wareID, std::string("2"));
        QCOMPARE(shown.text.text(), QString("Red pen"));
        QCOMPARE(shown.line()->text(), QString("Red pen"));
        QVERIFY(!shown.field->isPanelOpen());
        QVERIFY(shown.line()->hasFocus());
        QCOMPARE(shown.changed.last(), QString("pen"));  // a choice is no edit
    }

    void theArrowsAndEnterChooseToo() {
        ShownWareField shown;
        typeText(shown.line(), "e");
        // "Blue Pen", "Red pen" and "Eraser" hold an e in either case; the Persian name does not.
        QCOMPARE(shown.field->suggestions().size(), std::size_t(3));
        QTest::keyClick(shown.line(), Qt::Key_Down);
        // No row is chosen when the panel opens: the first Down reaches "Blue Pen", the second
        // "Red pen".
        QTest::keyClick(shown.line(), Qt::Key_Down);
        QTest::keyClick(shown.line(), Qt::Key_Return);
        QCOMPARE(shown.text.text(), QString("Red pen"));
        QTest::keyClick(shown.line(), Qt::Key_Backspace);
        // "Red pe" still matches a ware, so an edit after a choice opens the panel again.
        QVERIFY(shown.field->isPanelOpen());
        QTest::keyClick(shown.line(), Qt::Key_Escape);
        QVERIFY(!shown.field->isPanelOpen());
    }

    // Text from a Persian keyboard finds the ware whichever way its
    // half-space was typed: as a half-space, a space or not at all.
    void aHalfSpaceMatchesLikeASpace() {
        ShownWareField shown;
        for (const char16_t* typed : {u"کتاب\u200Cخ", u"کتاب خ", u"کتابخ"}) {
            // Without clearing, the next spelling would be added to the last one and match
            // nothing.
            shown.line()->clear();
            typeText(shown.line(), QString::fromUtf16(typed));
            QCOMPARE(shown.field->suggestions().size(), std::size_t(1));
        }
    }

    void waresStoredMeanwhileAreOffered() {
        ShownWareField shown;
        typeText(shown.line(), "pen");
        // Key 4 held "Eraser", so this replaces it and the store still has four wares.
        shown.store.put("4", "Pencil");  // renamed: the box's change event tells
        QCoreApplication::processEvents();  // the store delivers its change events in a later turn
        typeText(shown.line(), "c");
        // The text is now "penc", which rules out both pens.
        QCOMPARE(names(shown.field->suggestions()), (std::vector<std::string>{"Pencil"}));
        shown.store.put("0", "Green pencil");  // one more ware
        QCoreApplication::processEvents();
        typeText(shown.line(), "i");
        // Key 0 sorts before key 4, so the ware stored last is offered first.
        QCOMPARE(names(shown.field->suggestions()), (std::vector<std::string>{"Green pencil", "Pencil"}));
    }

    void aPressElsewhereClosesThePanel() {
        ShownWareField shown;
        typeText(shown.line(), "pen");
        QTest::mouseClick(shown.other, Qt::LeftButton);
        QVERIFY(!shown.field->isPanelOpen());
        QVERIFY(shown.selected.empty());
    }

    void theFieldRefusesTextBeyondItsLength() {
        ShownWareField billLine;
        QCOMPARE(billLine.line()->maxLength(), 70);
        ShownWareField editor(50);
        typeText(editor.line(), QString(60, u'x'));
        // Of the 60 typed letters the last ten are refused, and the controller holds the same 50
        // as the line.
        QCOMPARE(editor.text.text().size(), 50);
    }
};

TARVO_QTEST(WareSuggestionTextFieldTest)
#include "ware_suggestion_text_field_test.moc"
