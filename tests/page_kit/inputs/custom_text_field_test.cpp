/*
 * Types, pastes and clicks into the text field and checks the three places its state shows: the
 * editor's text, the text in the shared TextController, and the frame with its border, label and
 * messages. Price fields regroup their digits on each edit, number fields show the page's digits
 * but keep ASCII, and both report what they cannot take. Validation runs on one field or on a
 * whole form, and after a first check it follows the edits. Most tests use a shown window with a
 * second editor, so that focus has somewhere to go. The expected texts are Persian unless a test
 * switches the language.
 */
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/user_provider.h"
#include "app/l10n/app_localizations.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/field_frame.h"
#include "input_test_support.h"
#include "support/qt_test_main.h"

using namespace widgets;
using app::TextFormatter;

namespace {

// A shown field with the keyboard in it, as a user finds it.
struct ShownField {
    explicit ShownField(CustomTextField::Params params) : field(std::move(params), &window) {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(&field);
        // Somewhere for focus and clicks to go when a test leaves the field.
        other = new QLineEdit(&window);
        column->addWidget(other);
        window.resize(320, 200);
        showActive(window);
        // Comes after the window is shown and active, since a widget has the keyboard focus only
        // in an active window.
        field.editor()->setFocus();
    }
    // For fields of one line; a field with several lines is edited through textEditor() instead.
    QLineEdit* line() { return field.lineEditor(); }
    void type(const QString& keys) { typeText(field.editor(), keys); }

    // Must stay declared before field, which takes its address as parent. Members are destroyed in
    // reverse, so field leaves the window before the window deletes its children; the other way
    // round, the window would delete a member that is not on the heap.
    QWidget window;
    CustomTextField field;
    QLineEdit* other;
};

}  // namespace

class CustomTextFieldTest : public QObject {
    Q_OBJECT
private slots:
    void aRequiredFieldLeftEmptyFailsTheFormAndTheValidatorSeesOnlyText() {
        QWidget form;
        auto* column = new QVBoxLayout(&form);
        QStringList asked;
        TextController name, note;
        auto* required = new CustomTextField(
            {.label = QStringLiteral("نام"),
             .controller = &name,
             .isRequired = true,
             .validator = [&](const QString& text) -> std::optional<QString> {
                 asked << text;
                 // Three characters are the least it takes: "ab" is refused and "abc" passes.
                 return text.size() < 3 ? std::optional(QStringLiteral("کوتاه است")) : std::nullopt;
             }});
        auto* optional = new CustomTextField({.controller = &note,
                                              .validator = [](const QString&) -> std::optional<QString> {
                                                  // Would fail whatever text it is given, so the
                                                  // missing error below shows that it was not asked
                                                  // about an empty optional field.
                                                  return QStringLiteral("never asked");
                                              }});
        column->addWidget(required);
        column->addWidget(optional);

        // The form is not shown yet, so validation cannot depend on the fields being visible.
        QVERIFY(!CustomTextField::validateForm(&form));
        QCOMPARE(required->errorText(), std::optional(QStringLiteral(" ضروری !")));
        QCOMPARE(required->frame()->state(), FieldFrame::State::error);
        QCOMPARE(optional->errorText(), std::nullopt);
        QVERIFY(asked.isEmpty());

        // Once checked, each edit checks again.
        form.show();
        typeText(required->editor(), QStringLiteral("ab"));
        QCOMPARE(required->errorText(), std::optional(QStringLiteral("کوتاه است")));
        typeText(required->editor(), QStringLiteral("c"));
        QCOMPARE(required->errorText(), std::nullopt);
        QVERIFY(CustomTextField::validateForm(&form));
        // The empty text was handled by the required check alone and did not reach the validator,
        // even at the first validation.
        QVERIFY(!asked.contains(QString()));
    }

