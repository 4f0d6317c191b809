/*
 * Holds the fixed locale and language lists, each built on the first call and returned by
 * reference to the same object afterwards.
 */
#include "supported_locales.h"

namespace app {

QLocale LocaleCode::toLocale() const {
    // The underscore goes in only with a country: {"fa", "IR"} gives "fa_IR", {"en", ""} gives
    // "en".
    return QLocale(country.isEmpty() ? language : language + u'_' + country);
}

namespace L10N {

const QList<LocaleCode>& all() {
    // zh and pt occur twice, so the language alone does not identify an entry.
    static const QList<LocaleCode> kLocales{
        {"en", ""}, {"fa", "IR"}, {"es", ""}, {"fr", ""}, {"de", ""}, {"it", ""},
        {"zh", "CN"}, {"zh", "TW"}, {"ja", ""}, {"ko", ""}, {"ar", ""}, {"ru", ""},
        {"hi", ""}, {"pt", "BR"}, {"pt", "PT"}, {"tr", ""}, {"id", ""}, {"th", ""},
        {"vi", ""}, {"ms", ""}, {"he", ""}, {"nl", ""}, {"sv", ""}, {"pl", ""},
    };
    return kLocales;
}

const QList<LanguageChoice>& languages() {
    static const QList<LanguageChoice> kLanguages{{"fa", "فارسی"}, {"en", "English"}};
    return kLanguages;
}

}  // namespace L10N

}  // namespace app
