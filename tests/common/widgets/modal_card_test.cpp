/*
 * Drives dialogs and alerts the way a user would, with clicks, Escape and Tab, and checks what
 * comes out. A card is opened on a widget of a test window, the window's overlay host stacks it on
 * a layer, and closing it reports through the callback given to open. An Outcome records that
 * report, so a test can tell an answer from a plain closing and from no call at all. Cards opened
 * here are made with new and not deleted by the tests, as a closed card goes away by itself once
 * events run. Texts and sizes are partly checked on cards that are never opened.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QtTest>
#include <optional>

#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/modal_layer.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/scroll_body.h"
#include "overlay_test_window.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

// What a card's callback heard: nothing yet, closed without a result, or the result.
struct Outcome {
    // The count tells a card that has not answered from one that closed without a result, since
    // result is empty in both cases; it also exposes a second call.
    int calls = 0;
    DialogResult result;

    // The returned function holds a pointer to this Outcome, so the Outcome must stay at its
    // address for as long as the card may call it.
    DialogCallback callback() {
        return [this](const DialogResult& r) {
            ++calls;
            result = r;
        };
    }
    bool closedWithoutResult() const { return calls == 1 && !result.has_value(); }
    template <class T>
    std::optional<T> value() const {
        // Gives nullopt unless there was exactly one call and it carried a result, so comparing
        // the value also proves that the callback ran once.
        if (calls != 1 || !result.has_value()) return std::nullopt;
        // The type must match the stored one exactly: any_cast throws on another type and does not
        // convert.
        return std::any_cast<T>(result);
    }
};

// A dialog whose body holds a field and a button.
struct FormDialog {
    QLineEdit* name = new QLineEdit;
    QPushButton* help = new QPushButton(QStringLiteral("help"));
    CustomDialog* dialog;

    // The field and button already exist here, as member initialisers run before the body of the
    // constructor. The layout makes them children of body, which then goes to the dialog; the
    // struct itself deletes nothing.
    explicit FormDialog(bool dismissible = true) {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->addWidget(name);
        layout->addWidget(help);
        dialog = new CustomDialog({.title = QStringLiteral("ویرایش"), .body = body});
        dialog->setDismissible(dismissible);
    }
};

// An open card is the child of its layer. Callers use the pointer unchecked, so call this only
// after open.
ModalLayer* layerOf(ModalCard* card) { return qobject_cast<ModalLayer*>(card->parentWidget()); }

// In the layer's own coordinates, 5 pixels in from its corner, where a centred card leaves the
// backdrop bare.
QPoint outside(ModalCard* card) { return layerOf(card)->rect().topLeft() + QPoint(5, 5); }

}  // namespace

// Tests that open a card make their own window, so the host's count of cards starts at zero.
class ModalCardTest : public QObject {
    Q_OBJECT
private slots:
    void dialogClosesWithAndWithoutResult() {
        OverlayTestWindow w;
        FormDialog withResult;
        Outcome saved;
        withResult.dialog->open(w.field, saved.callback());
        // The card deletes itself later; a QPointer turns null then, where the plain pointer would
        // be left dangling.
        QPointer<CustomDialog> card = withResult.dialog;
        QCOMPARE(OverlayHost::of(w.field)->topModal(), card.data());
        QVERIFY(w.window.findChild<CustomDialog*>());

        // Three closings in a row: only the first may count. A second call of the callback would
        // make value give nullopt and fail the comparison.
        card->closeWith(QStringLiteral("saved"));
        card->closeWith(QStringLiteral("again"));
        card->dismiss();
        QCOMPARE(saved.value<QString>(), QStringLiteral("saved"));
        QCOMPARE(OverlayHost::of(w.field)->modalCount(), 0);
        // The host lets go of the card at once, but its deletion waits for the event loop, so this
        // check keeps processing events until it happens.
        QTRY_VERIFY(card.isNull());

        FormDialog closed;
        Outcome none;
        closed.dialog->open(w.field, none.callback());
        QTest::mouseClick(closed.dialog->closeButton(), Qt::LeftButton);
        QVERIFY(none.closedWithoutResult());
    }

    void tapsAndEscape_data() {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("closes");
        QTest::newRow("tap outside") << true << "tap outside" << true;
        // The card is dismissible here too: what matters is that the tap lands on the card and not
        // on the layer around it.
        QTest::newRow("tap on the card") << true << "tap on the card" << false;
        QTest::newRow("escape in a field") << true << "escape" << true;
        QTest::newRow("tap outside, not dismissible") << false << "tap outside" << false;
        QTest::newRow("escape, not dismissible") << false << "escape" << false;
    }
    void tapsAndEscape() {
        QFETCH(bool, dismissible);
        QFETCH(QString, gesture);
        QFETCH(bool, closes);
        OverlayTestWindow w;
        FormDialog form(dismissible);
        Outcome outcome;
        form.dialog->open(w.button, outcome.callback());
        ModalLayer* layer = layerOf(form.dialog);
        if (gesture == "tap outside") {
            QTest::mouseClick(layer, Qt::LeftButton, {}, outside(form.dialog));
        } else if (gesture == "tap on the card") {
            // Sent to the card widget itself, in the middle and 8 pixels below its top edge.
            QTest::mouseClick(form.dialog, Qt::LeftButton, {}, QPoint(form.dialog->width() / 2, 8));
        } else {
            // Each gesture not named above ends here. The key starts in a field, so it has to
            // travel from the focused child up to the card.
            form.name->setFocus();
            QTest::keyClick(form.name, Qt::Key_Escape);
        }
        // The callback must not run at all when the card stays open; when it closes by a gesture,
        // the result has to be empty.
        QCOMPARE(outcome.calls, closes ? 1 : 0);
        QVERIFY(!outcome.result.has_value());
    }

    void escapeUnderAnOpenCardDoesNotReachThePage() {
        OverlayTestWindow w;
        int pageEscapes = 0;
        // A QShortcut listens in its whole window by default, so it would also hear Escape pressed
        // in the card's field if the card did not take the key first.
        auto* back = new QShortcut(Qt::Key_Escape, &w.window);
        connect(back, &QShortcut::activated, [&] { ++pageEscapes; });
        FormDialog form;
        Outcome outcome;
        form.dialog->open(w.field, outcome.callback());
        form.name->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(pageEscapes, 0);
    }

    void keyboardStaysInsideTheCardAndReturnsAfterwards() {
        OverlayTestWindow w;
        w.field->setFocus();
        FormDialog form;
        form.dialog->open(w.field);
        // Opening moves the focus from the page to the first field of the body.
        QCOMPARE(QApplication::focusWidget(), form.name);

        QList<QWidget*> visited;
        // Six presses are twice the three widgets known to this test, so the focus has to come
        // round instead of stopping at the last one.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        for (QWidget* widget : visited) QVERIFY2(form.dialog->isAncestorOf(widget), qPrintable(widget->objectName()));
        QVERIFY(visited.contains(form.help));
        QVERIFY(visited.contains(form.dialog->closeButton()));

        // Focus set from code on a widget of the page must be pulled back into the card as well,
        // not only focus moved by Tab.
        w.button->setFocus();
        QVERIFY(form.dialog->isAncestorOf(QApplication::focusWidget()));

        form.dialog->dismiss();
        // It goes back to the field that had the focus when the card opened, not to the button
        // that asked for it in between.
        QCOMPARE(QApplication::focusWidget(), w.field);
    }

    void theWindowBehindTakesNoTaps() {
        OverlayTestWindow w;
        auto* dialog = new CustomDialog({.body = new QLabel(QStringLiteral("متن"))});
        dialog->open(w.field);
        // childAt expects window coordinates, so the button's centre is mapped first. Getting the
        // layer there means the button cannot be clicked.
        const QPoint onButton = w.button->mapTo(&w.window, w.button->rect().center());
        QCOMPARE(w.window.childAt(onButton), layerOf(dialog));
    }

    void aCardOverACardClosesFirst() {
        OverlayTestWindow w;
        FormDialog lower;
        Outcome lowerOutcome, upperOutcome;
        lower.dialog->open(w.field, lowerOutcome.callback());
        auto* upper = new CustomAlert({.question = QStringLiteral("حذف شود؟")});
        // Opened on a widget inside the lower card, which must still lead to the same host: the
        // count becomes 2 and not 1 on a host of its own.
        upper->open(lower.help, upperOutcome.callback());
        QCOMPARE(OverlayHost::of(w.field)->modalCount(), 2);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(upperOutcome.calls, 1);
        QCOMPARE(lowerOutcome.calls, 0);
        QCOMPARE(OverlayHost::of(w.field)->topModal(), lower.dialog);
        // The focus falls back to the card below, not to the page.
        QVERIFY(lower.dialog->isAncestorOf(QApplication::focusWidget()));
    }

    void dialogShowsItsTitleOnlyWhenGiven() {
        CustomDialog titled({.title = QStringLiteral("اطلاعات مشتری"), .body = new QLabel});
        auto* band = titled.findChild<QLabel*>(QStringLiteral("titleBand"));
        QVERIFY(band);
        QCOMPARE(band->text(), QStringLiteral("اطلاعات مشتری"));
        CustomDialog untitled({.body = new QLabel});
        // Without a title the label is not created at all; an empty or hidden one would still be
        // found.
        QVERIFY(!untitled.findChild<QLabel*>(QStringLiteral("titleBand")));
    }

    void aCardNeverOutgrowsItsWindow() {
        OverlayTestWindow w;
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        auto* field = new QLineEdit;
        layout->addWidget(field);
        // Eighty lines of text make the body far taller than the window, so the card has to limit
        // itself and let the body scroll.
        layout->addWidget(new QLabel(QString(QStringLiteral("خط\n")).repeated(80)));
        auto* dialog = new CustomDialog({.title = QStringLiteral("عنوان"), .body = body});
        dialog->open(w.field);
        QCOMPARE(QApplication::focusWidget(), field);

        w.window.resize(450, 300);
        QCoreApplication::processEvents();  // the backdrop is taken again after the page's own layout
        // The window less the card's outer margins is the room a card may fill. The width below
        // works out as 450 − 32 = 418.
        const QRect inside = w.window.rect().marginsRemoved(dialog->outerMargins());
        QVERIFY(inside.contains(dialog->geometry()));
        QCOMPARE(dialog->width(), 450 - 32);
        // Fitting the card to the new size must not cost the field its focus.
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void alertShowsItsTexts() {
        CustomAlert alert({.question = QStringLiteral("آیا از حذف این کالا مطمئن هستید؟"),
                           .description = QStringLiteral("این کار برگشت‌پذیر نیست")});
        QCOMPARE(alert.yesButton()->text(), QStringLiteral("بله"));
        QCOMPARE(alert.noButton()->text(), QStringLiteral("خیر"));
        QCOMPARE(alert.question(), QStringLiteral("آیا از حذف این کالا مطمئن هستید؟"));
        QCOMPARE(alert.description(), QStringLiteral("این کار برگشت‌پذیر نیست"));
        QVERIFY(alert.findChild<QLabel*>(QStringLiteral("description")));

        CustomAlert bare({.question = QStringLiteral("خروج؟")});
        QVERIFY(!bare.findChild<QLabel*>(QStringLiteral("description")));
    }

    // A body squeezed once (as a card is while it is placed) shows a scroll
    // bar, which narrows the text; at the height it then asks for, a text
    // that fits one line at the full width and wraps beside the bar is whole
    // and the bar is gone.
    void aBodyOnceSqueezedLetsItsScrollBarGo() {
        auto* label = new QLabel(QStringLiteral("Are you sure you want to delete the bill of علی رضایی?"));
        label->setWordWrap(true);
        ScrollBody body(label);
        // The bar's width is taken from its size hint, as it is not shown yet.
        const int bar = body.verticalScrollBar()->sizeHint().width();
        // Walks down from 600 until losing the bar's width changes the label's height. At that
        // width the bar alone decides whether the text wraps; the stop at 50 keeps the search from
        // running on.
        int width = 600;
        while (width > 50 && label->heightForWidth(width) == label->heightForWidth(width - bar)) --width;
        QVERIFY2(width > 50, "no width where the bar makes the text wrap");
        // A height of 5 forces the bar to appear. Only after that does the second resize, to the
        // height the body asks for, show whether the bar goes away again.
        body.resize(width, 5);
        body.show();
        QCoreApplication::processEvents();
        QVERIFY(body.verticalScrollBar()->isVisible());
        body.resize(width, body.heightForWidth(width));
        QCoreApplication::processEvents();
        QVERIFY(!body.verticalScrollBar()->isVisible());
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

    // Close buttons stay at the top right and "بله" right of "خیر", in
    // English windows as in Persian ones.
    void rowsKeepTheirPlaceOnScreen() {
        for (Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
            OverlayTestWindow w;
            // Set before the cards are opened, so that they are built up under that direction.
            w.window.setLayoutDirection(direction);
            auto* alert = new CustomAlert({.question = QStringLiteral("حذف شود؟")});
            alert->open(w.field);
            // x() grows to the right on screen in either direction, so these comparisons do not
            // mirror with the layout.
            QVERIFY(alert->yesButton()->x() > alert->noButton()->x());
            QVERIFY(alert->closeButton()->x() > alert->width() / 2);
            auto* dialog = new CustomDialog({.title = QStringLiteral("عنوان"), .body = new QLabel});
            dialog->open(w.field);
            QVERIFY(dialog->closeButton()->x() > dialog->width() / 2);
        }
    }

    void alertAnswers() {
        OverlayTestWindow w;

        Outcome noDefault;
        auto* plain = new CustomAlert({.question = QStringLiteral("خروج؟")});
        plain->open(w.field, noDefault.callback());
        QTest::mouseClick(plain->noButton(), Qt::LeftButton);
        // A false inside the optional is a real "no", which differs from the nullopt left by a
        // card closed without a result.
        QCOMPARE(noDefault.value<bool>(), false);

        Outcome closed;
        auto* dismissed = new CustomAlert({.question = QStringLiteral("خروج؟")});
        dismissed->open(w.field, closed.callback());
        QTest::mouseClick(dismissed->closeButton(), Qt::LeftButton);
        QVERIFY(closed.closedWithoutResult());

        int deleted = 0, declined = 0;
        Outcome answered;
        auto* confirm = new CustomAlert({.question = QStringLiteral("حذف شود؟"),
                                         .onYes = [&](CustomAlert& a) {
                                             ++deleted;
                                             a.closeWith(true);
                                         },
                                         .onNo = [&](CustomAlert&) { ++declined; }});
        confirm->open(w.field, answered.callback());
        // The alert is still open after this click, and so the same alert can take the click on
        // yes below.
        QTest::mouseClick(confirm->noButton(), Qt::LeftButton);
        QCOMPARE(declined, 1);
        QCOMPARE(answered.calls, 0);  // a given on-no action decides itself whether to close
        QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
        QCOMPARE(deleted, 1);
        QCOMPARE(answered.value<bool>(), true);

        Outcome yesOnly;
        // A yes action that does nothing: with an action given, the alert does not close by
        // itself, so there is no call and it stays on top.
        auto* stays = new CustomAlert({.question = QStringLiteral("ادامه؟"), .onYes = [](CustomAlert&) {}});
        stays->open(w.field, yesOnly.callback());
        QTest::mouseClick(stays->yesButton(), Qt::LeftButton);
        QCOMPARE(yesOnly.calls, 0);
        QCOMPARE(OverlayHost::of(w.field)->topModal(), stays);
    }

    void aClosedCardsCallbackMayOpenTheNext() {
        OverlayTestWindow w;
        bool secondOpened = false;
        auto* first = new CustomAlert({.question = QStringLiteral("اول")});
        // Opens a second card while the first is still inside its own dismiss call. The flag is
        // checked without running events, so the callback must run straight away.
        first->open(w.field, [&](const DialogResult&) {
            auto* second = new CustomAlert({.question = QStringLiteral("دوم")});
            second->open(w.field);
            secondOpened = true;
        });
        first->dismiss();
        QVERIFY(secondOpened);
        OverlayHost* host = OverlayHost::of(w.field);
        // The first card has to be off the host's stack and the second must not be lost with it: a
        // count of 2 or 0 would show either mistake.
        QCOMPARE(host->modalCount(), 1);
        QCOMPARE(qobject_cast<CustomAlert*>(host->topModal())->question(), QStringLiteral("دوم"));
    }
};

TARVO_QTEST(ModalCardTest)
#include "modal_card_test.moc"