    // The typed text stands at the start of the box, as the page reads
    // whatever script it is typed in, and the messages under it are said
    // again in the new language.
    void messagesAndTextFollowALanguageSwitchWhileTheFormIsOpen() {
        // The language is shared by the whole application. A failing QVERIFY or QCOMPARE returns
        // from the function at once, and the guard restores Persian for the later tests in that
        // case too.
        const auto restore = qScopeGuard([] { app::LanguageSwitch::apply(QStringLiteral("fa")); });
        QWidget form;
        auto* column = new QVBoxLayout(&form);
        auto* required = new CustomTextField({.isRequired = true});
        auto* price = new CustomTextField({.formatter = TextFormatter::price});
        auto* note = new CustomTextField({.maxLines = 3, .maxLength = 2});
        auto* name = new CustomTextField({});
        for (CustomTextField* field : {required, price, note, name}) column->addWidget(field);
        showActive(form);
        // Raises the first of three kinds of message: an error for the empty required field. The
        // typing below adds a refused negative price and a note that is full at 2 of 2 characters.
        QVERIFY(!CustomTextField::validateForm(&form));
        typeText(price->editor(), QStringLiteral("-5"));
        typeText(note->editor(), QStringLiteral("ab"));
        typeText(name->editor(), QStringLiteral("علی"));
        const auto side = [](CustomTextField* field) {
            const Qt::Alignment sides = Qt::AlignLeft | Qt::AlignRight;
            // A line editor's alignment depends on its layout direction, and visualAlignment()
            // resolves the two into a real side. The mask drops the vertical part, which would
            // spoil the comparison.
            if (QLineEdit* line = field->lineEditor())
                return QStyle::visualAlignment(line->layoutDirection(), line->alignment()) & sides;
            return field->textEditor()->document()->defaultTextOption().alignment() & sides;
        };
        // Where the typed text is drawn: both ends of it in one half of the box.
        // The editor places its text when it paints, as the window does after
        // a switch: the ends are read from a painted editor.
        const auto drawnSide = [](QLineEdit* line) {
            line->grab();
            line->setCursorPosition(0);
            const int start = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            line->end(false);
            const int end = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            return std::max(start, end) < line->width() / 2 ? Qt::AlignLeft : Qt::AlignRight;
        };

        const struct {
            const char* language;
            const char16_t *required, *negative, *full;
            Qt::Alignment start;
        } languages[] = {
            {"en", u"Required!", u"Negative numbers are not accepted", u"At most 2 characters", Qt::AlignLeft},
            {"fa", u" ضروری !", u"عدد منفی پذیرفته نیست", u"حداکثر ۲ نویسه", Qt::AlignRight},
        };
        // Nothing is typed or validated between the passes, so the new words can come only from
        // the switch itself.
        for (const auto& language : languages) {
            app::LanguageSwitch::apply(QString::fromLatin1(language.language));
            QCOMPARE(required->errorText(), std::optional(QString::fromUtf16(language.required)));
            QCOMPARE(price->errorText(), std::optional(QString::fromUtf16(language.negative)));
            QCOMPARE(note->frame()->note(), std::optional(QString::fromUtf16(language.full)));
            for (CustomTextField* field : {required, price, note, name}) QCOMPARE(side(field), language.start);
            // The name is Persian in both passes. Standing at the left under English shows that
            // the page's language sets the side, not the script of the text.
            QCOMPARE(drawnSide(name->lineEditor()), language.start);
        }
    }

    void theBorderShowsTheFieldsState() {
        ShownField shown({.borderRadius = 10, .isRequired = true});
        FieldFrame* frame = shown.field.frame();
        QCOMPARE(frame->state(), FieldFrame::State::focused);
        QCOMPARE(frame->borderColor(), QColor(0x21, 0x96, 0xF3));
        // The radius asked for is 10. The frame draws 15 while it is focused or in error, and 10
        // at rest.
        QCOMPARE(frame->borderRadius(), 15.0);
        shown.other->setFocus();
        QCOMPARE(frame->state(), FieldFrame::State::idle);
        QCOMPARE(frame->borderWidth(), 0.2);
        QCOMPARE(frame->borderRadius(), 10.0);
        // The field is empty and required, so this puts it in error although the focus is
        // elsewhere.
        shown.field.validate();
        QCOMPARE(frame->borderColor(), FieldFrame::kErrorColor);
        QCOMPARE(frame->borderWidth(), 1.5);
        QCOMPARE(frame->borderRadius(), 15.0);
        // Disabling wins over the error that the field still had from the check above.
        shown.field.setParams({.borderRadius = 10, .isRequired = true, .enabled = false});
        QCOMPARE(frame->state(), FieldFrame::State::disabled);
        QCOMPARE(frame->borderWidth(), 0.5);
    }

