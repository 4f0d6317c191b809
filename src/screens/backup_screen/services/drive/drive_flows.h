#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <exception>
#include <optional>

#include "cloud_backups.h"
#include "drive_entry.h"
#include "google_drive_service.h"

namespace services {
class SecureStorageService;
}

namespace backup {

// What each action of the cloud drive page does on the drive, from the tap
// to the result, as one future. The page only starts them and shows what
// they give; they hold no widgets and run on the drive service's thread.
class DriveFlows {
public:
    // A sign-in, then the backup folder found (or made) and read. A folder
    // that could not be found or read leaves the drive signed in.
    struct Opened {
        bool signedIn = false;
        std::optional<QString> folderId{};
        QList<DriveEntry> entries{};         // newest first
        std::exception_ptr folderFailure{};  // the folder could not be found or made
        std::exception_ptr listFailure{};    // the folder was found, and could not be read
    };
    // A backup safe on the drive, then the folder read again.
    struct Uploaded {
        QString folderId;
        CloudBackups::Upload upload;
        QList<DriveEntry> entries{};
        std::exception_ptr listFailure{};
    };

    DriveFlows(GoogleDriveService& drive, services::SecureStorageService& store);

    // With the stored tokens only, as the page opens.
    QFuture<Opened> open();
    // The stored tokens, else the browser.
    QFuture<Opened> signIn();
    // The folder's entries, newest first.
    QFuture<QList<DriveEntry>> refresh(const QString& folderId);
    // The backup at `path` into the folder (found or made by its path when
    // none is known), the oldest pruned once it is safe there.
    QFuture<Uploaded> upload(const QString& path, const std::optional<QString>& folderId,
                             GoogleDriveService::Progress onProgress);
    // The file into `folder`, under a safe form of its drive name; gives the path written.
    QFuture<QString> download(const QString& fileId, const std::optional<QString>& name, const QString& folder,
                              GoogleDriveService::Progress onProgress);

private:
    QFuture<Opened> afterSignIn(bool signedIn);

    GoogleDriveService& drive_;
    CloudBackups backups_;
};

}  // namespace backup
