// Renders the ware picker with lines chosen, the quick add menu and the
// embedded picker at 450 and 1200 wide, in Persian and in English.
// Usage: bill_picker_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "picker_rig.h"
#include "screens/bill_screen/add_purchase_screen.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "screens/bill_screen/quick_add_screen.h"
#include "support/screenshot_kit.h"

using namespace bill;

namespace {

struct Stock {
    const char* name;
    const char* group;
    double sale;
};

// main looks these wares up by their exact names, so renaming one here means renaming it in the
// lists of taps as well, or stored aborts. The names mix Persian and Latin text and short and long
// ones.
const Stock kStock[] = {
    {"دفتر ۱۰۰ برگ", "نوشت‌افزار", 85000},      {"خودکار آبی", "نوشت‌افزار", 22000},
    {"مداد مشکی", "نوشت‌افزار", 9000},          {"کاغذ A4 بسته ۵۰۰ برگی", "نوشت‌افزار", 420000},
    {"پاک‌کن", "نوشت‌افزار", 7000},             {"لیوان سرامیکی", "آشپزخانه", 150000},
    {"قوری چینی گل‌سرخی بزرگ", "آشپزخانه", 640000}, {"Tea towel", "آشپزخانه", 95000},
    {"چسب نواری", "نوشت‌افزار", 18000},         {"ماژیک وایت‌برد", "نوشت‌افزار", 35000},
    {"Stapler", "نوشت‌افزار", 210000},          {"بشقاب", "آشپزخانه", 120000},
};

// Walks the entries and returns the first ware of that name, as a reference into the shop data,
// which must outlive it.
const model::Ware& stored(const services::ShopData& data, const char* name) {
    for (const auto& [key, entry] : data.wares().entries())
        if (entry.ware->wareName == name) return *entry.ware;
    // A name that is not in stock ends the run at once, so a mistyped one cannot go unnoticed as a
    // picture with a line less.
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "bill_picker_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    PickerRig rig;
    int i = 0;
    for (const Stock& s : kStock)
        rig.put(PickerRig::ware(s.name, s.group, {}, s.sale)), ++i;
    const services::ShopData& data = rig.store.data();

    for (const auto& language : screenshots::kLanguages) {
        // Language and direction are set before the pages are pushed, so each page is built under
        // them from the start.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        rig.store.window().setLayoutDirection(language.direction);
        // The pages are pushed anew for each width, so both pictures start from an empty choice
        // and go through the same taps.
        for (const int width : {450, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            rig.store.window().resize(width, 900);

            rig.store.navigator().push(bill::kAddPurchaseRoute, QStringLiteral("sale"));
            auto* picker = rig.page<AddPurchaseScreen>();
            for (const char* name : {"دفتر ۱۰۰ برگ", "دفتر ۱۰۰ برگ", "قوری چینی گل‌سرخی بزرگ", "Stapler", "خودکار آبی"})
                picker->tapWare(stored(data, name));
            // Tapping wares leaves the last of them selected; this tap moves the selection to the
            // first line before the picture is taken.
            picker->tapRow(0);
            screenshots::settle(400);
            screenshots::save(rig.store.window(), out, QStringLiteral("picker") + suffix);
            // Without this the next page would lie on top of this one, with its lines still
            // chosen.
            rig.store.navigator().pop();

            rig.store.navigator().push(bill::kQuickAddRoute);
            auto* menu = rig.page<QuickAddScreen>();
            // The wares tapped next all belong to this group, so the menu still lists them after
            // it is chosen.
            menu->chooseGroup(QStringLiteral("نوشت‌افزار"));
            for (const char* name : {"مداد مشکی", "مداد مشکی", "چسب نواری", "کاغذ A4 بسته ۵۰۰ برگی"})
                menu->tapWare(stored(data, name));
            screenshots::settle(400);
            screenshots::save(rig.store.window(), out, QStringLiteral("quick-add") + suffix);
            rig.store.navigator().pop();
        }
        // The picker a bill editor embeds beside its lines on wide windows.
        std::vector<model::Purchase> lines;
        // Declared after lines, so it is destroyed first, together with the part it owns, while
        // the lines which that part refers to still exist.
        QWidget holder;
        holder.setLayoutDirection(language.direction);
        holder.resize(520, 560);
        // The empty callback means nobody is told of changes, and false makes this a picker for a
        // sale, not for a cost.
        auto* part = new ItemSelectionPart(data, std::make_shared<ware::PreparedWareSource>(data), lines, {}, false, &holder);
        part->setGeometry(10, 10, 500, 540);
        holder.show();
        for (const char* name : {"لیوان سرامیکی", "لیوان سرامیکی", "Tea towel"}) part->addOne(stored(data, name));
        screenshots::settle(300);
        screenshots::save(holder, out, QStringLiteral("embedded-picker-") + language.tag);
    }
    return 0;
}
