// Renders the backup page at 450 and 1200 wide, in Persian and in English,
// with the filter closed and open.
// Usage: backup_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/backup_screen.h"
#include "screens/backup_screen/widgets/filter_card.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"

using namespace backup;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "backup_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);

    for (const auto& language : screenshots::kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran) : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 1200}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            ScreenFixture store;
            store.shopBox.put(dorv::Key(0), std::make_shared<const model::Shop>());
            registerBackupRoutes(store.routes(), {store.data(), store.users, store.wares,
                                                  [] { return std::optional<QString>(); }});
            store.open(kBackupRoute, QSize(width, 1100));
            auto& page = *qobject_cast<BackupScreen*>(store.navigator().currentPage());
            screenshots::settle(200);
            screenshots::save(store.window(), out, QStringLiteral("backup") + suffix);
            page.filterCard()->setValue(true);
            screenshots::settle(200);
            screenshots::save(store.window(), out, QStringLiteral("backup-filter") + suffix);
        }
    }
    return 0;
}
