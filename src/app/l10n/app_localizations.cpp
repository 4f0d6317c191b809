#include "app_localizations.h"

#include <stdexcept>

namespace app {

#define TARVO_DEFINE_ENGLISH_TEXT(name, english, persian) \
    QString AppLocalizationsEn::name() const { return QStringLiteral(english); }
#define TARVO_DEFINE_PERSIAN_TEXT(name, english, persian) \
    QString AppLocalizationsFa::name() const { return QStringLiteral(persian); }
#define TARVO_DEFINE_ENGLISH_BUILT_TEXT(name, englishBefore, englishAfter, persianBefore, persianAfter) \
    QString AppLocalizationsEn::name(const QString& word) const {                                     \
        return QStringLiteral(englishBefore) + word + QStringLiteral(englishAfter);                    \
    }
#define TARVO_DEFINE_PERSIAN_BUILT_TEXT(name, englishBefore, englishAfter, persianBefore, persianAfter) \
    QString AppLocalizationsFa::name(const QString& word) const {                                     \
        return QStringLiteral(persianBefore) + word + QStringLiteral(persianAfter);                    \
    }

TARVO_TEXT_TABLE(TARVO_DEFINE_ENGLISH_TEXT)
TARVO_BUILT_TEXT_TABLE(TARVO_DEFINE_ENGLISH_BUILT_TEXT)
TARVO_TEXT_TABLE(TARVO_DEFINE_PERSIAN_TEXT)
TARVO_BUILT_TEXT_TABLE(TARVO_DEFINE_PERSIAN_BUILT_TEXT)

namespace {

struct ActiveLanguage {
    const AppLocalizations* texts;
    QLocale locale;
};

ActiveLanguage& active() {
    static ActiveLanguage language{&AppLocalizations::lookup(QLocale(QLocale::Persian, QLocale::Iran)),
                                   QLocale(QLocale::Persian, QLocale::Iran)};
    return language;
}

}  // namespace

const AppLocalizations& AppLocalizations::current() { return *active().texts; }

QLocale AppLocalizations::currentLocale() { return active().locale; }

void AppLocalizations::setLocale(const QLocale& locale) { active() = {&lookup(locale), locale}; }

bool AppLocalizations::isSupported(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::Persian;
}

const AppLocalizations& AppLocalizations::lookup(const QLocale& locale) {
    static const AppLocalizationsEn kEnglish;
    static const AppLocalizationsFa kPersian;
    switch (locale.language()) {
    case QLocale::English: return kEnglish;
    case QLocale::Persian: return kPersian;
    default:
        throw std::invalid_argument("AppLocalizations has no texts for the locale \"" +
                                    locale.name().toStdString() +
                                    "\"; only English and Persian are supported");
    }
}

}  // namespace app
