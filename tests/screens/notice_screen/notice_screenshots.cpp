// Renders the notice page (empty and filled), an opened notice and the
// carousel at 450 and 1200 wide, in Persian and in English.
// Usage: notice_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QBuffer>
#include <QPainter>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/time/record_date.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "fake_notice_server.h"
#include "screens/notice_screen/notice_carousel.h"
#include "screens/notice_screen/widgets/notice_tile.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/notice_screen/notice_screen.h"
#include "screens/notice_screen/services/backend_services.h"
#include "screens/notice_screen/services/notice_pictures.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"
#include "support/stand_in_policies.h"

using namespace notice;

namespace {

// A picture of a shop shelf, drawn here so that no file is needed.
QByteArray shelfPicture() {
    // A new QImage holds undefined pixels; the gradient fill below covers the whole rectangle, so
    // none of them remain.
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 640, 360);
    sky.setColorAt(0, QColor(0xF9, 0xA8, 0x25));
    sky.setColorAt(1, QColor(0xE6, 0x51, 0x00));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(255, 255, 255, 180));
    painter.setPen(Qt::NoPen);
    // The boxes share a bottom edge and grow to the right: the first starts at x 40, y 120 and is
    // 180 high, the last at x 520, y 80 and is 220 high, so both end at y 300. The last one's
    // right side, 610, stays inside the 640 of the image.
    for (int i = 0; i < 5; ++i) painter.drawRoundedRect(QRect(40 + i * 120, 120 - i * 10, 90, 180 + i * 10), 12, 12);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    // The PNG is written to memory. A buffer has no file name to take the format from, so save()
    // is told it explicitly.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void fill(dorv::Box<model::Notice>& box, const QString& pictureAddress) {
    // Plain pointers to literals, which live as long as the program, so a row owns nothing.
    struct Row {
        const char* id;
        const char* title;
        const char* content;
        bool seen;
        bool picture;
        const char* link;
    };
    // The rows differ on purpose: one seen, one with a picture, and one with markup in its title
    // and a text long enough to be cut.
    const std::vector<Row> rows{
        {"n1", "نسخه ۱.۴ تاروو منتشر شد", "گزارش‌های تازه، چاپ سریع‌تر فاکتور و پشتیبان‌گیری روی فضای ابری.", true, false,
         "https://example.com/release"},
        {"n2", "تخفیف ویژه اشتراک سالانه", "تا پایان آذر، اشتراک سالانه را با بیست درصد تخفیف تمدید کنید.", false, true,
         "https://example.com/offer"},
        {"n3", "<b>راهنمای برچسب‌ها</b>", "برچسب کالاها را با بارکد چاپ کنید؛ این متن بلند است تا دیده شود که در دو خط "
                                          "بریده می‌شود و باقی آن پنهان می‌ماند، همان‌طور که باید.",
         false, false, ""}};
    // Counts days forward from a fixed start: n1 is dated 1 December 2024, n2 the 2nd and n3 the
    // 3rd. Fixed dates keep the pictures the same from run to run.
    int ago = 0;
    for (const Row& row : rows) {
        model::Notice notice;
        notice.noticeId = row.id;
        notice.title = row.title;
        notice.content = row.content;
        notice.seen = row.seen;
        if (row.picture) notice.image = pictureAddress.toStdString();
        // Looks at the first character only, which is the terminator in an empty text. Link and
        // link title are set together or both stay unset.
        if (*row.link) {
            notice.link = row.link;
            notice.linkTitle = "بیشتر بخوانید";
        }
        notice.noticeDate = common::toRecordDate(QDateTime(QDate(2024, 12, 1), QTime(10, 30)).addDays(ago++));
        box.put(row.id, std::make_shared<const model::Notice>(notice));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "notice_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    FakeNoticeServer server;
    // Keyed by path; the address given to fill() points here, so the picture goes through the real
    // fetching code.
    server.replies["/shelf.png"] = {200, shelfPicture(), "image/png"};

    for (const auto& language : screenshots::kLanguages) {
        // Locale and direction are set before the fixture builds its widgets, so the pages are
        // created in the language being drawn.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A new fixture for each width gives an empty box again, which the first picture
            // depends on. Each language yields eight files: four pictures at two widths.
            ScreenFixture store;
            BackendServices backend({.address = server.address()});
            NoticePictures pictures({}, nullptr, stand_in::policies());
            const NoticeSetup setup{.data = store.data(), .users = store.users, .backend = backend, .pictures = pictures};
            registerNoticeRoutes(store.routes(), setup);
            store.open(kNoticeRoute, QSize(width, 760));
            // The reference belongs to the navigator's page and is good only while that page is
            // open; the carousel below is made its child.
            auto& page = *qobject_cast<NoticeScreen*>(store.navigator().currentPage());
            screenshots::settle(200);
            screenshots::save(store.window(), out, QStringLiteral("notices-empty") + suffix);

            fill(store.noticeBox, server.url(QStringLiteral("/shelf.png")));
            // Longer than the wait before, since the rows must appear and the picture has to be
            // fetched from the server and decoded.
            screenshots::settle(600);
            screenshots::save(store.window(), out, QStringLiteral("notices") + suffix);

            // Newest key first, the rows are n3, n2, n1, so row 1 is n2, the notice with the
            // picture.
            page.tapRow(1);
            screenshots::settle(600);
            screenshots::save(store.window(), out, QStringLiteral("notice-detail") + suffix);
            // The dialog must be gone before the carousel is drawn over the same page. The test
            // for null covers a tap that opened nothing.
            if (auto* card = widgets::OverlayHost::of(&store.window())->topModal()) card->dismiss();
            screenshots::settle(400);

            auto* carousel = new NoticeCarousel(setup, {}, &page);
            // A child widget does not fill its own background by default, and this one lies on top
            // of the list.
            carousel->setAutoFillBackground(true);
            // At 450 the carousel takes the full width; at 1200 it stops at 700.
            carousel->setGeometry(0, 0, std::min(width, 700), 100);
            carousel->show();
            carousel->raise();
            screenshots::settle(600);
            screenshots::save(*carousel, out, QStringLiteral("notice-carousel") + suffix);
            // Deleting it takes it out of the page's children, so the page does not delete it
            // again when the fixture ends.
            delete carousel;
        }
    }
    return 0;
}
