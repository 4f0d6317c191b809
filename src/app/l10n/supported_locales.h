#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace app {

struct LocaleCode {
    QString language;
    QString country;  // empty when the locale names no country

    QLocale toLocale() const;
    friend bool operator==(const LocaleCode&, const LocaleCode&) = default;
};

struct LanguageChoice {
    QString code;
    QString name;  // in its own language
};

namespace L10N {

// The locales the interface accepts, in order. Only English and Persian have
// texts of their own; the others choose the toolkit's control texts.
const QList<LocaleCode>& all();

// The languages offered on the settings page, in order.
const QList<LanguageChoice>& languages();

}  // namespace L10N

}  // namespace app