    // A field that takes no typing is shaded, so it does not look like one
    // that does.
    void aDisabledFieldIsShaded() {
        ShownField shown({});
        FieldFrame* frame = shown.field.frame();
        const auto fillOf = [&shown, frame] {
            const QImage image = shown.window.grab().toImage();
            // A point 4 pixels in from the left edge of the box and half way down, inside the
            // border, mapped to the window because the window is what is grabbed.
            const QPoint inside =
                frame->mapTo(&shown.window, frame->boxRect().toRect().topLeft() + QPoint(4, int(frame->boxRect().height() / 2)));
            // The image is in device pixels: at a ratio of 2, the point (10, 20) is read at (20,
            // 40).
            return QColor(image.pixel(inside * image.devicePixelRatio()));
        };
        // Takes the focus away first, so that the two samples differ in the enabled state alone
        // and not in focus as well.
        shown.other->setFocus();
        const QColor enabled = fillOf();
        shown.field.setParams({.enabled = false});
        const QColor disabled = fillOf();
        // Lightness runs from 0 to 255. The margin asks for a shade at least 4 steps darker, not a
        // rounding difference.
        QVERIFY2(disabled.lightness() < enabled.lightness() - 3,
                 qPrintable(QStringLiteral("%1 / %2").arg(disabled.name(), enabled.name())));
    }

    void theLabelFloatsWhileFocusedOrFilled() {
        TextController text;
        ShownField shown({.label = QStringLiteral("توضیحات"), .controller = &text, .hint = QStringLiteral("...")});
        // The field is still empty, so it is the focus that lifts the label here.
        QVERIFY(shown.field.frame()->labelFloats());
        // A gap keeps the caret off the hint's first letter.
        QCOMPARE(shown.line()->placeholderText(), QChar(0x2002) + QStringLiteral("..."));
        shown.other->setFocus();
        QVERIFY(!shown.field.frame()->labelFloats());
        QCOMPARE(shown.line()->placeholderText(), QString());  // the resting label stands in its place
        // Text set by the page is enough to lift the label, without focus or typing.
        text.setText(QStringLiteral("x"));
        QVERIFY(shown.field.frame()->labelFloats());
    }

    void aPriceLabelNamesTheShopCurrencyOrTheGivenOneAndFollowsTheShop() {
        app::UserProvider users;
        CustomTextField shop({.label = QStringLiteral("قیمت"), .formatter = TextFormatter::price, .users = &users});
        // The same provider, but a currency of its own, which must win over the shop's both now
        // and after the change below.
        CustomTextField dollars({.label = QStringLiteral("قیمت"),
                                 .formatter = TextFormatter::price,
                                 .currencyCode = QStringLiteral("USD"),
                                 .users = &users});
        QCOMPARE(shop.shownLabel(), std::optional(QStringLiteral("قیمت (﷼)")));
        QCOMPARE(shop.frame()->label(), shop.shownLabel());
        QCOMPARE(dollars.shownLabel(), std::optional(QStringLiteral("قیمت ($)")));

        model::Shop record;
        // The alternative currency is turned on, so the label reads toman even though the currency
        // set below is IRR.
        record.alternativeCurrency = "IRT";
        record.useAlternativeCurrency = true;
        users.getData(record);
        users.setCurrency(QStringLiteral("IRR"));  // reports the change
        QCOMPARE(shop.frame()->label(), std::optional(QStringLiteral("قیمت (تومان)")));
        QCOMPARE(dollars.frame()->label(), std::optional(QStringLiteral("قیمت ($)")));
    }

    void aPriceIsGroupedAsTypedWithItsDecimals_data() {
        QTest::addColumn<std::optional<int>>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Without decimals the point is not taken, and the 5 after it becomes the fifth digit:
        // 1234.5 ends as 12,345.
        QTest::newRow("no decimals by default") << std::optional<int>() << "1234.5" << "۱۲,۳۴۵";
        // The third decimal is cut off, not rounded: .567 gives .56, where rounding would give
        // .57.
        QTest::newRow("two decimals kept") << std::optional<int>(2) << "1234.567" << "۱,۲۳۴٫۵۶";
        QTest::newRow("persian digits") << std::optional<int>() << "۱۲۳۴۵۶۷" << "۱,۲۳۴,۵۶۷";
        QTest::newRow("arabic decimal separator") << std::optional<int>(2) << "۱۵٫۲۵" << "۱۵٫۲۵";
    }
    void aPriceIsGroupedAsTypedWithItsDecimals() {
        QFETCH(std::optional<int>, decimals);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TextController text;
        QStringList reported;
        ShownField field({.controller = &text,
                          .formatter = TextFormatter::price,
                          .onChanged = [&](const QString& t) { reported << t; },
                          .decimalDigits = decimals});
        field.type(typed);
        QCOMPARE(field.line()->text(), shown);
        // The controller holds the grouped text in the page's digits, the same as the line. A page
        // that reads it has to parse that form and not plain ASCII.
        QCOMPARE(text.text(), shown);
        QCOMPARE(reported.last(), shown);
        // Regrouping replaces the text under the cursor, which still has to end after the last
        // typed character, past the marks that were added.
        QCOMPARE(field.line()->cursorPosition(), shown.size());
    }

