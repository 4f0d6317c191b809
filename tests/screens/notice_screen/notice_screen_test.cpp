/*
 * Drives the notice page, its detail dialog and the carousel through widget events, then checks
 * what is shown and what the notice box holds afterwards. A case builds its own NoticeWorld,
 * usually fills the box with put(), opens the page with open() and reaches the dialog with
 * tapAndWait(). The box is the shared state: the page follows writes to it, and closing the dialog
 * writes back to it. Results that may come later are checked with the QTRY macros, which keep the
 * event loop running while they poll.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QtTest>

#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "notice_world.h"
#include "screens/notice_screen/notice_carousel.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/notice_screen/notice_screen.h"
#include "screens/notice_screen/panels/notice_detail_panel.h"
#include "screens/notice_screen/parts/notice_list_model.h"
#include "screens/notice_screen/services/backend_services.h"
#include "screens/notice_screen/services/notice_pictures.h"
#include "screens/notice_screen/widgets/notice_tile.h"
#include "support/markup_texts.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using namespace notice;


class NoticeScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Both directions are covered on one open page: the first notice clears the message and
    // removing the last one brings it back.
    void anEmptyBoxShowsTheEmptyMessage() {
        NoticeWorld world;
        NoticeScreen& page = world.open();
        QVERIFY(page.showsEmpty());
        world.put("a", false);
        QTRY_VERIFY(!page.showsEmpty());
        world.store.noticeBox.remove("a");
        QTRY_VERIFY(page.showsEmpty());
    }

    // The keys go in as a, b, c. Row 0 is b while two are stored, and c once the third arrives on
    // the page that is already open.
    void theListShowsTheNewestKeyFirstAndFollowsTheBox() {
        NoticeWorld world;
        world.put("a", true, "first");
        world.put("b", false, "second");
        NoticeScreen& page = world.open();
        QVERIFY(!page.showsEmpty());
        QCOMPARE(page.model()->rowCount(), 2);
        QCOMPARE(page.model()->noticeAt(0)->noticeId, std::optional<std::string>("b"));
        world.put("c", false);
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QCOMPARE(page.model()->noticeAt(0)->noticeId, std::optional<std::string>("c"));
    }

    // However the dialog closes, the notice is seen afterwards, and only it.
    void closingTheDialogMarksTheNoticeSeen_data() {
        QTest::addColumn<QString>("how");
        // The word is both the row's name in the test report and the value the test branches on. A
        // word without a branch of its own falls to the last else, which calls dismiss().
        for (const char* how : {"close button", "escape", "backdrop", "dismiss"}) QTest::newRow(how) << QString(how);
    }
    void closingTheDialogMarksTheNoticeSeen() {
        QFETCH(QString, how);
        NoticeWorld world;
        world.put("a", false);
        world.put("b", false);
        NoticeScreen& page = world.open();
        // Row 0 is b, the newer key, which leaves a as the bystander that must stay unseen.
        NoticeDetailPanel* panel = world.tapAndWait(page, 0);
        QVERIFY(panel);
        // Opening alone writes nothing. Without this check a mark made on the tap would pass for
        // one made on closing.
        QCOMPARE(world.store.noticeBox.get("b")->seen, std::optional<bool>(false));
        if (how == "close button") {
            QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(panel->parentWidget(), Qt::Key_Escape);
        } else if (how == "backdrop") {
            // The point (2, 2) lies in the top left corner of the panel's parent. The card must
            // not reach that far, or the click would land on the card instead of the backdrop.
            QTest::mouseClick(panel->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        } else {
            panel->dismiss();
        }
        QTRY_COMPARE(world.store.noticeBox.get("b")->seen, std::optional<bool>(true));
        QCOMPARE(world.store.noticeBox.get("a")->seen, std::optional<bool>(false));
        // The box holds const records, so marking one seen means putting a new one in its place;
        // the title shows that the other fields came along.
        QCOMPARE(world.store.noticeBox.get("b")->title, std::optional<std::string>("notice"));
    }

    void noticesAreShownAsPlainText() {
        NoticeWorld world;
        world.put("a", false, "<b>bold</b><img src=\"file:///etc/passwd\">");
        NoticeScreen& page = world.open();
        NoticeDetailPanel* panel = world.tapAndWait(page, 0);
        QVERIFY(panel);
        QCOMPARE(panel->titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("<b>bold</b><img src=\"file:///etc/passwd\">"));
        QCOMPARE(panel->contentLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!panel->linkButton());
        for (const QString& text : kMarkupTexts) {
            // A world of its own for each text keeps that text's notice at row 0.
            NoticeWorld markup;
            markup.put("a", false, text.toStdString());
            NoticeDetailPanel* shown = markup.tapAndWait(markup.open(), 0);
            QVERIFY(shown);
            verifyShownAsWritten(shown, text);
        }
    }

    void linksOpenOnlyForTheWeb_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.com/news" << true;
        QTest::newRow("http") << "http://example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // QUrl reads this as a relative path with an empty scheme, so it must be refused like a
        // foreign scheme.
        QTest::newRow("no scheme") << "example.com" << false;
    }
    void linksOpenOnlyForTheWeb() {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        NoticeWorld world;
        world.put("a", false, "notice", link.toStdString());
        NoticeScreen& page = world.open();
        NoticeDetailPanel* panel = world.tapAndWait(page, 0);
        // The button is expected in all five rows, so a refused link is turned down on the click
        // and not by leaving the button out.
        QVERIFY(panel && panel->linkButton());
        // A busy machine may still be laying the card out: the click waits
        // until the button is what stands at its centre.
        QWidget* button = panel->linkButton();
        // childAt() returns the deepest child at a point, so a widget inside the button counts as
        // the button too. When it finds nothing it returns null, for which isAncestorOf() is false
        // and the wait goes on.
        const auto atCentre = [button] {
            QWidget* window = button->window();
            QWidget* hit = window->childAt(button->mapTo(window, button->rect().center()));
            return hit == button || button->isAncestorOf(hit);
        };
        QTRY_VERIFY(atCentre());
        QTest::mouseClick(button, Qt::LeftButton);
        // The click is handled before mouseClick() returns, so the link recorder can be read at
        // once, without a QTRY.
        QCOMPARE(world.opened.size(), opens ? 1 : 0);
        if (opens) QCOMPARE(world.opened.front(), QUrl(link));
    }

    void refreshFetchesAndShowsTheSpinnerMeanwhile() {
        NoticeWorld world;
        // The notice is JSON text inside a JSON string, not a nested object, so notice_object has
        // to be parsed a second time.
        world.server.reply.body = QJsonDocument(QJsonObject{
            {"success", true},
            {"notification-list",
             QJsonArray{QJsonObject{{"notice_object", QStringLiteral(R"({"noticeId": "n1", "title": "new"})")}}}}}).toJson();
        NoticeScreen& page = world.open();
        QTest::mouseClick(page.refreshButton(), Qt::LeftButton);
        // Nothing has run the event loop since the click, so the reply cannot have been handled
        // yet and the loading state is still there to be seen.
        QVERIFY(page.isLoading());
        QVERIFY(page.spinner()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!page.isLoading(), 8000);
        QVERIFY(!page.spinner()->isVisible());
        QTRY_COMPARE(page.model()->rowCount(), 1);
        // Opening the page and refreshing it add up to one request.
        QCOMPARE(world.server.requests.size(), 1);
    }

    void theCarouselTurnsThroughEveryNoticeAndOpensThePage() {
        NoticeWorld world;
        world.put("a", true, "first");
        world.put("b", false, "second");
        world.open();
        // Declared after world, the carousel is destroyed first and leaves its parent page, so the
        // page never tries to delete an object on the stack.
        NoticeCarousel carousel(world.setup(), {}, world.store.navigator().currentPage());
        carousel.resize(600, 100);
        carousel.show();
        QCOMPARE(carousel.count(), 2);
        // The carousel starts at the older key a, while the list starts at the newest.
        QCOMPARE(carousel.currentTile()->look().title, QStringLiteral("first"));
        QVERIFY(carousel.currentTile()->look().seen);
        carousel.advance();
        QTRY_COMPARE_WITH_TIMEOUT(carousel.currentIndex(), 1, 3000);
        QCOMPARE(carousel.currentTile()->look().title, QStringLiteral("second"));
        carousel.openNotices();
        // The world already shows a notice page, so the one opened here is stacked on it as the
        // second.
        QTRY_COMPARE(world.store.navigator().depth(), 2);
        QCOMPARE(world.store.currentRoute(), kNoticeRoute.name());
        // Opening from the carousel marks nothing seen.
        QCOMPARE(world.store.noticeBox.get("b")->seen, std::optional<bool>(false));
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output is included below, after the full class
// definition it depends on.
TARVO_QTEST(NoticeScreenTest)
#include "notice_screen_test.moc"
