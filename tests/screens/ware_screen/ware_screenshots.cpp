// Renders the ware editor (a new ware and a change, with pictures and tags)
// and each of its dialogs at four window widths, in Persian and English.
// Usage: ware_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "common/widgets/c_scaffold.h"
#include "page_kit/pictures/holders/image_list_tools.h"
#include "page_kit/pictures/picture_test_support.h"
#include "editor_rig.h"
#include "screens/ware_screen/panels/change_group_panel.h"
#include "screens/ware_screen/panels/tags_panel.h"
#include "screens/ware_screen/widgets/tags_bar.h"
#include "support/screenshot_kit.h"

using namespace ware;

namespace {

// Closes the cards from the top down and waits after each, so the next picture does not show a
// card that is still leaving.
void closeCards(QWidget& window) {
    while (auto* card = widgets::OverlayHost::of(&window)->topModal()) {
        card->dismiss();
        screenshots::settle(300);
    }
}

// The form scrolled to its end: the discount, the final price and the
// description above the save button's lane.
void scrollToEnd(QWidget& page) {
    // The page must contain a CScaffold whose scroll region is a QScrollArea, as both are used
    // without a test.
    auto* form = qobject_cast<QScrollArea*>(page.findChild<widgets::CScaffold*>()->scrollRegion());
    // The maximum is known only once the form is laid out, so callers settle after filling it in
    // and before coming here.
    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
    screenshots::settle(200);
}

// A shop with a few wares, two of them carrying pictures and tags.
WarePtr stock(EditorRig& rig, const imaging_test::PictureFolder& pictures) {
    // These two wares mostly supply groups and tags for the panels to offer. One tag is shared
    // with the saffron ware below.
    rig.fx.add("چای سبز", "نوشیدنی", {"ارگانیک", "پرفروش"});
    rig.fx.add("Coffee beans", "نوشیدنی", {"import"});
    model::Ware ware = *rig.fx.add("زعفران قائنات", "ادویه", {"ویژه", "هدیه", "پرفروش"});
    const QString main = pictures.picture("saffron.png", {800, 600});
    const QString second = pictures.picture("box.png", {800, 600}, "JPG");
    ware.imagePath = main.toStdString();
    // The main picture is also the first entry of the list, so the ware has two pictures, not
    // three.
    ware.images = std::vector<std::string>{main.toStdString(), second.toStdString()};
    ware.cost = 1250000;
    ware.sale = 1600000;
    ware.sale2 = 1500000;
    ware.discount = 5;
    ware.quantity = 12.5;
    ware.serial = "SF-2041";
    ware.description = "زعفران سرگل، بسته یک مثقالی";
    rig.fx.wareBox().put(*ware.wareID, std::make_shared<const model::Ware>(ware));
    // Read again after the last put, so the groups and tags offered by the editor cover all three
    // wares.
    rig.fx.groups.loadCategories(rig.fx.freshIndex());
    // Fetched from the store, so the caller gets the completed ware and not the plain one that
    // add() returned.
    return rig.fx.stored("زعفران قائنات");
}

}  // namespace

// Takes all pictures of one language and width with one rig: first the form of a new ware, then
// the dialogs opened over it one at a time, and last the editor on a stored ware. Each dialog is
// closed before the next opens, or it would stay in the following pictures.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "ware_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    for (const auto& language : screenshots::kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                                          : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (const int width : screenshots::kWidths) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            // Declared before the rig, so the files outlive the pages that show them.
            imaging_test::PictureFolder pictures;
            EditorRig rig;
            const WarePtr stored = stock(rig, pictures);

            // A null ware opens the editor for a new one; the stored ware passed further down
            // opens it for a change.
            AddWareScreen& fresh = rig.open(nullptr, width, 1000);
            // The prices are given in Persian digits with separators and the other numbers in
            // Latin digits, in both languages.
            fresh.setTexts({.name = "چای ماسالا", .serial = "TM-7", .cost = "۸۵,۰۰۰", .sale = "۱۲۰,۰۰۰",
                            .quantity = "40", .discount = "10"});
            fresh.setTags({"پرفروش", "جدید"});
            const QString picked = pictures.picture("masala.png", {900, 600});
            // The picked file is both the main picture and the only entry of the list, as with the
            // main picture in stock().
            fresh.changeImages({.newMainImagePath = picked, .newImageList = QStringList{picked}});
            screenshots::settle(300);
            screenshots::save(*rig.navigator, out, "editor-new" + suffix);
            // The form is longer than the window, so its end gets a picture of its own.
            scrollToEnd(fresh);
            screenshots::save(*rig.navigator, out, "editor-new-end" + suffix);

            fresh.tagsBar()->openTagsPanel();
            screenshots::settle(400);
            screenshots::save(*rig.navigator, out, "tags-panel" + suffix);
            closeCards(*rig.navigator);

            fresh.openWarningPanel();
            screenshots::settle(400);
            screenshots::save(*rig.navigator, out, "warning-limit" + suffix);
            closeCards(*rig.navigator);

            fresh.openCreateGroupPanel();
            screenshots::settle(400);
            screenshots::save(*rig.navigator, out, "create-group" + suffix);
            closeCards(*rig.navigator);

            (new GroupManagePanel("نوشیدنی", rig.fx.store->all(), *rig.fx.store, rig.fx.groups, nullptr))
                ->open(rig.navigator);
            screenshots::settle(400);
            screenshots::save(*rig.navigator, out, "group-rename" + suffix);
            closeCards(*rig.navigator);

            // Opens a second editor in the same rig without popping the first; fresh is not used
            // from here on.
            rig.open(stored, width, 1000);
            screenshots::settle(300);
            screenshots::save(*rig.navigator, out, "editor-edit" + suffix);
        }
    }
    return 0;
}
