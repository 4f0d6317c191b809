#pragma once

#include <QString>
#include <QStringList>

#include "app_localizations.h"

namespace app {

// Stored keys to labels in the language of `texts`. Keys match exactly (case
// matters); an unknown or null key gives the label of the table's fall-back:
// "IRR", "modifiedDate", "custom", "cost" and "customer" respectively.
QString currencyTranslate(const QString& key, const AppLocalizations& texts = AppLocalizations::current());
QString sortTranslate(const QString& key, const AppLocalizations& texts = AppLocalizations::current());
QString printTypeTranslate(const QString& key, const AppLocalizations& texts = AppLocalizations::current());
QString billTypeTranslate(const QString& key, const AppLocalizations& texts = AppLocalizations::current());
QString ledgerTypeTranslate(const QString& key, const AppLocalizations& texts = AppLocalizations::current());
// An invoice frame key ("p80mm", "pA4", ...) as its paper's name; an unknown
// key shows as it is.
QString printTemplateTranslate(const QString& key, const AppLocalizations& texts = AppLocalizations::current());
// The names of every invoice frame, in the order of printTemplateList.
QStringList printTemplateNames(const AppLocalizations& texts = AppLocalizations::current());

// A list's sort label (the lists keep their Persian labels as the keys of
// their sorts, "حروف الفبا") as the sort menu shows it; an unknown label
// shows as it is.
QString sortLabelTranslate(const QString& label, const AppLocalizations& texts = AppLocalizations::current());
QStringList sortLabelsTranslate(const QStringList& labels, const AppLocalizations& texts = AppLocalizations::current());

// A user type as stored ("ادمین", "فروشنده", "unknown": the built-in names)
// in the page's language; a name the shop gave shows as it is.
QString userTypeTranslate(const QString& name, const AppLocalizations& texts = AppLocalizations::current());

// Units are stored as English keys ("square_meter"); older records hold the
// Persian label instead ("مگ"). Either is recognised; anything else is a piece.
QString unitTranslate(const QString& key, const AppLocalizations& texts = AppLocalizations::current());

}  // namespace app
