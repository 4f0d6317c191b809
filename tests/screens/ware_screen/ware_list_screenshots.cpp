// Renders the ware list in each style, with a selection and its action bar,
// with the side panel and with the details dialog, at four window widths,
// in Persian and English.
// Usage: ware_list_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QListView>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/screen_type.h"
#include "common/widgets/overlay_host.h"
#include "list_rig.h"
#include "page_kit/pictures/picture_test_support.h"
#include "support/screenshot_kit.h"

using namespace ware;

namespace {

// One ware to add. A discount of 0 or an empty description leaves that field as the fixture made
// it, and picture decides whether an image file is made for the ware.
struct Sample {
    const char* name;
    const char* group;
    std::vector<std::string> tags;
    double sale;
    double discount;
    double quantity;
    const char* description;
    bool picture;
};

// The order matters: a sample's position gives its serial, its picture name and how old it looks.
// The set mixes Persian and Latin names, wares with and without tags, and missing descriptions, so
// that the tiles are drawn in each of these cases.
const std::vector<Sample> kSamples{
    {"زعفران قائنات سرگل", "ادویه", {"ویژه", "هدیه"}, 1600000, 5, 12.5, "بسته یک مثقالی، برداشت امسال", true},
    {"چای سبز ارگانیک", "نوشیدنی", {"ارگانیک"}, 245000, 0, 40, "", true},
    {"Coffee beans Arabica", "نوشیدنی", {"import"}, 980000, 10, 7, "Roasted, 250 g", true},
    {"عسل طبیعی کوهستان", "خوراکی", {"ویژه"}, 720000, 0, 18, "شیشه ۱ کیلویی", false},
    {"روغن زیتون فرابکر", "خوراکی", {}, 560000, 12, 3, "", true},
    {"دارچین لوله‌ای", "ادویه", {}, 145000, 0, 64, "بسته ۱۰۰ گرمی", false},
    {"خرمای مضافتی بم", "خوراکی", {"پرفروش"}, 310000, 0, 25, "", true},
};

// Adds each sample through the fixture, then puts a completed copy back under the same id, which
// replaces the plain ware. The picture folder must outlive the rig's use of these wares, since
// they hold only paths into it.
void stock(ListRig& rig, const imaging_test::PictureFolder& pictures) {
    int n = 0;
    for (const Sample& s : kSamples) {
        model::Ware ware = *rig.fx.add(s.name, s.group, s.tags);
        ware.sale = s.sale;
        ware.cost = s.sale * 0.8;
        if (s.discount > 0) ware.discount = s.discount;
        ware.quantity = s.quantity;
        if (*s.description) ware.description = s.description;
        ware.serial = "SR-" + std::to_string(1000 + n);
        if (s.picture) ware.imagePath = pictures.picture(QStringLiteral("p%1.png").arg(n), {600, 600}).toStdString();
        // Each sample is a minute older than the one before (n = 2 lies 120,000,000 microseconds
        // back), so no two share a modification time.
        ware.modifiedDate = model::DateTime{model::now().micros - int64_t(n) * 60'000'000, false};
        rig.fx.wareBox().put(*ware.wareID, std::make_shared<const model::Ware>(ware));
        ++n;
    }
    ListRig::settle();
}

// Dismisses the topmost card until none is left. The wait gives a dismissed card time to go before
// the host is asked again.
void closeCards(QWidget& window) {
    while (auto* card = widgets::OverlayHost::of(&window)->topModal()) {
        card->dismiss();
        screenshots::settle(300);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "ware_list_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    for (const auto& language : screenshots::kLanguages) {
        // Language and direction are set before the rig exists, so its widgets are built with both
        // already in force.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // Declared before the rig and so destroyed after it: the picture files stay on disk as
            // long as the pages can read them.
            imaging_test::PictureFolder pictures;
            ListRig rig;
            stock(rig, pictures);
            // The loop variable is a QString because the file names below are joined with +, which
            // two C strings don't support.
            for (const QString style : {"modern", "list", "grid"}) {
                rig.fx.screen.users.setListViewMode(style);
                WareListScreen& page = rig.open(width, 900);
                screenshots::settle(300);
                screenshots::save(rig.fx.screen.window(), out, "list-" + style + suffix);
                if (style == "modern") {
                    // The long press starts a selection, so the tap on row 2 adds to it instead of
                    // showing that ware.
                    page.longPress(0);
                    page.tap(2);
                    screenshots::settle(300);
                    screenshots::save(rig.fx.screen.window(), out, "selection" + suffix);
                    // The selection has to go first: while it lasts, a tap toggles a row and the
                    // details would not open.
                    page.clearSelection();
                    page.tap(0);
                    screenshots::settle(400);
                    screenshots::save(rig.fx.screen.window(), out,
                                      (common::screenType(width) == common::ScreenType::mobile ? "details-dialog" : "side-panel") + suffix);
                    closeCards(rig.fx.screen.window());
                }
                rig.navigator->pop();
                screenshots::settle(100);
            }
        }
    }
    return 0;
}
