// Renders the line dialog (a sale line, a returned line, a cost line), the
// payment dialog (cash, a cheque with its rows, and a book account's) and the print panel at
// 450, 500, 700 and 1200 wide, in Persian and in English.
// Usage: bill_dialog_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/time/record_date.h"
#include "printing/invoice_fixtures.h"
#include "screens/bill_screen/shared/panels/payment_to_bill.h"
#include "screens/bill_screen/panels/print_panel.h"
#include "screens/bill_screen/shared/panels/ware_to_bill_panel.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"

using namespace bill;

namespace {

// Giving a cost is what makes this a cost line, since isCost follows from it; a negative sale
// price makes a returned one. The dates are fixed so that the pictures do not change from day to
// day.
model::Purchase line(const char* name, double sale, std::optional<double> cost = std::nullopt) {
    model::Purchase l;
    l.wareName = name, l.unit = "pack", l.sale = sale, l.quantity = 2.5, l.tax = 9, l.discount = 5.0;
    l.cost = cost, l.isCost = cost.has_value(), l.purchaseId = "p1";
    l.deliveryDate = common::toRecordDate(QDateTime(QDate(2025, 11, 3), QTime(10, 0)));
    return l;
}

// Fills the cheque's own fields too, so the dialog has something to show in each of its extra
// rows.
model::Payment cheque() {
    model::Payment p;
    p.amount = 750000, p.method = "cheque", p.paymentId = "p-1";
    p.deliveryDate = common::toRecordDate(QDateTime(QDate(2025, 11, 3), QTime(10, 0)));
    p.chequeDate = common::toRecordDate(QDateTime(QDate(2025, 12, 20), QTime(0, 0)));
    p.ownerName = "رضا احمدی", p.chequeSerial = "۷۷۸۱۲۳", p.ownerPhone = "۰۹۱۲۱۲۳۴۵۶۷";
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "bill_dialog_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    // One fixture serves all the pictures. Both setups refer to its users, so it has to outlive
    // every dialog.
    ScreenFixture fixture;
    const WareToBillPanel::Setup lineSetup{fixture.data().wares(), &fixture.users, nullptr};
    const PaymentToBill::Setup paymentSetup{{fixture.users, fixture.data().shop()},
                                            nullptr};

    for (const auto& language : screenshots::kLanguages) {
        // The language is set before the page and its cards are made, so their texts are built in
        // it.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            app::Page window(QStringLiteral("/bill"));
            window.setLayoutDirection(language.direction);
            window.resize(width, 900);
            window.show();
            // The card is already open when it gets here, as the call that opens it is the
            // argument. The second wait lets it go away before the next one opens, so each picture
            // shows a single card.
            const auto shoot = [&](widgets::ModalCard* card, const QString& name) {
                screenshots::settle(400);
                screenshots::save(window, out, name + suffix);
                card->dismiss();
                screenshots::settle(400);
            };
            shoot(WareToBillPanel::edit(&window, line("دفتر ۱۰۰ برگ", 85000), false, lineSetup, {}),
                  QStringLiteral("line-sale"));
            shoot(WareToBillPanel::edit(&window, line("خودکار آبی", -22000), false, lineSetup, {}),
                  QStringLiteral("line-returned"));
            shoot(WareToBillPanel::edit(&window, line("کاغذ A4", 420000, 380000), true, lineSetup, {}),
                  QStringLiteral("line-cost"));
            // No payment is passed, so the dialog starts a new one for the given payable; the
            // cheque below is passed in and opens for editing.
            shoot(PaymentToBill::ask(&window, 1250000, std::nullopt, paymentSetup, {}), QStringLiteral("payment-cash"));
            shoot(PaymentToBill::ask(&window, 0, cheque(), paymentSetup, {}), QStringLiteral("payment-cheque"));
            // A copy, so that the book account's label does not reach the plain payment dialogs of
            // the next width. The label is read inside the loop because it depends on the current
            // language.
            PaymentToBill::Setup accountSetup = paymentSetup;
            accountSetup.buttonLabel = app::AppLocalizations::current().addToAccount();  // as a book account asks
            shoot(PaymentToBill::ask(&window, 640000, std::nullopt, accountSetup, {}), QStringLiteral("payment-account"));
            shoot(PrintPanel::show(window, invoice_fixtures::twoLineBill(), {fixture.users}), QStringLiteral("print-panel"));
        }
    }
    return 0;
}
