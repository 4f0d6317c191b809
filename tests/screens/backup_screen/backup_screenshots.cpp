// Renders the backup page at 450, 700 and 1200 wide, in Persian and in
// English, with the filter closed and open, with a backup tile's button
// pressed and with the full backup saved, and the selective restore of a
// small backup: as read, filtered, and asking before it writes; and of a
// file it refuses.
// Usage: backup_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "app/theme/theme.h"
#include "common/widgets/controls/dynamic_button.h"
#include "page_kit/settings/fancy_button_tile.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/backup_screen.h"
#include "screens/backup_screen/load_backup_screen.h"
#include "screens/backup_screen/widgets/filter_card.h"
#include "support/held_jobs.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"
#include "restore_sample.h"

using namespace backup;

namespace {

void saveRestore(const QDir& out, const QString& suffix, int width) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tarvo-1403-01-05.brm"));
    restore_sample::write(file, restore_sample::document());
    ScreenFixture store;
    store.shopBox.put(dorv::Key(0), std::make_shared<const model::Shop>());
    store.wareBox.put("w-tea", std::make_shared<const model::Ware>(restore_sample::ware("w-tea", "چای", 100000, 2)));
    store.wareBox.put("w-salt", std::make_shared<const model::Ware>(restore_sample::ware("w-salt", "نمک", 15000, 1)));
    registerBackupRoutes(store.routes(), {store.data(), store.users, store.wares});
    store.open(app::kSplashRoute, QSize(width, 1100));
    store.navigator().push(app::kLoadBackupRoute, file);
    auto& page = *qobject_cast<LoadBackupScreen*>(store.navigator().currentPage());
    screenshots::settle(600);
    screenshots::save(store.window(), out, QStringLiteral("restore") + suffix);
    page.setFilterOn(true);
    page.setNewer(true);
    screenshots::settle(200);
    screenshots::save(store.window(), out, QStringLiteral("restore-filter") + suffix);
    page.loadBackup();
    screenshots::settle(600);
    screenshots::save(store.window(), out, QStringLiteral("restore-confirm") + suffix);
}

// A file that is no backup, handed in at launch: the bar and the file card
// say why.
void saveRefused(const QDir& out, const QString& suffix, int width) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tarvo-1403-01-05.tbrm"));
    QFile damaged(file);
    if (damaged.open(QIODevice::WriteOnly)) damaged.write("not a ZIP file");
    damaged.close();
    ScreenFixture store;
    store.shopBox.put(dorv::Key(0), std::make_shared<const model::Shop>());
    registerBackupRoutes(store.routes(), {store.data(), store.users, store.wares});
    store.open(app::kSplashRoute, QSize(width, 1100));
    store.navigator().push(app::kLoadBackupRoute, file);
    screenshots::settle(600);
    screenshots::save(store.window(), out, QStringLiteral("restore-refused") + suffix);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "backup_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    // The pressed tile writes a backup: into a folder of its own, never the user's.
    QTemporaryDir downloads;
    app::AppPaths::setDownloadsRoot(downloads.path());
    // The pictures the full backup takes, in a folder of their own too.
    QTemporaryDir documents;
    app::AppPaths::setDocumentsRoot(documents.path());
    for (const QString& name : {QStringLiteral("w-tea-0.jpg"), QStringLiteral("w-salt-0.jpg")}) {
        QFile picture(QDir(app::Address::waresImage()).filePath(name));
        if (picture.open(QIODevice::WriteOnly)) picture.write("jpeg");
    }

    for (const auto& language : screenshots::kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran) : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 700, 1200}) {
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
            page.filterCard()->setValue(false);
            {
                // The backup waits for the held worker, so its button shows the wait.
                HeldJobs held;
                page.findChild<settings_kit::FancyButtonTileVertical*>(QStringLiteral("fullBackup"))->button()->click();
                screenshots::settle(300);
                screenshots::save(store.window(), out, QStringLiteral("backup-pressed") + suffix);
            }
            screenshots::settle(600);
            screenshots::save(store.window(), out, QStringLiteral("backup-saved") + suffix);
        }
        // Apart from the backup page's store: two stores at once would share their boxes.
        for (int width : {450, 700, 1200}) saveRestore(out, QStringLiteral("-%1-%2").arg(language.tag).arg(width), width);
        for (int width : {450, 1200}) saveRefused(out, QStringLiteral("-%1-%2").arg(language.tag).arg(width), width);
    }
    return 0;
}
