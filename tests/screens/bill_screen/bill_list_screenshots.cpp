// Renders the bill list at three window widths, in Persian and in English:
// the sale bills, a bill selected (side panel or opened row), the purchase
// bills, the delete questions of a row and of the details, and the empty list.
// Usage: bill_list_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QAbstractButton>
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "bill_list_rig.h"
#include "common/widgets/modal_card.h"
#include "screens/bill_screen/panels/bill_info_panel.h"
#include "screens/bill_screen/parts/bill_list_model.h"
#include "screens/bill_screen/services/prepared_bills.h"
#include "support/screenshot_kit.h"

namespace {

// The window is left to settle first, or the picture could catch an animation halfway. The ".png"
// ending is also what makes Qt choose the format.
void save(QWidget& window, const QDir& out, const QString& name) {
    screenshots::settle(400);
    window.grab().save(out.filePath(name + QStringLiteral(".png")));
}

// Six sale bills and two purchase bills, with sums above, at and below zero so that the different
// payable colours appear, and names in both scripts.
void fillShop(BillListRig& rig) {
    const struct {
        const char* first;
        const char* last;
        int64_t number;
        const char* type;
        double owed;
        int daysAgo;
    } bills[] = {
        {"مریم", "احمدی", 1024, "sale", 1'250'000, 0},  {"علی", "رضایی", 1023, "sale", 0, 1},
        {"Sara", "Miller", 1022, "sale", -45'000, 2},   {"حسین", "کریمی", 1021, "sale", 380'500, 3},
        {"زهرا", "محمدی", 1020, "sale", 0, 5},          {"رضا", "زند", 1019, "sale", 12'000'000, 8},
        {"شرکت پخش", "البرز", 1018, "cost", 54'300'000, 1}, {"بازرگانی", "نوین", 1017, "cost", 0, 4},
    };
    int n = 0;
    for (const auto& b : bills) {
        // Ids run from `b-1` to `b-8`. The customer's contact details have no place in `Spec`, so
        // the bill is saved a second time with them added.
        auto stored = rig.put({.id = "b-" + std::to_string(++n),
                               .first = b.first,
                               .last = b.last,
                               .number = b.number,
                               .type = std::string(b.type),
                               .owed = b.owed,
                               .daysAgo = b.daysAgo});
        model::Bill more = *stored;
        // Bills with an odd `n` get a nickname and even ones an empty string, so both forms can be
        // seen.
        more.customer->nickName = n % 2 ? "مشتری ثابت" : "";
        more.customer->phone = "09121234567";
        more.customer->phoneNumbers = std::vector<std::string>{"02144556677"};
        more.description = "تحویل در محل فروشگاه";
        // Replaces the record under the same id. The copy keeps its edit date, so the order of the
        // list stays as given by `daysAgo`.
        rig.store.billBox.put(*more.billId, std::make_shared<const model::Bill>(more));
    }
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "bill_list_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        // Language and direction are set before the rig is made, so its pages are built in them
        // from the start.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 700, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // A new rig for each width, so the selection, kind and search left by the last
            // pictures do not show up in the next.
            BillListRig rig({width, 800});
            fillShop(rig);
            bill::BillListScreen& page = rig.open();
            save(rig.store.window(), out, QStringLiteral("bills") + suffix);
            // Newest edit first makes row 1 the bill `b-2`, which owes nothing.
            page.tapRow(1);
            save(rig.store.window(), out, QStringLiteral("bills-selected") + suffix);
            // The details' own delete asks about the bill by its party's name.
            if (auto* panel = rig.store.window().findChild<bill::BillInfoPanelDesktop*>()) {
                // Widths that open the row instead have no such panel, and so no picture of its
                // question.
                panel->deleteButton()->click();
                save(rig.store.window(), out, QStringLiteral("bills-panel-delete") + suffix);
                // Dismissed without an answer, so no bill is deleted and the next pictures still
                // have the full list.
                if (auto* card = rig.topCard()) card->dismiss();
            }
            // Row 0 lies above the selected one, so actions opened under row 1 do not shift it.
            page.deleteRow(0);
            save(rig.store.window(), out, QStringLiteral("bills-delete") + suffix);
            if (auto* card = rig.topCard()) card->dismiss();
            page.setType(bill::kCostType);
            save(rig.store.window(), out, QStringLiteral("bills-cost") + suffix);
            // Comes last, because the search stays on and would empty any picture taken after it.
            page.setSearch(QStringLiteral("zzz"));
            save(rig.store.window(), out, QStringLiteral("bills-empty") + suffix);
        }
    }
    return 0;
}
