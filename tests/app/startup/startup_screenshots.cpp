// Renders what start-up tells the user (a failure to open the store, boxes it
// recovered) into PNG files for a look by eye: startup_screenshots DIR
#include <QApplication>
#include <QWidget>

#include "app/l10n/app_localizations.h"
#include "app/startup/notice_card.h"
#include "app/startup/recovered_boxes.h"
#include "app/startup/store_failure.h"
#include "app/theme/theme.h"
#include "support/screenshot_kit.h"

using namespace screenshots;

namespace {

// Draws one notice card on a window of its own and saves it under the given name. The window lives
// only for this call, so no card can show up in the next picture.
void shoot(const QDir& out, const QString& name, const QString& title, const QString& text) {
    QWidget window;
    window.setObjectName(QStringLiteral("screenshotWindow"));
    // The selector names this one widget; a bare background rule would also be inherited by the
    // card inside it.
    window.setStyleSheet(QStringLiteral("#screenshotWindow { background: #ECEFF1; }"));
    window.resize(560, 380);
    window.show();
    app::showNoticeCard(&window, title, text);
    // Gives the card time to be laid out and painted before the picture is taken.
    settle(600);
    save(window, out, name);
}

}  // namespace

// Fonts and theme are set up once, then each language gets five pictures: three failures, one
// recovery and one rollback. The sample paths and figures only fill the texts; no store is opened.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = outputFolder(argc, argv, "startup_screenshots");
    loadFonts();
    app::Theme().apply(application);
    app::StartupRecovery recovered;
    // The first box fills every list and the second leaves its last three empty, so one picture
    // covers both the full and the sparse entry.
    recovered.boxes = {{"ware_db",
                        {"/home/sara/Documents/tarvo/db/ware_db.dorv.5120.bad"},
                        4096,
                        13,
                        {"DorvError: Cannot read, unknown typeId: 77. Did you forget to register an adapter?"},
                        {"1042", "1043"},
                        {"1050", "1051", "1052"}},
                       {"shop_db", {"/home/sara/Documents/tarvo/db/shop_db.dorv.0.bad"}, 700, 1, {}, {}, {}}};
    // A separate value, so that the rollback text is drawn without the recovered boxes above.
    app::StartupRecovery rolledBack;
    rolledBack.saveRolledBack = true;
    rolledBack.rolledBack = {{"ware_db", 27412, "/home/sara/Documents/tarvo/db/ware_db.dorv.1048576.bad"},
                             {"customer_db", 3120, "/home/sara/Documents/tarvo/db/customer_db.dorv.204800.bad"}};
    for (const auto& language : kLanguages) {
        app::AppLocalizations::setLocale(language.persian ? QLocale(QLocale::Persian, QLocale::Iran) : QLocale("en"));
        // Set by hand next to the locale, so that the card is mirrored along with its text.
        QApplication::setLayoutDirection(language.direction);
        const auto lang = language.persian ? QLocale::Persian : QLocale::English;
        // Each cause is paired with the word that goes into the file name, so that the three
        // pictures don't overwrite one another.
        for (auto [cause, tag] : {std::pair{app::StoreFailureCause::inUse, "in-use"},
                                  std::pair{app::StoreFailureCause::noPermission, "no-permission"},
                                  std::pair{app::StoreFailureCause::damagedNotKept, "damaged"}}) {
            shoot(out, QStringLiteral("failure-%1-%2").arg(tag, language.tag), app::storeFailureTitle(lang),
                  app::storeFailureMessage({cause, "/home/sara/Documents/tarvo/db"}, lang));
        }
        shoot(out, "recovered-" + language.tag, app::recoveredBoxesTitle(recovered, lang),
              app::recoveredBoxesMessage(recovered, lang));
        shoot(out, "rolled-back-" + language.tag, app::recoveredBoxesTitle(rolledBack, lang),
              app::recoveredBoxesMessage(rolledBack, lang));
    }
    return 0;
}
