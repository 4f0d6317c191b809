/*
 * Gathers the backup tools' wording in one place. The functions ask the current localizations at
 * each call, so a change of language shows in the next message; the constants are fixed tags, the
 * same in every language, meant for error reports as titles or routes. Being inline, they can be
 * defined here and included from several sources.
 */
#pragma once

#include <QString>

#include "app/l10n/app_localizations.h"

// What the backup and restore tools show, in the interface language of the
// moment they show it, and the routes they record failures under.
namespace app::backup_texts {

inline QString noFolder() { return AppLocalizations::current().noBackupFolder(); }
inline QString busy() { return AppLocalizations::current().backupBusy(); }
inline QString saved() { return AppLocalizations::current().backupSaved(); }
inline QString chooseFolder() { return AppLocalizations::current().chooseBackupFolder(); }
// Handed over as a title though it is not translated: reportBackupFailure shows the user the cause
// in its place.
inline const QString kCreateBackupError = QStringLiteral("BackupTools - createBackup error");
inline const QString kCreateZipError = QStringLiteral("BackupTools - createZipFile error");
inline const QString kPicturesLeftOut = QStringLiteral("BackupTools - createZipFile pictures left out");

inline QString restored() { return AppLocalizations::current().backupRestored(); }
inline QString unknownFile() { return AppLocalizations::current().unknownFile(); }
inline QString unknownFormat() { return AppLocalizations::current().unknownFormat(); }
inline QString noDocument() { return AppLocalizations::current().noBackupDocument(); }
inline QString skippedMembers() { return AppLocalizations::current().skippedMembers(); }
inline QString readZipTitle() { return AppLocalizations::current().zipNotRead(); }
inline const QString kReadZipRoute = QStringLiteral("BackupTools - readZipFile error");
inline const QString kRestoreJsonTitle = QStringLiteral("BackupTools - restoreJsonData error");
// A failure title with no route beside it, unlike the zip restore, which pairs a translated title
// with a route.
inline const QString kRestoreBrmTitle = QStringLiteral("BackupTools restoreBrmFileBackup function error");
inline QString readBackupTitle() { return AppLocalizations::current().backupNotRead(); }
// The route that goes with readBackupTitle.
inline const QString kReadBackupRoute = QStringLiteral("LoadBackupTools - readBackupFile");
inline QString restoreSelectedTitle() { return AppLocalizations::current().restoreFailed(); }
inline const QString kRestoreSelectedRoute = QStringLiteral("LoadBackupTools - restoreSelectedItems");

}  // namespace app::backup_texts
