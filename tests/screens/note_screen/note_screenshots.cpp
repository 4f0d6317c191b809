// Renders the reminder list, the carousel on the home page and the note
// dialogs at 450, 700 and 1200 wide, in Persian and in English.
// Usage: note_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/widgets/overlay_host.h"
#include "reminder_records.h"
#include "screens/home_screen/home_page.h"
#include "screens/note_screen/note_list_screen.h"
#include "screens/note_screen/note_routes.h"
#include "screens/note_screen/panels/add_task_panel.h"
#include "screens/note_screen/panels/bill_info_panel.h"
#include "screens/note_screen/panels/note_info_panel.h"
#include "support/screenshot_kit.h"

using namespace note;
using reminders::share;

namespace {

// Reminders of today and of the days before, one of each kind.
void fill(ScreenFixture& store, const QDateTime& now) {
    // A fixed hour keeps the reminders on today's date whatever time the program runs. The earlier
    // ones lie three days back and fill the past list.
    const QDateTime today(now.date(), QTime(15, 0));
    const QDateTime before = today.addDays(-3);
    // The bill is due itself and also holds a cheque due at the same moment, so one record yields
    // two kinds of reminder. The name, phone and number set next are there for the bill dialog.
    model::Bill due = reminders::bill("b1", today, {reminders::aCheque("c1", today, 2500000)});
    due.billNumber = 1045;
    due.customer->nickName = "آقا علی";
    due.customer->phone = "09121234567";
    store.billBox.put("b1", share(due));
    store.billBox.put("b2", share(reminders::bill("b2", before)));
    store.ledgerBox.put("l1", share(reminders::ledger("l1", before, {reminders::aCheque("c2", before, 800000)})));
    // Five hours before 15:00 puts this note at 10:00, still on the same day.
    model::NoteDorv call = reminders::aNote("n1", today.addSecs(-3600 * 5));
    call.title = "تماس با پخش البرز برای سفارش چای";
    call.subTitle = "پنجاه بسته چای سیاه و بیست بسته چای سبز";
    store.noteBox.put("n1", share(call));
    model::NoteDorv done = reminders::aNote("n2", today);
    done.title = "واریز اجاره مغازه";
    // Shows a ticked tile beside the open ones.
    done.isDone = true;
    store.noteBox.put("n2", share(done));
    // The stock of 2 is below the limit of 10, which is what makes a ware a reminder.
    store.wareBox.put("w1", share(reminders::ware("چای ممتاز ۵۰۰ گرمی", 2, 10)));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "note_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Language and direction are set before any widget of the round is created, so each page
        // is built with the right texts and layout.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 700, 1200}) {
            // Added to every picture name, for example "-450" after the language tag, so no round
            // overwrites another.
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            {
                // A new store for each round keeps records and open pages of the last one out of
                // the pictures; the block ends its life before the home page is built.
                ScreenFixture store;
                const NoteSetup setup{store.data(), store.users};
                registerNoteRoutes(store.routes(), setup);
                store.open(kNoteListRoute, QSize(width, 800));
                auto& page = *qobject_cast<NoteListScreen*>(store.navigator().currentPage());
                screenshots::settle(200);
                // Must come before fill(), as it shows the list with no reminders.
                screenshots::save(store.window(), out, QStringLiteral("reminders-empty") + suffix);
                fill(store, QDateTime::currentDateTime());
                // Gives the list time to take in the records through events; a picture taken at
                // once could still show the empty page.
                screenshots::settle(300);
                screenshots::save(store.window(), out, QStringLiteral("reminders") + suffix);

                // Closes the dialog on top, if there is one, and waits for it to leave. Without
                // this, the next dialog would be pictured above the last.
                const auto closeTop = [&store] {
                    if (auto* card = widgets::OverlayHost::of(&store.window())->topModal()) card->dismiss();
                    screenshots::settle(400);
                };
                page.openAddTask();
                screenshots::settle(500);
                screenshots::save(store.window(), out, QStringLiteral("add-task") + suffix);
                closeTop();
                (new NoteInfoPanel(setup, page, store.noteBox.get("n1")))->open(&page);
                screenshots::settle(500);
                // The dialog is built from the record fetched from the box, so it depends on
                // fill() having stored "n1"; the bill dialog likewise needs "b1".
                screenshots::save(store.window(), out, QStringLiteral("note-info") + suffix);
                closeTop();
                (new BillInfoPanel(setup, page, store.billBox.get("b1")))->open(&page);
                screenshots::settle(500);
                screenshots::save(store.window(), out, QStringLiteral("bill-info") + suffix);
                closeTop();
            }
            {
                ScreenFixture store;
                // The home page gets its own store, filled before it opens, so the carousel has
                // tiles from the start.
                fill(store, QDateTime::currentDateTime());
                openHome(store, width);
                screenshots::settle(400);
                // The sixth and last picture for this language and width.
                screenshots::save(store.window(), out, QStringLiteral("home-carousel") + suffix);
            }
        }
    }
    return 0;
}
