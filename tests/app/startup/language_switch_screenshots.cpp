// The pages a user has open when the settings page's language row turns the
// application to English: the home page, the ware list, the bill editor and
// its print panel, the ware pickers and the operator editor, each opened in Persian first and shown after the switch,
// at a phone's and a desktop's width: language_switch_screenshots DIR
#include <QApplication>
#include <QLabel>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/theme/theme.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/settings/drop_list_item.h"
#include "route_walk.h"
#include "screens/bill_screen/add_bill.h"
#include "support/screenshot_kit.h"

using namespace screenshots;
using namespace route_walk;

namespace {

// Chooses English on the settings page's language row, as a user would.
void chooseEnglish(app::Page& settingsPage) {
    const QString label = app::AppLocalizations::current().appLanguage();
    for (auto* row : settingsPage.findChildren<settings_kit::DropListItem*>())
        if (row->label()->text() == label) return row->list()->params().onChanged(QStringLiteral("en"));
    qFatal("no language row on the settings page");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = outputFolder(argc, argv, "language_switch_screenshots");
    loadFonts();
    app::Theme().apply(application);
    for (const int width : {450, 1200}) {
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        WalkShop shop;
        app::Navigator& navigator = openOver(shop, QSize(width, 800));
        QWidget& window = shop.s.fixture.window();
        const auto shot = [&](const char* name) {
            settle(400);
            save(window, out, QStringLiteral("%1-%2-en").arg(QLatin1String(name)).arg(width));
        };
        navigator.replaceAll(home::kHomeRoute);
        navigator.push(ware::kWareListRoute, shop.argumentOf(ware::kWareListRoute));
        auto stored = shop.s.fixture.billBox.get("b1");
        navigator.push(bill::kAddBillRoute, bill::BillEditorArgs{.oldBill = stored, .type = QStringLiteral("sale")});
        navigator.push(settings::kSettingRoute);
        settle(300);
        chooseEnglish(*navigator.currentPage());
        shot("settings");
        navigator.pop();
        shot("bill-editor");
        if (auto* editor = qobject_cast<bill::AddBill*>(navigator.currentPage())) {
            editor->printButton()->click();
            shot("print-panel");
            while (auto* card = widgets::OverlayHost::of(&window)->topModal()) {
                card->dismiss();
                settle(300);
            }
        }
        navigator.pop();
        shot("ware-list");
        navigator.pop();
        shot("home");

        // The bill editor's two ware pickers and the operator editor.
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        navigator.replaceAll(home::kHomeRoute);
        navigator.push(user::kAddUserRoute, shop.argumentOf(user::kAddUserRoute));
        navigator.push(bill::kQuickAddRoute, shop.argumentOf(bill::kQuickAddRoute));
        navigator.push(bill::kAddPurchaseRoute, shop.argumentOf(bill::kAddPurchaseRoute));
        navigator.push(settings::kSettingRoute);
        settle(300);
        chooseEnglish(*navigator.currentPage());
        for (const char* name : {"ware-picker", "quick-add", "operator-editor"}) {
            navigator.pop();
            shot(name);
        }
    }
    app::LanguageSwitch::apply(QStringLiteral("fa"));
    return 0;
}
