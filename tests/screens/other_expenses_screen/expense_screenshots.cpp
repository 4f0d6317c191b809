// Renders the other expenses list at 450, 700 and 1200 wide, in Persian and in
// English: empty, filled, with the details dialog or side panel, and the editor.
// Usage: expense_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/time/record_date.h"
#include "common/widgets/overlay_host.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/other_expenses_screen/other_expenses_screen.h"
#include "screens/other_expenses_screen/panels/add_expense_panel.h"
#include "services/box_names.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"

using namespace other_expenses;

namespace {

// Six entries that cover both types, whole amounts up to seven digits, one fraction (e6, 150000.5)
// and one row without a description, so a single picture shows these layouts together.
void fill(dorv::Box<model::Payment>& box) {
    const std::vector<std::tuple<const char*, double, const char*, const char*>> rows{
        {"e1", 4500000, "cost", "اجاره ماه آذر"},       {"e2", 250000, "sale", "فروش کارتن و ضایعات"},
        {"e3", 1200000, "cost", "قبض برق و گاز"},       {"e4", 85000, "cost", "پیک و حمل بار"},
        {"e5", 3000000, "sale", "درآمد تعمیرات"},       {"e6", 150000.5, "cost", ""}};
    // Counts forward in spite of its name: e1 is dated 1 December 2024 and e6 five days later, so
    // the last row is the newest. Fixed dates keep the pictures independent of the day of the run.
    int ago = 0;
    for (const auto& [id, amount, type, description] : rows) {
        model::Payment entry;
        entry.paymentId = id;
        entry.method = "other";
        entry.amount = amount;
        entry.type = type;
        // The empty text of e6 is not assigned, so that entry keeps whatever description a fresh
        // Payment starts with.
        if (*description) entry.description = description;
        entry.deliveryDate = common::toRecordDate(QDateTime(QDate(2024, 12, 1), QTime(10, 30)).addDays(ago++));
        box.put(id, std::make_shared<const model::Payment>(entry));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "expense_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Locale and layout direction are set before the fixture and its page are built, so the
        // widgets are created in the language being pictured.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran) : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 700, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A new fixture for each language and width: the first picture needs a list without
            // the entries of the round before.
            ScreenFixture store;
            auto& box = store.expenseBox;
            for (const char* text : {"اجاره مغازه", "قبض برق", "حقوق کارگر"})
                store.users.addDescription({{dorv::Value("id"), dorv::Value("expense")},
                                            {dorv::Value("value"), dorv::Value(text)},
                                            {dorv::Value("isPrivate"), dorv::Value(int64_t{1})}});
            registerOtherExpensesRoutes(store.routes(), {store.data(), store.users});
            store.open(kOtherExpensesRoute, QSize(width, 760));
            auto& page = *qobject_cast<OtherExpensesScreen*>(store.navigator().currentPage());
            screenshots::settle(200);
            screenshots::save(store.window(), out, QStringLiteral("expenses-empty") + suffix);

            // The entries go in while the page is open, so the second picture also depends on the
            // list following its box.
            fill(box);
            screenshots::settle(200);
            screenshots::save(store.window(), out, QStringLiteral("expenses") + suffix);

            page.tapRow(1);
            screenshots::settle(500);
            screenshots::save(store.window(), out, QStringLiteral("expenses-details") + suffix);
            // The details may stand in a side panel instead of a dialog, so there may be no modal
            // card to dismiss.
            if (auto* card = widgets::OverlayHost::of(&store.window())->topModal()) card->dismiss();
            // Time for the closed card to disappear before the editor is opened over the page.
            screenshots::settle(400);

            (new AddExpensePanel({store.data(), store.users}, page, box.get("e6")))->open(&page);
            // The editor holds e6, the entry with a fractional amount and no description.
            screenshots::settle(500);
            screenshots::save(store.window(), out, QStringLiteral("expenses-editor") + suffix);
            if (auto* card = widgets::OverlayHost::of(&store.window())->topModal()) card->dismiss();
            screenshots::settle(400);
        }
    }
    return 0;
}
