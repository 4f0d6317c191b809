// Renders the customer pages at four window widths, in Persian and in
// English: the editor empty and filled, the list browsing, selecting and
// picking, the details dialog and side panel, and the counter-party card's
// two faces.
// Usage: customer_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/time/record_date.h"
#include "common/widgets/modal_card.h"
#include "customer_rig.h"
#include "screens/customer_screen/add_customer_screen.h"
#include "screens/customer_screen/customer_list_screen.h"
#include "support/screenshot_kit.h"

namespace {

// The window settles before the grab, so that a page or dialog just opened is not caught half
// drawn.
void save(QWidget& window, const QDir& out, const QString& name) {
    screenshots::settle(400);
    window.grab().save(out.filePath(name + QStringLiteral(".png")));
}

// A picture that reads as one: sky, hills and a sun.
QString landscape(const CustomerRig& rig) {
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor(0x4F, 0xC3, 0xF7));
    sky.setColorAt(1, QColor(0xE1, 0xF5, 0xFE));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xB3, 0x00));
    painter.drawEllipse(QPointF(480, 110), 55, 55);
    painter.setBrush(QColor(0x43, 0xA0, 0x47));
    // The centre lies below the 360 pixel high image: with y 420 and a vertical radius of 180 the
    // top reaches y 240, so only a rounded hill shows. The next ellipse peaks at 440 - 170 = 270
    // in the same way.
    painter.drawEllipse(QPointF(160, 420), 330, 180);
    painter.setBrush(QColor(0x2E, 0x7D, 0x32));
    painter.drawEllipse(QPointF(560, 440), 300, 170);
    // The painter must let go of the image before it is saved and before it goes out of scope.
    painter.end();
    const QString path = QDir(rig.documents.path()).filePath("landscape.jpg");
    image.save(path);
    return path;
}

model::DateTime daysAgo(int days) { return common::toRecordDate(QDateTime::currentDateTime().addDays(-days)); }

// Puts six customers under the ids c-1 to c-6, mixing Persian and Latin names, and empty nick
// names and phones, so the pages show both full and sparse rows. The callers rely on c-1 having a
// picture and on c-3 being the Latin name.
void fillShop(CustomerRig& rig) {
    const struct {
        const char* name;
        const char* lastName;
        const char* nick;
        const char* phone;
        int age;
    } people[] = {
        {"مریم", "احمدی", "خانم احمدی", "09121234567", 3},  {"علی", "رضایی", "", "09351112233", 10},
        {"Sara", "Miller", "Sara M.", "+44 20 7946 0958", 30}, {"حسین", "کریمی", "آقای کریمی", "", 45},
        {"زهرا", "محمدی", "", "02188776655", 60},           {"رضا", "زند", "رضا جان", "09190001122", 90},
    };
    int n = 0;
    for (const auto& p : people) {
        model::User u;
        u.userId = "c-" + std::to_string(++n);
        u.name = p.name;
        u.lastName = p.lastName;
        u.nickName = p.nick;
        u.phone = p.phone;
        u.phoneNumbers = std::vector<std::string>{"02144556677"};
        u.description = "مشتری ثابت فروشگاه، خرید ماهانه";
        // `n` has already been raised for this person, so the scores run from 9.0 for c-1 down to
        // 4.0 for c-6.
        u.score = 10.0 - n;
        u.createDate = daysAgo(p.age);
        // Whole-number division: an age of 3 gives 1 day ago and 45 gives 22, so the edit date
        // falls after the creation date for these ages.
        u.modifiedDate = daysAgo(p.age / 2);
        if (n == 1) u.image = landscape(rig).toStdString();
        rig.put(u);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "customer_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Language and direction are set before the rig is built, so its window and pages are
        // created under them.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A new rig for each width starts again from an empty store, so ids, routes and
            // selections do not carry over from the picture before.
            CustomerRig rig({width, 800});
            fillShop(rig);

            rig.store.navigator().push(customer::kAddCustomerRoute);
            save(rig.store.window(), out, QStringLiteral("editor-empty") + suffix);
            rig.store.navigator().pop();
            // The same route as above, now given a record: this fills the editor, where the push
            // without one left it empty.
            rig.store.navigator().push(customer::kAddCustomerRoute, rig.stored("c-1"));
            save(rig.store.window(), out, QStringLiteral("editor-filled") + suffix);
            rig.store.navigator().pop();

            rig.store.navigator().push(customer::kCustomerListRoute, std::nullopt);
            // Belongs to the page on top, so the pointer must not be used after the pop that ends
            // the list pictures.
            auto* list = rig.page<customer::CustomerListScreen>();
            save(rig.store.window(), out, QStringLiteral("list") + suffix);
            list->tapRow(0);
            save(rig.store.window(), out, QStringLiteral("list-shown") + suffix);
            // Details shown in a side panel leave no modal to close, hence the null check. A
            // dialog has to go before the next picture, or it would cover the list.
            if (auto* card = widgets::OverlayHost::of(&rig.store.window())->topModal()) card->dismiss();
            // The long press starts a selection, so the tap that follows adds a second row to it
            // instead of showing that customer's details.
            list->longPressRow(1);
            list->tapRow(2);
            save(rig.store.window(), out, QStringLiteral("list-selecting") + suffix);
            // The selection is emptied first so that the next picture shows only the empty result.
            // No name in `fillShop` contains "zzz".
            list->clearSelection();
            list->setSearch(QStringLiteral("zzz"));
            save(rig.store.window(), out, QStringLiteral("list-empty") + suffix);
            rig.store.navigator().pop();

            // The card's two faces side by side, as an editor holds them.
            static constexpr app::Route<> kCardsRoute{"/cards"};
            // The page is built when the route is pushed, and the builder holds the rig by
            // reference. Both happen within this turn of the loop, while the rig is alive.
            rig.store.routes().add(kCardsRoute, [&rig, width] {
                auto page = std::make_unique<app::Page>(kCardsRoute.name());
                // Below 500 pixels the three cards would not fit side by side, so they are
                // stacked.
                auto* row = new QBoxLayout(width < 500 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, page.get());
                row->addWidget(new customer::CustomerInfoHolder({}, rig.store.users), 0, Qt::AlignTop);
                row->addWidget(new customer::CustomerInfoHolder({.customer = rig.stored("c-1"), .showDetailsOnTap = true},
                                                                rig.store.users),
                               0, Qt::AlignTop);
                row->addWidget(new customer::CustomerInfoHolder({.customer = rig.stored("c-3")}, rig.store.users), 0,
                               Qt::AlignTop);
                row->addStretch();
                return page;
            });
            rig.store.navigator().push(kCardsRoute);
            save(rig.store.window(), out, QStringLiteral("cards") + suffix);
            // Index 1 is the second card added to the row, the one with c-1 and
            // `showDetailsOnTap`. Adding or reordering cards above shifts this index.
            rig.store.window().findChildren<customer::CustomerInfoHolder*>()[1]->openDetails();
            save(rig.store.window(), out, QStringLiteral("card-details") + suffix);
        }
    }
    return 0;
}
