// Renders the bulk edit panel (a selection, one group, every group) and the
// custom order page (flat and grouped) at four window widths, in Persian and
// English. Usage: ware_actions_screenshots OUTPUT_DIR
#include <QApplication>

#include "app/backup/backup_tools.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/overlay_host.h"
#include "screens/ware_screen/panels/ware_actions_panel.h"
#include "screens/ware_screen/services/ware_query.h"
#include "support/screenshot_kit.h"
#include "list_rig.h"
#include "screens/ware_screen/sort_ware_screen.h"

using namespace ware;

namespace {

// The name doubles as the key, since the fixture builds the id from it; two samples with one name
// would overwrite each other.
struct Sample {
    const char* name;
    const char* group;
    std::vector<std::string> tags;
};

// Three groups of two wares each, with the two of the first group at opposite ends, so the grouped
// order looks different from the flat one. The selection picture takes entries 0, 1 and 3, one
// from each group, so reordering the samples changes it.
const std::vector<Sample> kSamples{
    {"زعفران قائنات سرگل", "ادویه", {"ویژه", "هدیه"}}, {"چای سبز ارگانیک", "نوشیدنی", {"ارگانیک"}},
    {"Coffee beans Arabica", "نوشیدنی", {"import"}},     {"عسل طبیعی کوهستان", "خوراکی", {"ویژه"}},
    {"روغن زیتون فرابکر", "خوراکی", {}},                  {"دارچین لوله\u200Cای", "ادویه", {}},
};

// Groups are loaded after the last put, because a fresh index knows the wares stored up to that
// moment.
WareList stock(WareFixture& fx) {
    WareList wares;
    for (const Sample& s : kSamples) wares.push_back(fx.add(s.name, s.group, s.tags));
    fx.groups.loadCategories(fx.freshIndex());
    return wares;
}

// The first settle lets the card finish appearing before the picture; the second lets it leave, so
// it does not show in the next one.
void shoot(WareFixture& fx, widgets::ModalCard* card, const QDir& out, const QString& name) {
    fx.open(card);
    screenshots::settle(400);
    screenshots::save(fx.window(), out, name);
    card->dismiss();
    screenshots::settle(300);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    screenshots::loadFonts();
    const QDir out = screenshots::outputFolder(argc, argv, "ware_actions_screenshots");
    for (const auto& language : screenshots::kLanguages) {
        // Set before any fixture or panel is built, so that their texts are created in this
        // language.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates));
        for (const int width : screenshots::kWidths) {
            WareFixture fx;
            const WareList wares = stock(fx);
            // This has to be the fixture's first call of window(): the size counts when the window
            // is created and is ignored later, hence a new fixture for each width.
            QWidget& window = fx.window(width, 1000);
            window.setLayoutDirection(language.direction);
            // Language and width in the name keep the pictures of one run from overwriting each
            // other.
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // Each picture needs a panel of its own, as shoot dismisses the card it was given.
            const auto panel = [&](WareList list, const QString& scope) {
                return new WareActionsPanel({.wares = std::move(list),
                                             .subGroup = scope,
                                             .store = *fx.store,
                                             .groups = &fx.groups,
                                             .users = &fx.screen.users,
                                             .backupBoxes = services::BackupBoxes::of(fx.screen.data().boxes()),
                                             .backups = std::make_shared<app::BackupRunner>()});
            };
            shoot(fx, panel({wares[0], wares[1], wares[3]}, kSelectedGroup), out, "bulk-selected" + suffix);
            // Has to be spelled as in the samples; it matches two of them.
            shoot(fx, panel(wares, QString::fromUtf8("نوشیدنی")), out, "bulk-group" + suffix);
            shoot(fx, panel(wares, kEveryGroup), out, "bulk-every" + suffix);
        }
        for (const int width : screenshots::kWidths) {
            ListRig rig;
            const WareList wares = stock(rig.fx);
            rig.open(width, 900);
            rig.fx.screen.window().setLayoutDirection(language.direction);
            rig.navigator->push(kSortWareRoute, wares);
            screenshots::settle(300);
            // The page exists once the pushed route has settled, so it is fetched after that.
            auto* page = qobject_cast<SortWareScreen*>(rig.navigator->currentPage());
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            screenshots::save(rig.fx.screen.window(), out, "order-flat" + suffix);
            page->setGrouped(true);
            screenshots::settle(300);
            screenshots::save(rig.fx.screen.window(), out, "order-grouped" + suffix);
            // Grabbed at once, before the queued write runs: the busy indicator shows.
            page->save();
            rig.fx.screen.window().grab().save(out.filePath("order-saving" + suffix + ".png"));
        }
    }
    return 0;
}
