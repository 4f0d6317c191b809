// Renders the book-account list with its side panel, an expanded tile and the
// details dialog, and the cheque list with its dialog, at 450, 700 and 1200
// wide, in Persian and in English.
// Usage: book_account_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "ledger_list_rig.h"
#include "screens/cheque_screen/cheque_list_screen.h"
#include "screens/ledger_screen/book_account_screen.h"
#include "screens/ledger_screen/panels/ledger_info_panel.h"
#include "screens/note_screen/reminder_records.h"
#include "support/screenshot_kit.h"

using reminders::share;

namespace {

// Takes the shared reminder person and overrides what the pictures show. The phone numbers are the
// same for everybody.
model::User person(const std::string& id, const std::string& name, const std::string& lastName,
                   const std::string& nickName) {
    model::User u = reminders::person(name);
    u.userId = id, u.lastName = lastName, u.nickName = nickName, u.phone = "09121234567";
    u.phoneNumbers = std::vector<std::string>{"02188776655"};
    return u;
}

model::Purchase line(const std::string& name, double quantity, double sale) {
    model::Purchase p;
    p.wareName = name, p.quantity = quantity, p.sale = sale, p.unit = "piece";
    return p;
}

model::Payment paid(const std::string& id, const std::string& method, double amount) {
    model::Payment p = reminders::aCheque(id, reminders::at(12, 10), amount);
    // aCheque() supplies the base record and the method is overwritten afterwards, so a "card"
    // payment made here still carries the owner, serial and description of a cheque.
    p.method = method;
    p.ownerName = "حسن کریمی";
    p.chequeSerial = "۴۵۶۷۸۹";
    p.description = "چک صیادی بانک ملت";
    return p;
}

void fill(ScreenFixture& store) {
    // The customers are chosen to show different band colours at 100,000 a piece: l1 is 1,200,000
    // - 2,000,000 = -800,000, l2 comes to exactly 0, and l4 is 2,000,000 - 500,000 = 1,500,000. l5
    // is a supplier, so it does not belong to the customer list.
    const struct {
        const char* id;
        const char* name;
        const char* lastName;
        const char* nick;
        double quantity;
        double paid;
        const char* type;
        // False leaves dueDate unset, so l2 shows how an account without a due date looks.
        bool due;
    } accounts[] = {
        {"l1", "علی", "رضایی", "آقا علی", 12, 2000000, "customer", true},
        {"l2", "مریم", "احمدی", "خانم احمدی", 4, 400000, "customer", false},
        {"l3", "رضا", "کریمی", "سوپر رضا", 3, 900000, "customer", true},
        {"l4", "سارا", "بهرامی", "", 20, 500000, "customer", true},
        {"l5", "پخش", "البرز", "پخش البرز", 40, 1000000, "supplier", true},
    };
    for (const auto& a : accounts) {
        model::Ledger l;
        l.ledgerId = a.id;
        l.type = a.type;
        l.customer = person(std::string("c-") + a.id, a.name, a.lastName, a.nick);
        l.purchases = std::vector<model::Purchase>{line("چای ممتاز", a.quantity, 100000)};
        // Each account is paid by one cheque, which also gives the cheque list its rows. The ids
        // are built from the account's id and so stay distinct.
        l.payments = std::vector<model::Payment>{paid(std::string("p-") + a.id, "cheque", a.paid)};
        l.ledgerDate = reminders::date(reminders::at(1, 9));
        l.modifiedDate = reminders::date(reminders::at(5, 9));
        l.description = "حساب فروش عمده";
        if (a.due) l.dueDate = reminders::date(reminders::at(25, 9));
        store.ledgerBox.put(a.id, share(l));
    }
    // Adds a cheque that belongs to a bill, beside those that belong to accounts, together with a
    // card payment on the same bill.
    model::Bill b = reminders::bill("b1", std::nullopt,
                                    {paid("c-b1", "cheque", 2500000), paid("k-b1", "card", 100000)});
    store.billBox.put("b1", share(b));
}

}  // namespace

int main(int argc, char** argv) {
    // The application object must exist before the fonts are loaded, the theme is applied or a
    // widget is made.
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "book_account_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Locale and direction are set before the rig is built, so the pages are created with the
        // right texts and side. Both are global and hold until the next language.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 700, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A fresh rig for every width, so no selection, search or open card carries over from
            // the picture set before.
            LedgerListRig rig({width, 800});
            fill(rig.store);
            // Dismisses the top card if there is one, then waits so that a half-closed card does
            // not appear in the next picture.
            const auto closeTop = [&rig] {
                if (auto* card = rig.topCard()) card->dismiss();
                screenshots::settle(400);
            };

            rig.store.navigator().push(ledger::kBookAccountListRoute);
            auto& ledgers = *rig.page<ledger::BookAccountScreen>();
            screenshots::settle(300);
            // What the tap shows depends on the width: a wide window opens the side panel, a
            // narrow one expands the tile.
            ledgers.tapLedger("l3");
            screenshots::settle(400);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledgers") + suffix);
            // Expands a tile directly, whatever the width, so the wide pictures show one too.
            ledgers.toggleExpanded("l1");
            screenshots::settle(400);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledgers-expanded") + suffix);
            (new ledger::LedgerInfoPanel({rig.store.data(), rig.store.users}, ledgers, rig.store.ledgerBox.get("l1")))
                ->open(&ledgers);
            screenshots::settle(500);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledger-info") + suffix);
            closeTop();
            // Matches no account, which brings up the placeholder. The dialog is closed first, or
            // it would cover the list.
            ledgers.setSearch(QStringLiteral("zzz"));
            screenshots::settle(200);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledgers-empty") + suffix);

            // Pushed on top of the account list, which stays beneath it until the rig is
            // destroyed.
            rig.store.navigator().push(cheque::kChequeListRoute, std::nullopt);
            auto& cheques = *rig.page<cheque::ChequeListScreen>();
            screenshots::settle(300);
            screenshots::save(rig.store.window(), out, QStringLiteral("cheques") + suffix);
            // Opens the dialog of the first cheque, so the list must have at least one row; fill()
            // provides for that.
            cheques.tapRow(0);
            screenshots::settle(500);
            screenshots::save(rig.store.window(), out, QStringLiteral("cheque-info") + suffix);
            closeTop();
        }
    }
    // There is no exec(): the settle() calls run the events the pictures need, and the program
    // ends after the last one.
    return 0;
}
