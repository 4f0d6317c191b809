#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <optional>

#include "drive_entry.h"
#include "google_drive_service.h"

namespace services {
class SecureStorageService;
}

namespace backup {

// The cloud drive page's rules over the drive service: where the backups
// live on the drive, how that folder is found again, and how an upload keeps
// the folder to its size. Free of widgets.
class CloudBackups {
public:
    // Split at "/": each part is looked for inside the previous one, from the top of the drive.
    static inline const QString kFolderPath = QStringLiteral("brelmont-tarvo-backup");
    static constexpr int kKept = 50;

    struct Upload {
        std::optional<QString> id;
        QString pruneFailure;  // the upload is safe; an old backup could not be deleted
    };

    CloudBackups(GoogleDriveService& drive, services::SecureStorageService& store);

    // Walks the folder path, making each missing folder; none for an empty path.
    QFuture<std::optional<QString>> findFolderIdByPath(const QString& path = kFolderPath);
    // The stored "folder_id" while its folder exists, else the folder found
    // or made by its path, stored in its place. A check or lookup that fails
    // or is not answered fails the whole, and nothing is made.
    QFuture<std::optional<QString>> restoreOrFindFolderId();
    // The folder's entries, newest first.
    QFuture<QList<DriveEntry>> fetchFolder(const QString& folderId);
    // Uploads first; only once the new backup is on the drive are the oldest
    // files deleted, down to kKept.
    QFuture<Upload> uploadAndPrune(const QString& path, const QString& name, const QString& folderId,
                                   GoogleDriveService::Progress onProgress);

    // By modified time, newest first; an entry without one last.
    static void sortNewestFirst(QList<DriveEntry>& entries);
    // The files (not folders) to delete so that `keep` remain: the oldest by
    // creation time, an entry without one first.
    static QList<DriveEntry> overflow(const QList<DriveEntry>& entries, int keep = kKept);
    // A drive name made safe as a file name in the backup folder.
    static QString localFileName(const std::optional<QString>& driveName);

private:
    QFuture<std::optional<QString>> walk(QStringList parts, const QString& parent);
    // Deletes each in turn; gives why those that stayed could not be deleted.
    QFuture<QStringList> prune(QList<DriveEntry> doomed, QStringList failures);

    GoogleDriveService& drive_;
    services::SecureStorageService& store_;
};

}  // namespace backup
