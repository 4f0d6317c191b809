// Renders the splash and each intro slide at the three layout widths into
// PNG files, with the keyboard's focus mark on the "next" pill, to look at:
// splash_screenshots OUT_DIR
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/l10n/language_switch.h"
#include "app/theme/theme.h"
#include "common/widgets/controls/focus_mark_style.h"
#include "screens/splash_screen/splash_screen.h"
#include "screens/splash_screen/startup_slider.h"
#include "splash_page.h"
#include "support/screenshot_kit.h"

namespace {

void save(QWidget& page, int width, const QDir& out, const QString& name) {
    page.resize(width, 800);
    page.show();
    QApplication::processEvents();
    page.grab().save(out.filePath(QStringLiteral("%1-%2.png").arg(name).arg(width)));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvo"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    const QDir out = screenshots::outputFolder(argc, argv, "splash_screenshots");
    widgets::FocusMarkStyle::install();
    app::Theme().apply(application);

    ScreenFixture store;
    for (const auto& [code, suffix] : {std::pair{"fa", ""}, std::pair{"en", "-en"}}) {
        app::LanguageSwitch::apply(QString::fromLatin1(code));
        for (int width : {450, 700, 1200}) {
            // Waits long enough that the splash stays put while it is drawn.
            auto setup = splashSetup(store);
            setup.waits = {std::chrono::hours(1), std::chrono::hours(1)};
            splash::SplashScreen splashPage(std::make_shared<const splash::SplashSetup>(setup));
            save(splashPage, width, out, QStringLiteral("splash") + suffix);

            splash::StartupSlider slider(store.users, store.data());
            for (int slide = 0; slide < slider.count(); ++slide) {
                slider.showSlide(slide);
                save(slider, width, out, QStringLiteral("slide%1%2").arg(slide + 1).arg(suffix));
            }
            slider.showSlide(0);
            slider.activateWindow();
            screenshots::settle(400);  // the dots move back to the first slide
            slider.findChild<QWidget*>(QStringLiteral("next"))->setFocus(Qt::TabFocusReason);
            slider.setAttribute(Qt::WA_KeyboardFocusChange);  // as a press of Tab leaves the window
            save(slider, width, out, QStringLiteral("slide-focus") + suffix);
        }
    }
    return 0;
}
