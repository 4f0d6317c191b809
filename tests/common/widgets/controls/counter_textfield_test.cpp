/*
 * Drives the counter field with clicks, typed keys and focus changes, and checks its text, its
 * reports, its error and what it draws. Steps and typing are reported, while setText and the
 * settling after a press outside change the text quietly. The tests expect Persian digits unless
 * they switch the language, and the language is shared by the whole application, so a test that
 * changes it has to put it back before it ends. Tests that need focus use Window, which adds a
 * blank area and a second entry for presses and focus to go to.
 */
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "app/theme/theme.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/mini_button.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

// A point of (0, 0) counts as null and means the centre, so the top left corner itself cannot be
// asked for.
void tapAt(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// Types the text key by key, as a keyboard in any layout would.
void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // The key code is unknown and only the text is filled in, so the entry has to take the
        // character from the text. That is what lets Persian digits be typed with no matching
        // keyboard.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// A window with the field and a blank area beside it, the field's entry focused.
struct Window {
    // The layout makes the three widgets children of root, which deletes them with itself; the
    // plain pointers in this struct own nothing.
    explicit Window(CounterTextfield::Params params) : field(new CounterTextfield(std::move(params))) {
        auto* column = new QVBoxLayout(&root);
        column->addWidget(field);
        column->addWidget(blank);
        column->addWidget(other);
        blank->setFixedHeight(60);
        root.show();
        // hasFocus is true only in the active window, so focusEntry depends on this call.
        QApplication::setActiveWindow(&root);
    }
    void focusEntry() {
        field->entry()->setFocus(Qt::OtherFocusReason);
        // A failed QVERIFY returns from this helper only; the test that called it is marked as
        // failed but runs on.
        QVERIFY(field->entry()->hasFocus());
    }

    QWidget root;
    CounterTextfield* field;
    QWidget* blank = new QWidget;
    QLineEdit* other = new QLineEdit;
};

}  // namespace

class CounterTextfieldTest : public QObject {
    Q_OBJECT
private slots:
    void arrowsStepWithinTheBoundsAndReport() {
        QStringList reported;
        CounterTextfield field({.label = "تعداد", .onChanged = [&](const QString& t) { reported << t; }});
        field.setText("98");
        tapAt(field.upButton());
        tapAt(field.upButton());
        tapAt(field.upButton());
        // From 98 the presses give 99, 100 and 100: the third one cannot raise the value any more
        // but is reported all the same.
        QCOMPARE(reported, (QStringList{"۹۹", "۱۰۰", "۱۰۰"}));
        field.setText("2.5");
        // 2.5 less 1 is 1.5, which a field for whole numbers cuts to 1.
        tapAt(field.downButton());
        QCOMPARE(field.text(), QString("۱"));
    }

    void theFirstTapSelectsTheWholeText() {
        Window window({.label = "تعداد"});
        window.field->setText("1250");
        QLineEdit* entry = window.field->entry();
        tapAt(entry);
        QVERIFY(entry->hasFocus());
        QCOMPARE(entry->selectedText(), QString("۱۲۵۰"));
        // The entry already has the focus, so this tap drops the selection and only places the
        // cursor.
        tapAt(entry, QPoint(entry->width() / 2, entry->height() / 2));
        QCOMPARE(entry->selectedText(), QString());

        // The owner's rebuild makes the next tap select again.
        window.field->setParams(window.field->params());
        tapAt(entry);
        QCOMPARE(entry->selectedText(), QString("۱۲۵۰"));
    }

