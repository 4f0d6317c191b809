#pragma once

#include <QLocale>
#include <QString>

namespace app {

// Qt's own texts (its file dialog, its standard buttons) in the interface
// language: for Persian, Qt's translation "qtbase_fa" from `folder` (Qt's
// translations folder when empty); for English, Qt's built-in texts. False
// when the Persian translation is not installed: Qt's texts then stay English.
bool followToolkitLanguage(const QLocale& locale, const QString& folder = {});

}  // namespace app