    void deletingBesideAGroupingMarkDeletesTheDigit() {
        ShownField field({.formatter = TextFormatter::price});
        field.type(QStringLiteral("1234"));
        field.line()->setCursorPosition(2);  // 1,|234
        // The character before the cursor is the mark, which regrouping would only put back. The 1
        // before it goes instead, and the remaining three digits need no mark.
        QTest::keyClick(field.line(), Qt::Key_Backspace);
        QCOMPARE(field.line()->text(), QStringLiteral("۲۳۴"));
        // The cursor stayed at the start after the deletion, so the 5 lands in front of 234 and
        // makes 5,234.
        field.type(QStringLiteral("5"));
        QCOMPARE(field.line()->text(), QStringLiteral("۵,۲۳۴"));
        field.line()->setCursorPosition(1);  // 5|,234
        // The same rule forwards: the mark follows the cursor, so the 2 behind it is deleted and
        // 534 is left.
        QTest::keyClick(field.line(), Qt::Key_Delete);
        QCOMPARE(field.line()->text(), QStringLiteral("۵۳۴"));
    }

    void aPriceRespectsItsLengthWithTheGroupingMarks() {
        ShownField field({.maxLength = 5, .formatter = TextFormatter::price});
        // 1,234 already takes the 5 characters. A fifth digit would make 12,345, which is 6 with
        // its mark, so the 5 and the 6 are refused.
        field.type(QStringLiteral("123456"));
        QCOMPARE(field.line()->text(), QStringLiteral("۱,۲۳۴"));
    }

    // Typing past the limit, a long paste or a key the field cannot take
    // is refused with its reason under the box; the next good edit clears it.
    void aRefusedKeyOrPasteSaysWhy_data() {
        QTest::addColumn<int>("formatter");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("tooLong");
        // The marks count towards the 17: 13 digits take 4 marks and fit exactly, so the last two
        // of these 15 digits are refused.
        QTest::newRow("a price typed past 17") << int(TextFormatter::price) << 1 << "123456789012345" << true;
        QTest::newRow("a 30-digit price pasted") << int(TextFormatter::price) << 1 << "" << true;
        // Only 4 characters, far from the limit, so the reason given has to be the second mark and
        // not the length.
        QTest::newRow("a second decimal mark") << int(TextFormatter::price) << 1 << "1.2." << false;
        QTest::newRow("a long phone") << int(TextFormatter::number) << 1 << "0912345678901234567" << true;
        QTest::newRow("a long name") << int(TextFormatter::normal) << 1 << "abcdefghijklmnopqrstu" << true;
        // The same 21 letters as the row above, but with three lines they go through the other
        // kind of editor.
        QTest::newRow("a long note") << int(TextFormatter::normal) << 3 << "abcdefghijklmnopqrstu" << true;
    }
    void aRefusedKeyOrPasteSaysWhy() {
        QFETCH(int, formatter);
        QFETCH(int, maxLines);
        QFETCH(QString, typed);
        QFETCH(bool, tooLong);
        TextController text;
        ShownField field({.controller = &text,
                          .maxLines = maxLines,
                          .maxLength = 17,
                          .formatter = TextFormatter(formatter),
                          .decimalDigits = 2});
        // A row with nothing to type pastes 30 digits in one go, so the whole excess arrives in a
        // single edit.
        if (typed.isEmpty()) {
            QApplication::clipboard()->setText(QString(30, u'7'));
            field.line()->paste();
        } else {
            field.type(typed);
        }
        const app::AppLocalizations& texts = app::AppLocalizations::current();
        // The limit is put into the message as a number and then written in the page's digits, as
        // the field shows it.
        const QString why = tooLong ? app::shownDigits(texts.tooManyCharacters().arg(17)) : texts.notANumber();
        QCOMPARE(field.field.errorText(), std::optional<QString>(why));
        QVERIFY(text.text().size() <= 17);
        // The next edit has to be a valid one that changes something. Backspace does nothing in an
        // empty field, so a digit is typed there.
        QTest::keyClick(field.field.editor(), text.text().isEmpty() ? Qt::Key_5 : Qt::Key_Backspace);
        QCOMPARE(field.field.errorText(), std::nullopt);
    }

