// Renders the cloud drive page signed out, signed in with files, with an
// entry chosen, while waiting for an upload's answer, while signing in
// against a drive that does not answer (and once it has timed out), and
// while the browser sign-in waits, at 450, 700 and 1200 wide, in Persian and
// in English, against the stand-in drive on 127.0.0.1.
// Usage: drive_screenshots OUTPUT_DIR   (offscreen or under xvfb-run)
#include <QApplication>
#include <QListView>
#include <QTemporaryDir>

#include "app/l10n/app_localizations.h"
#include "app/theme/theme.h"
#include "fake_google.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/google_drive_screen.h"
#include "screens/backup_screen/parts/drive_entry_model.h"
#include "services/memory_secure_store.h"
#include "services/secure_storage_service.h"
#include "support/screen_fixture.h"
#include "support/screenshot_kit.h"
#include "support/stand_in_policies.h"

using namespace backup;

namespace {

enum class Shot { signedOut, withFiles, chosen, uploading, connecting, timedOut, inBrowser };

// Builds a new fake, store and fixture for each picture, so no state leaks from one to the next.
// The fixture is declared after the fake and the store and is therefore destroyed first, while the
// things its page uses still exist.
void render(Shot shot, int width, const QString& name, const QDir& out) {
    QTemporaryDir folder;
    drive_fake::FakeGoogle fake;
    services::SecureStorageService store([] { return std::make_unique<services::MemorySecureStore>(); });
    store.init();
    // These two states need an empty store, so that the page opens without a sign-in.
    if (shot != Shot::signedOut && shot != Shot::inBrowser) {
        store.write(QLatin1String(services::SecureStorageService::kAccessToken), QStringLiteral("old"));
        store.write(QLatin1String(services::SecureStorageService::kRefreshToken), fake.refreshToken);
        const QString backups = fake.addFolder(CloudBackups::kFolderPath);
        const QDateTime start(QDate(2026, 3, 1), QTime(9, 30));
        for (int i = 0; i < 4; ++i)
            fake.addFile(QStringLiteral("tarvo-full-2026030%1-093000.zip").arg(i + 1), backups, start.addDays(i));
        fake.addFolder(QStringLiteral("old backups"), backups, start.addDays(-30));
    }
    if (shot == Shot::uploading)
        fake.script = [](const drive_fake::Request& request) -> std::optional<drive_fake::Reply> {
            // Only the upload itself hangs. Token, folder and list requests get their ordinary
            // answers, so the page is already filled when the upload starts waiting.
            if (!request.path.startsWith(QLatin1String("/upload"))) return std::nullopt;
            drive_fake::Reply hang;
            hang.hang = true;
            return hang;
        };
    // The token is renewed, the drive's API never answers.
    if (shot == Shot::connecting || shot == Shot::timedOut)
        fake.script = [](const drive_fake::Request& request) -> std::optional<drive_fake::Reply> {
            if (request.path.contains(QLatin1String("token"))) return std::nullopt;
            drive_fake::Reply hang;
            hang.hang = true;
            return hang;
        };
    ScreenFixture fixture;
    fixture.shopBox.put(dorv::Key(0), std::make_shared<const model::Shop>());
    // With 60 seconds allowed, the hanging states are still waiting when their picture is taken;
    // 500 ms lets the timed-out one fail quickly. The opener starts no browser: it only reports
    // success for the inBrowser state, where the sign-in then goes on waiting.
    registerBackupRoutes(fixture.routes(), {.data = fixture.data(),
                                            .users = fixture.users,
                                            .wares = fixture.wares,
                                            .drive = {.endpointsOverride = fake.endpoints(),
                                                      .secureStore = &store,
                                                      .openBrowser = [shot](const QUrl&) { return shot == Shot::inBrowser; },
                                                      .policies = stand_in::policies(std::chrono::milliseconds(
                                                          shot == Shot::timedOut ? 500 : 60'000))}});
    fixture.open(kBackupRoute, QSize(width, 1300));
    fixture.navigator().push(kGoogleDriveRoute, std::optional(folder.path()));
    screenshots::settle(600);
    // Null when another page is on top. The steps for each state are then skipped and the window
    // is saved as it stands.
    auto* page = qobject_cast<GoogleDriveScreen*>(fixture.navigator().currentPage());
    if (shot == Shot::chosen && page) {
        page->entryList()->setCurrentIndex(page->entryModel().index(2));
        screenshots::settle(200);
    }
    // Polls for at most 100 × 50 ms, or 5 seconds, and stops as soon as the page is no longer
    // busy.
    if (shot == Shot::timedOut)
        for (int i = 0; i < 100 && page && page->state().busy; ++i) screenshots::settle(50);
    if (shot == Shot::inBrowser && page) {
        page->login();
        screenshots::settle(300);
    }
    if (shot == Shot::uploading && page) {
        page->uploadFile(true);
        // The upload is never answered, so the wait is for the first sign of progress and not for
        // the end, again for at most 5 seconds.
        for (int i = 0; i < 100 && page->state().uploadProgress <= 0; ++i) screenshots::settle(50);
        screenshots::settle(200);
    }
    screenshots::save(fixture.window(), out, name);
}

}  // namespace

// Each language gives 3 widths × 7 states, or 21 pictures.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "drive_screenshots");
    screenshots::loadFonts();
    app::Theme().apply(application);
    for (const auto& language : screenshots::kLanguages) {
        // Locale and direction belong to the whole application, so they are set before render()
        // builds any widget for that language.
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran) : QLocale(QLocale::English));
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 700, 1200}) {
            // Language tag and width are part of the name, which keeps the pictures of one state
            // from overwriting each other.
            const QString suffix = QStringLiteral("-%1-%2").arg(language.tag).arg(width);
            render(Shot::signedOut, width, QStringLiteral("drive-signed-out") + suffix, out);
            render(Shot::withFiles, width, QStringLiteral("drive-files") + suffix, out);
            render(Shot::chosen, width, QStringLiteral("drive-chosen") + suffix, out);
            render(Shot::uploading, width, QStringLiteral("drive-uploading") + suffix, out);
            render(Shot::connecting, width, QStringLiteral("drive-connecting") + suffix, out);
            render(Shot::timedOut, width, QStringLiteral("drive-timed-out") + suffix, out);
            render(Shot::inBrowser, width, QStringLiteral("drive-in-browser") + suffix, out);
        }
    }
    return 0;
}
