// Renders the book-account editor at 450, 500, 700 and 1200 wide, in Persian and
// in English: a new account, a customer's account with lines, payments and
// bills, and a supplier's account.
// Usage: add_book_account_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/time/record_date.h"
#include "ledger_rig.h"
#include "support/screenshot_kit.h"

namespace {

// A negative count gives a day ahead: daysAgo(-20) is twenty days from now.
model::DateTime daysAgo(int days) { return common::toRecordDate(QDateTime::currentDateTime().addDays(-days)); }

// The name also serves as the line's id, so names should differ within one account. Quantity may
// be fractional if the number type allows it, and the price may be negative.
model::Purchase line(const char* name, model::Number quantity, double price, int days, bool cost = false) {
    model::Purchase p;
    p.wareName = name, p.unit = "piece", p.quantity = quantity, p.purchaseId = name;
    p.sale = price;
    // A cost line carries its price in both sale and cost, and is marked as a cost.
    if (cost) p.cost = price, p.isCost = true;
    p.deliveryDate = daysAgo(days), p.modifiedDate = daysAgo(days), p.createDate = daysAgo(days);
    return p;
}

model::Payment payment(const char* method, model::Number amount, const char* id, const char* description, int days) {
    model::Payment p;
    p.method = method, p.amount = amount, p.paymentId = id, p.deliveryDate = daysAgo(days);
    // A null description leaves the field as the model sets it up; assigning the null pointer to
    // text would not be valid.
    if (description) p.description = description;
    return p;
}

// Makes a bill with a single line and a part payment: 4 * 420000 is 1680000, of which 500000 is
// paid.
model::Bill billOf(const char* id, int64_t number, const char* type, const model::User& party, int days) {
    model::Bill b;
    b.billId = id, b.billNumber = number, b.type = type, b.customer = party;
    b.billDate = daysAgo(days), b.modifiedDate = daysAgo(days);
    // Turning type into a string compares its letters; comparing the two pointers would not.
    b.purchases = {line("کاغذ A4", 4, 420000, days, std::string(type) == "cost")};
    b.payments = {payment("cash", 500000, id, nullptr, days)};
    return b;
}

// Builds an account, puts it into the rig's store and returns the same record, so the editor is
// opened on an account the store already knows.
std::shared_ptr<const model::Ledger> account(LedgerRig& rig, const char* id, const char* type,
                                             const model::User& party, std::vector<model::Purchase> lines,
                                             std::vector<model::Payment> payments) {
    model::Ledger l;
    l.ledgerId = id, l.type = type, l.customer = party, l.purchases = std::move(lines), l.payments = std::move(payments);
    // The account began forty days ago, was changed two days ago and falls due in twenty days.
    l.ledgerDate = daysAgo(40), l.modifiedDate = daysAgo(2), l.dueDate = daysAgo(-20);
    auto record = std::make_shared<const model::Ledger>(l);
    rig.store.ledgerBox.put(id, record);
    return record;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "add_book_account_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Locale and direction are set before the rig is built, so that its widgets are created in
        // the right language.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A new rig for each language and width, so the same ids can be used again in every
            // round.
            LedgerRig rig({width, 900});
            // The names match those in the lines below, so each line has a ware in the store.
            for (const char* name : {"مداد مشکی", "دفتر ۱۰۰ برگ", "خودکار آبی", "جوهر مشکی", "کاغذ A4", "پاک‌کن"})
                rig.ware(name, 20, 15000);
            const auto reza = rig.customer("c1", "رضا", "کریمی");
            const auto mina = rig.customer("c2", "مینا", "توکلی");
            // Two sale bills go to the customer and one cost bill to the supplier. The parties
            // must exist first, because each bill takes in its party's record.
            for (const auto& [id, number, type, party, days] :
                 {std::tuple{"b1", 124, "sale", reza, 6}, std::tuple{"b2", 131, "sale", reza, 3},
                  std::tuple{"b3", 87, "cost", mina, 9}})
                rig.store.billBox.put(id, std::make_shared<const model::Bill>(billOf(id, number, type, *party, days)));
            // The lines come to 180000 + 255000 - 22000 = 413000 and the payments to 770000, so
            // this account shows more paid than bought, along with a negative line and a discount.
            const auto customerAccount =
                account(rig, "l1", "customer", *reza,
                        {line("مداد مشکی", 12, 15000, 2), line("دفتر ۱۰۰ برگ", 3, 85000, 5),
                         line("خودکار آبی", 1, -22000, 4)},
                        {payment("cheque", 750000, "p1", "چک بانک ملت", 10), payment("discount", 20000, "p2", nullptr, 1)});
            // Here the card payment matches the line exactly: 40 * 9000 is 360000.
            const auto supplierAccount = account(rig, "l2", "supplier", *mina,
                                                 {line("جوهر مشکی", 40, 9000, 12, true)},
                                                 {payment("card", 360000, "p3", nullptr, 12)});

            // A null record with a kind opens an empty editor for a new account.
            rig.open({nullptr, QStringLiteral("customer")});
            screenshots::settle(300);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledger-new") + suffix);
            // Takes the editor off the stack, so the next one opens from the same starting point.
            rig.store.navigator().pop();

            rig.open({customerAccount});
            screenshots::settle(300);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledger-customer") + suffix);
            rig.store.navigator().pop();

            rig.open({supplierAccount});
            screenshots::settle(300);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledger-supplier") + suffix);
            // Asked last, as the question stays open over the editor and the rig is then dropped
            // without going back.
            rig.editor()->requestLeave();
            screenshots::settle(300);
            screenshots::save(rig.store.window(), out, QStringLiteral("ledger-leave-question") + suffix);
        }
    }
    return 0;
}
