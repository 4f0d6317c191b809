#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "app/l10n/app_localizations.h"

namespace imaging {

// A byte count as the picture tools show it, with ASCII digits, in the
// language of `texts`: below 1024 "<n> بایت", below 1048576 "<n/1024 with two
// decimals> کیلوبایت", else "<n/1048576 with two decimals> مگابایت".
QString formatFileSize(qint64 bytes, const app::AppLocalizations& texts = app::AppLocalizations::current());

// The folder of `picture`, "/", `prefix`, the time stamp `ms` and ".jpg":
// where the picture tools write their working and final files.
QString stampedPathBeside(const QString& picture, QStringView prefix, qint64 ms);

// The prefixes of the picture tools' files.
inline constexpr QStringView kWorkingPrefix = u"temp_work_";
inline constexpr QStringView kFinalPrefix = u"final_";
inline constexpr QStringView kEditedPrefix = u"edited_";

// The whole file; throws std::runtime_error, with the path and the system's
// reason, when it cannot be read, and services::NotRegularFile at once for a
// path that leads to no regular file. Files are written through
// services::WholeFile.
QByteArray readWholeFile(const QString& path);

}  // namespace imaging
