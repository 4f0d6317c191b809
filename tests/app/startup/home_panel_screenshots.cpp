// Renders the ware and bill lists the home page's cards open, with a ware's
// details and a bill's side card shown, at the widths of a phone, a tablet
// and a desktop, in Persian and English: home_panel_screenshots DIR
#include <QApplication>

#include "app/l10n/language_switch.h"
#include "app/theme/theme.h"
#include "home_panel_rig.h"
#include "screens/bill_screen/bill_list_screen.h"
#include "screens/ware_screen/ware_list_screen.h"
#include "common/widgets/overlay_host.h"
#include "support/screenshot_kit.h"

using namespace screenshots;

namespace {

void closeCards(QWidget& window) {
    while (auto* card = widgets::OverlayHost::of(&window)->topModal()) {
        card->dismiss();
        settle(300);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = outputFolder(argc, argv, "home_panel_screenshots");
    loadFonts();
    app::Theme().apply(application);
    for (const auto& language : kLanguages) {
        app::LanguageSwitch::apply(language.tag);
        for (const int width : {450, 500, 700, 1000, 1200, 1600}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(width).arg(language.tag);
            home_panel::PanelShop shop;
            home::HomeScreen& home = home_panel::openHome(shop, QSize(width, 820));
            QWidget& window = shop.s.fixture.window();
            if (auto* wares = home_panel::chooseCard<ware::WareListScreen>(home, home_panel::kWareCard)) {
                settle(300);
                wares->tap(0);
                settle(500);
                save(window, out, QStringLiteral("ware-details") + suffix);
                closeCards(window);
                if (!home.isPanelShown()) home.navigator()->pop();
                settle(100);
            }
            if (auto* bills = home_panel::chooseCard<bill::BillListScreen>(home, home_panel::kBillCard)) {
                settle(300);
                bills->tapRow(0);
                settle(400);
                save(window, out, QStringLiteral("bill-card") + suffix);
                closeCards(window);
            }
        }
    }
    app::LanguageSwitch::apply(QStringLiteral("fa"));
    return 0;
}
