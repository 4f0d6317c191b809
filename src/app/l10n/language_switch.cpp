/*
 * Switches the interface language for the whole application: the locale is checked, the texts,
 * toolkit and layout direction follow it, and listeners are told last, when they can already read
 * the new state.
 */
#include "language_switch.h"

#include <QGuiApplication>

#include "app_localizations.h"
#include "toolkit_translations.h"

namespace app {

LanguageSwitch& LanguageSwitch::instance() {
    static LanguageSwitch languageSwitch;
    return languageSwitch;
}

bool LanguageSwitch::apply(const QString& code) {
    const QLocale locale(code);
    if (!AppLocalizations::isSupported(locale)) return false;
    // Must come before direction(), which reads the current locale: "fa" then gives right to left.
    AppLocalizations::setLocale(locale);
    followToolkitLanguage(locale);
    QGuiApplication::setLayoutDirection(direction());
    emit instance().changed();
    return true;
}

Qt::LayoutDirection LanguageSwitch::direction() {
    return AppLocalizations::current().language() == QLocale::Persian ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace app
