#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <vector>

namespace app {

// Whether a failure stopped a backup being saved or a backup being restored.
enum class BackupStep { saving, restoring };

// What the user is told, in the interface's language, of a backup refused
// for a reason of its own (a text too long, a key given twice, an encrypted
// document), for a full disk or for a backup file it could not write (with
// the cause); none for any other failure, which its title stands for.
std::optional<QString> backupRefusalMessage(const std::exception_ptr& error, BackupStep step);

// The success message of a full backup, with how many pictures went in.
QString savedWithPicturesMessage(std::size_t pictures);
// What the user is told of any failure of a backup or a restore, in the
// interface's language: the refusal's own message when it has one, else
// that the backup was not saved or not restored and why, as far as the
// failure tells it (a file that cannot be read, no ZIP file, a damaged
// member, a damaged document...); never the failure's own text, which is
// for the error log.
QString backupFailureMessage(const std::exception_ptr& error, BackupStep step);

// The pictures left out of a saved backup for their size, named.
QString picturesLeftOutMessage(const std::vector<QString>& names);

}  // namespace app
