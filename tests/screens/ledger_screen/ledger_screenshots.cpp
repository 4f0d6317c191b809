// Renders the book part at 450 and 1200 wide, in Persian and in English:
// an account's payments, lines (one returned) and bills, and the empty part.
// Usage: ledger_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "model/iso_date.h"
#include "screens/ledger_screen/parts/book_part.h"
#include "support/screenshot_kit.h"

namespace {

// One day in microseconds, the unit of DateTime::micros: 24 × 3600 × 1,000,000.
constexpr int64_t kDay = 86'400'000'000;

model::DateTime daysAgo(int days) { return {model::now().micros - days * kDay, false}; }

// A null description leaves the field unset, which lets the pictures show a payment with and
// without a note.
model::Payment payment(const char* method, model::Number amount, const char* description, int days) {
    model::Payment p;
    p.method = method, p.amount = amount, p.deliveryDate = daysAgo(days);
    if (description) p.description = description;
    return p;
}

model::Purchase line(const char* name, model::Number quantity, model::Number sale, int days, const char* unit = "piece") {
    model::Purchase p;
    // The name doubles as the purchase id, so lines shown together need different names.
    p.wareName = name, p.unit = unit, p.quantity = quantity, p.sale = sale, p.purchaseId = name;
    p.deliveryDate = daysAgo(days), p.modifiedDate = daysAgo(days);
    return p;
}

// The number may be empty, as for a bill that has none yet, so both forms appear in one picture.
model::Bill bill(const char* id, std::optional<int64_t> number, int days) {
    model::Bill b;
    b.billId = id, b.billNumber = number, b.type = "sale", b.billDate = daysAgo(days), b.modifiedDate = daysAgo(days);
    model::User u;
    u.name = "رضا", u.lastName = "کریمی", u.userId = "c1";
    b.customer = u;
    model::Purchase p = line("کاغذ A4", 4, 420000, days, "pack");
    b.purchases = {p};
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before fonts, theme or widgets are touched, as Qt needs the application object
    // for them.
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "ledger_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Locale and layout direction are set before the part is built, so that its texts and
        // layout start out in the right language.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : {450, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // The three vectors are declared ahead of the window. The part holds pointers to them,
            // and locals are destroyed in reverse order, so the window and its part go first.
            std::vector<model::Payment> payments{payment("cash", 500000, nullptr, 3),
                                                 payment("cheque", 750000, "چک بانک ملت", 10),
                                                 payment("discount", 20000, "تخفیف مشتری ثابت", 1)};
            std::vector<model::Purchase> lines{line("مداد مشکی", 12, 15000, 2), line("دفتر ۱۰۰ برگ", 3, 85000, 5),
                                               line("خودکار آبی (برگشتی)", 1, -22000, 4)};
            std::vector<model::Bill> bills{bill("b1", 124, 6), bill("b2", std::nullopt, 8)};

            QWidget window;
            window.setLayoutDirection(language.direction);
            window.resize(width, 900);
            auto* layout = new QVBoxLayout(&window);
            auto* part = new ledger::BookPart({.payments = &payments, .lines = &lines, .bills = &bills});
            // Below 500 the part fills the width of the window; above that it is centred. Adding
            // it to the layout also makes it a child of the window, which then deletes it.
            layout->addWidget(part, 1, width < 500 ? Qt::Alignment() : Qt::AlignHCenter);
            window.show();
            // Gives layout and painting time to finish before the picture is taken.
            screenshots::settle(150);
            screenshots::save(window, out, QStringLiteral("book-part") + suffix);

            // Emptying the vectors changes what the part points to, but it does not redraw by
            // itself, so refresh has to follow.
            payments.clear(), lines.clear(), bills.clear();
            part->refresh();
            screenshots::settle(100);
            screenshots::save(window, out, QStringLiteral("book-part-empty") + suffix);
        }
    }
    return 0;
}