    void aPriceThatIsNoAmountStaysAsTypedAndIsNamedAtOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        // The expected messages are taken from the current language when the rows are built, so
        // that has to be the language the field speaks during the test.
        QTest::newRow("letters inside") << "12abc34" << app::AppLocalizations::current().notANumber();
        QTest::newRow("an exponent") << "1e20" << app::AppLocalizations::current().notANumber();
        QTest::newRow("a minus") << "-5000" << app::AppLocalizations::current().negativeNumber();
    }
    void aPriceThatIsNoAmountStaysAsTypedAndIsNamedAtOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        TextController text;
        ShownField field({.controller = &text, .formatter = TextFormatter::price});
        // The wrong characters are kept: dropping the letters would turn 12abc34 into the valid
        // price 1234, and reading the exponent would turn 1e20 into a huge one.
        field.type(typed);
        // Nothing dropped or reread: only the digits take the page's script.
        QCOMPARE(text.text(), app::shownDigits(typed));
        QCOMPARE(field.field.errorText(), std::optional<QString>(error));
        QVERIFY(!CustomTextField::validateForm(&field.window));  // not required, still no amount
        field.line()->selectAll();
        // The first key replaces the selected text. Once the content is an amount again, the error
        // goes and grouping resumes.
        field.type(QStringLiteral("5000"));
        QCOMPARE(text.text(), app::shownDigits(u"5,000"));
        QCOMPARE(field.field.errorText(), std::nullopt);
        QVERIFY(CustomTextField::validateForm(&field.window));
    }

    void aLengthLimitIsShownAsItIsReached() {
        TextController text;
        ShownField field({.controller = &text, .maxLength = 50});
        // One short of the limit, so there is no note yet.
        field.type(QString(49, u'a'));
        QCOMPARE(field.field.frame()->note(), std::nullopt);
        // There is room for one more character, so of the 2,014 letters a single one is kept and
        // the field is exactly full.
        field.line()->insert(QString(2014, u'b'));  // a paste far past the limit
        QCOMPARE(text.text().size(), 50);
        QCOMPARE(field.field.frame()->note(), std::optional<QString>(QStringLiteral("حداکثر ۵۰ نویسه")));
        QCOMPARE(field.field.errorText(), std::nullopt);  // a full field is no error
        // Back at 49 characters, so the note goes as soon as there is room again.
        QTest::keyClick(field.line(), Qt::Key_Backspace);
        QCOMPARE(field.field.frame()->note(), std::nullopt);
    }

    // A number field shows its digits as the Persian page writes them, and
    // keeps them for the page in ASCII (phones, codes): typed in either
    // script or set by the page.
    void aNumberFieldShowsThePagesDigitsAndKeepsAsciiRestrictingNothingElse_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("ASCII") << QStringLiteral("0912 x.5");
        QTest::newRow("Persian") << QStringLiteral("۰۹۱۲ x.۵");
        QTest::newRow("Arabic decimal separator") << QStringLiteral("۰۹۱۲ x٫5");
    }
    void aNumberFieldShowsThePagesDigitsAndKeepsAsciiRestrictingNothingElse() {
        QFETCH(QString, typed);
        TextController text;
        QStringList reported;
        ShownField field({.controller = &text,
                          .maxLength = 10,
                          .formatter = TextFormatter::number,
                          .onChanged = [&](const QString& edited) { reported << edited; }});
        field.type(typed);
        // Compares the four digits, the space and the x, and stops before the seventh character:
        // that mark is shown as typed and differs between the rows.
        QCOMPARE(field.line()->text().left(6), QStringLiteral("۰۹۱۲ x"));  // the mark as typed
        QCOMPARE(field.line()->text().right(1), QStringLiteral("۵"));
        // The kept text is the same for the three rows. Digits turn to ASCII and the Arabic
        // separator turns into a point, while the space and the letter stay.
        QCOMPARE(text.text(), QStringLiteral("0912 x.5"));
        QCOMPARE(field.field.text(), QStringLiteral("0912 x.5"));
        QCOMPARE(reported.last(), QStringLiteral("0912 x.5"));
        QVERIFY(field.line()->inputMethodHints() & Qt::ImhFormattedNumbersOnly);

        // The page writes ASCII and reads ASCII back, though the line shows Persian digits.
        // Otherwise a phone number would change just by being shown.
        text.setText(QStringLiteral("0935"));
        QCOMPARE(field.line()->text(), QStringLiteral("۰۹۳۵"));
        QCOMPARE(text.text(), QStringLiteral("0935"));
    }

    void textSetByThePageIsShownWithoutReportingAnEdit() {
        TextController text(QStringLiteral("اول"));
        int reported = 0;
        ShownField field({.controller = &text, .onChanged = [&](const QString&) { ++reported; }});
        QCOMPARE(field.line()->text(), QStringLiteral("اول"));
        text.setText(QStringLiteral("دوم"));
        QCOMPARE(field.line()->text(), QStringLiteral("دوم"));
        // Setting the text from outside must not call onChanged, or an owner that sets text in
        // answer to a report could call itself without end.
        QCOMPARE(reported, 0);

        TextController price(QStringLiteral("2500000"));
        // The starting text is grouped while the field is being built, and the controller is
        // rewritten with it: 2500000 becomes 2,500,000 in the page's digits before anyone types.
        CustomTextField priced({.controller = &price, .formatter = TextFormatter::price});
        QCOMPARE(priced.text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
        QCOMPARE(price.text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    }

    void theFirstTapSelectsAllAndTheNextPlacesTheCursor() {
        TextController text(QStringLiteral("هزار و یک"));
        ShownField field({.controller = &text});
        // The helper has already focused the field. Leaving it makes the next tap a first one.
        field.other->setFocus();
        QVERIFY(field.field.selectsAllOnNextTap());
        QTest::mouseClick(field.line(), Qt::LeftButton, {}, field.line()->rect().center());
        QVERIFY(field.line()->hasFocus());
        QCOMPARE(field.line()->selectedText(), text.text());
        QTest::mouseClick(field.line(), Qt::LeftButton, {}, field.line()->rect().center());
        QVERIFY(!field.line()->hasSelectedText());

        // Building the field again, or leaving it, arms the next tap again.
        field.field.setParams({.controller = &text});
        QVERIFY(field.field.selectsAllOnNextTap());
        QTest::mouseClick(field.line(), Qt::LeftButton, {}, field.line()->rect().center());
        QCOMPARE(field.line()->selectedText(), text.text());
        field.other->setFocus();
        QVERIFY(field.field.selectsAllOnNextTap());
    }

    void severalLinesKeepTheirLimit() {
        TextController text;
        ShownField field({.controller = &text, .maxLines = 3, .maxLength = 5});
        QVERIFY(field.field.textEditor());
        // Seven letters against a limit of 5: the last two are refused, as in a field of one line.
        typeText(field.field.editor(), QStringLiteral("abcdefg"));
        QCOMPARE(text.text(), QStringLiteral("abcde"));
    }

    void aTapOutsideAFocusedFieldIsReported() {
        int outside = 0;
        ShownField field({.onTapOutside = [&] { ++outside; }});
        // A click in the field's own editor is not outside, so nothing is reported.
        QTest::mouseClick(field.field.editor(), Qt::LeftButton);
        QCOMPARE(outside, 0);
        QTest::mouseClick(field.other, Qt::LeftButton);
        QCOMPARE(outside, 1);
        // Lets the events left by the first click finish before the next one, so that the focus
        // has settled on the other editor.
        QCoreApplication::processEvents();
        QTest::mouseClick(field.other, Qt::LeftButton);  // no longer focused
        QCOMPARE(outside, 1);
    }

    void aHeadingStandsBeforeTheBox() {
        ShownField field({.heading = QStringLiteral("شماره")});
        QVERIFY(field.field.headingLabel());
        QVERIFY(field.field.headingLabel()->font().bold());
        // The heading stands on the side where reading starts. In a right-to-left layout that is
        // the right, so its centre has the larger x; the check holds in both directions.
        const bool rtl = field.field.layoutDirection() == Qt::RightToLeft;
        const int headingX = field.field.headingLabel()->geometry().center().x();
        const int boxX = field.field.frame()->geometry().center().x();
        QVERIFY(rtl ? headingX > boxX : headingX < boxX);
    }
};

TARVO_QTEST(CustomTextFieldTest)
#include "custom_text_field_test.moc"
