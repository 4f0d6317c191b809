// Renders every page pushed over another, as its back control shows it, at
// the four widths in Persian and English: route_screenshots DIR
#include <QApplication>

#include "app/l10n/language_switch.h"
#include "app/theme/theme.h"
#include "route_walk.h"
#include "support/screenshot_kit.h"

using namespace screenshots;
using namespace route_walk;

namespace {

// The route's name as a file name.
QString fileName(const QString& route) {
    QString name = route;
    name.remove(QLatin1Char('/'));
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = outputFolder(argc, argv, "route_screenshots");
    loadFonts();
    app::Theme().apply(application);
    for (const auto& language : kLanguages) {
        app::LanguageSwitch::apply(language.tag);
        for (const int width : {450, 500, 700, 1200}) {
            WalkShop shop;
            app::Navigator& navigator = openOver(shop, QSize(width, 800));
            forEveryRoute([&](const auto& route) {
                if (kRootPages.contains(route.name())) return;
                navigator.push(route, shop.argumentOf(route));
                settle(300);
                save(shop.s.fixture.window(), out,
                     QStringLiteral("%1-%2-%3").arg(fileName(route.name())).arg(width).arg(language.tag));
                navigator.pop();
                settle(50);
            });
        }
    }
    app::LanguageSwitch::apply(QStringLiteral("fa"));
    return 0;
}
