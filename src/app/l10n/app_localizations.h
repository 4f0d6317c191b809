#pragma once

#include <QLocale>
#include <QString>

#include "text_table.h"

namespace app {

// The texts that change with the interface language. Every other text of the
// interface is a fixed Persian literal.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    virtual QLocale::Language language() const = 0;

#define TARVO_DECLARE_TEXT(name, ...) virtual QString name() const = 0;
    TARVO_TEXT_TABLE(TARVO_DECLARE_TEXT)
#undef TARVO_DECLARE_TEXT

#define TARVO_DECLARE_BUILT_TEXT(name, ...) virtual QString name(const QString& word) const = 0;
    TARVO_BUILT_TEXT_TABLE(TARVO_DECLARE_BUILT_TEXT)
#undef TARVO_DECLARE_BUILT_TEXT

    // The texts the run shows now: Persian of Iran from the start until
    // setLocale switches. Texts are fetched afresh at each use, so a page shows
    // the new language at its next rebuild.
    static const AppLocalizations& current();
    static QLocale currentLocale();

    // Only for a locale that isSupported accepts; any other throws, as lookup.
    // The choice is not stored and lasts until the application ends.
    static void setLocale(const QLocale& locale);

    // True for English and Persian, whatever the country. Deprecated language
    // codes ("iw", "in", ...) are already resolved by QLocale.
    static bool isSupported(const QLocale& locale);

    // The English or Persian texts; throws std::invalid_argument naming the
    // locale for any other language.
    static const AppLocalizations& lookup(const QLocale& locale);
};

// One plain text of the table, as an operation of AppLocalizations.
using TextEntry = QString (AppLocalizations::*)() const;

#define TARVO_OVERRIDE_TEXT(name, ...) QString name() const override;
#define TARVO_OVERRIDE_BUILT_TEXT(name, ...) QString name(const QString& word) const override;

class AppLocalizationsFa final : public AppLocalizations {
public:
    QLocale::Language language() const override { return QLocale::Persian; }
    TARVO_TEXT_TABLE(TARVO_OVERRIDE_TEXT)
    TARVO_BUILT_TEXT_TABLE(TARVO_OVERRIDE_BUILT_TEXT)
};

class AppLocalizationsEn final : public AppLocalizations {
public:
    QLocale::Language language() const override { return QLocale::English; }
    TARVO_TEXT_TABLE(TARVO_OVERRIDE_TEXT)
    TARVO_BUILT_TEXT_TABLE(TARVO_OVERRIDE_BUILT_TEXT)
};

#undef TARVO_OVERRIDE_TEXT
#undef TARVO_OVERRIDE_BUILT_TEXT

}  // namespace app