    // The settled column holds the page's own digits, so 150 typed in Latin digits ends as the
    // maximum, 100, in Persian ones. The last row is within the bounds and must come back
    // unchanged.
    void aTapOutsideBringsTheTextWithinTheBoundsQuietly_data() {
        QTest::addColumn<bool>("isDecimal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("settled");
        QTest::newRow("above the maximum") << false << "150" << "۱۰۰";
        QTest::newRow("whole entry cuts") << false << "50.7" << "۵۰";
        // Kept as typed and named, never read as the minimum.
        QTest::newRow("not a number") << true << "دو" << "دو";
        QTest::newRow("Persian digits") << false << "۱۲" << "۱۲";
    }
    void aTapOutsideBringsTheTextWithinTheBoundsQuietly() {
        QFETCH(bool, isDecimal);
        QFETCH(QString, typed);
        QFETCH(QString, settled);
        QStringList reported;
        Window window({.isDecimal = isDecimal, .onChanged = [&](const QString& t) { reported << t; }});
        window.focusEntry();
        type(window.field->entry(), typed);
        // Typed digits show in the page's own at once.
        QCOMPARE(window.field->text(), app::shownNumber(typed));
        QCOMPARE(reported.last(), app::shownNumber(typed));
        // Typing reports along the way, so the count so far is the base for the checks below.
        const qsizetype typedReports = reported.size();

        tapAt(window.field->upButton());  // inside the field: no settling first
        QCOMPARE(reported.size(), typedReports + 1);
        // The step above changed the text, so the typed one is put back. This is not reported, as
        // the unchanged count further down shows.
        window.field->setText(typed);

        tapAt(window.blank);
        QCOMPARE(window.field->text(), settled);
        QCOMPARE(reported.size(), typedReports + 1);
        // A plain QWidget takes no focus when pressed, so the entry keeps it. The text was
        // therefore settled by the press itself and not by a loss of focus.
        QVERIFY(window.field->entry()->hasFocus());
    }

    void aTextThatIsNoNumberIsNamedInPlaceOfTheLabel() {
        // A failing QCOMPARE returns from the test at once; the guard brings Persian back on that
        // path too.
        const auto restore = qScopeGuard([] { app::LanguageSwitch::apply(QStringLiteral("fa")); });
        Window window({.label = QStringLiteral("درصد %")});
        window.focusEntry();
        type(window.field->entry(), QStringLiteral("12abc34"));
        QCOMPARE(window.field->error(), std::optional<QString>(QStringLiteral("عدد معتبر وارد نشده است")));
        // The same QLabel shows the field's label or, while the text is no number, the error.
        QCOMPARE(window.field->findChild<QLabel*>()->text(), QStringLiteral("عدد معتبر وارد نشده است"));
        app::LanguageSwitch::apply(QStringLiteral("en"));  // while it is shown
        QCOMPARE(window.field->findChild<QLabel*>()->text(), QStringLiteral("Not a valid number"));
        // A text that is a number clears the error and brings the label back, even when it is set
        // by code and not typed.
        window.field->setText(QStringLiteral("12"));
        QCOMPARE(window.field->error(), std::nullopt);
        QCOMPARE(window.field->findChild<QLabel*>()->text(), QStringLiteral("درصد %"));
    }

    // The error is drawn red, not only set so: after a language switch, a
    // new style sheet for the whole application, the focus leaving and a
    // second wrong entry.
    void theErrorStaysRedWhateverFollows() {
        // The direction and the font are saved when the guard is made, before the test changes
        // anything. They are put back last, so nothing that the earlier restoring steps do to them
        // remains.
        const auto restore = qScopeGuard([direction = QApplication::layoutDirection(), font = QApplication::font()] {
            app::LanguageSwitch::apply(QStringLiteral("fa"));
            qApp->setStyleSheet(QString());
            QApplication::setPalette(QPalette());
            QApplication::setFont(font);
            QApplication::setLayoutDirection(direction);
        });
        Window window({.label = QStringLiteral("درصد %")});
        window.focusEntry();
        type(window.field->entry(), QStringLiteral("1a"));
        auto* label = window.field->findChild<QLabel*>();
        // Looks at the pixels the label really draws and not at its palette, since a style sheet
        // can override the palette. One pixel with red above 180 and green and blue below 120 is
        // enough, so thin glyphs with soft edges still count.
        const auto drawnRed = [&] {
            const QImage image = label->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (const QColor c = image.pixelColor(x, y); c.red() > 180 && c.green() < 120 && c.blue() < 120) return true;
            return false;
        };
        QVERIFY(drawnRed());
        app::LanguageSwitch::apply(QStringLiteral("en"));
        QVERIFY(drawnRed());
        app::Theme().apply(*qApp);
        QVERIFY(drawnRed());
        // Leaving by the Tab reason is the way out that does not settle the text, so the wrong
        // entry and its error stay.
        window.other->setFocus(Qt::TabFocusReason);
        QVERIFY(drawnRed());
        window.focusEntry();
        type(window.field->entry(), QStringLiteral("b"));
        QVERIFY(drawnRed());
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        QVERIFY(drawnRed());
    }

    void focusTakenByAPressElsewhereSettlesToo() {
        Window window({});
        window.focusEntry();
        // -4 lies below the minimum of 0, so settling has something to change.
        window.field->setText("-4");
        // The reason decides: focus lost to a mouse press settles the text to 0, though no press
        // is sent here.
        window.other->setFocus(Qt::MouseFocusReason);
        QCOMPARE(window.field->text(), QString("۰"));
        // Leaving by the keyboard keeps what was typed.
        window.focusEntry();
        window.field->setText("-4");
        window.other->setFocus(Qt::TabFocusReason);
        QCOMPARE(window.field->text(), QString("-۴"));
    }

    void typedPersianDigitsStepAsNumbers() {
        Window window({.maxValue = 1000000});
        window.focusEntry();
        type(window.field->entry(), "۱۲");
        // The up key steps like the up arrow button: the typed Persian 12 is read as a number and
        // becomes 13.
        QTest::keyClick(window.field->entry(), Qt::Key_Up);
        QCOMPARE(window.field->text(), QString("۱۳"));
    }

    // One rule for every number field: the digits of the page's language, and
    // no point on a whole value.
    void theDigitsFollowThePagesLanguage() {
        Window window({.isDecimal = true});
        // The point goes because the value is whole, even in a decimal field; 2.5 below keeps its
        // fraction and gets the Persian decimal separator.
        window.field->setText("32.0");
        QCOMPARE(window.field->text(), QString("۳۲"));
        window.field->setText("2.5");
        QCOMPARE(window.field->text(), QString("۲٫۵"));

        app::AppLocalizations::setLocale(QLocale(QLocale::English));
        window.focusEntry();
        window.field->setText("۲۵");
        window.other->setFocus(Qt::MouseFocusReason);
        // The locale is put back before the comparison, because a failing QCOMPARE returns at once
        // and would leave English set for the tests that follow. The field still holds the Latin
        // 25 it wrote while English was on.
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
        QCOMPARE(window.field->text(), QString("25"));
    }

    void aDisabledFieldDoesNotStep() {
        int reports = 0;
        CounterTextfield field({.enabled = false, .onChanged = [&](const QString&) { ++reports; }});
        // Setting the text from code works on a disabled field; only stepping is held back.
        field.setText("5");
        field.show();
        tapAt(field.upButton());
        // Called directly, since a click on a disabled button would not get this far; the step
        // itself has to refuse as well.
        field.stepDown();
        QCOMPARE(field.text(), QString("۵"));
        QCOMPARE(reports, 0);
        QVERIFY(!field.entry()->isEnabled());
    }
};

TARVO_QTEST(CounterTextfieldTest)
#include "counter_textfield_test.moc"
