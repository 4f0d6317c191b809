/*
 * Chains the futures of the drive service and the backup folder into whole page actions, each step
 * starting from the result of the one before. Where an earlier step already gave something usable,
 * a later failure is kept inside the result instead of failing the future. The continuations
 * capture `this`, so the object has to outlive the steps still pending.
 */
#include "drive_flows.h"

#include "common/jobs/run_then_callback.h"
#include "services/ready_futures.h"

namespace backup {

using jobs::take;
using jobs::thenCallback;

DriveFlows::DriveFlows(GoogleDriveService& drive, services::SecureStorageService& store)
    : drive_(drive), backups_(drive, store) {}

QFuture<DriveFlows::Opened> DriveFlows::open() {
    return thenCallback(drive_.tryAutoLogin(), &drive_, [this](QFuture<bool> done) { return afterSignIn(take(done)); });
}

QFuture<DriveFlows::Opened> DriveFlows::signIn() {
    return thenCallback(drive_.login(), &drive_, [this](QFuture<bool> done) { return afterSignIn(take(done)); });
}

QFuture<DriveFlows::Opened> DriveFlows::afterSignIn(bool signedIn) {
    // Not being signed in is an ordinary result here, and the folder is then neither looked for
    // nor made.
    if (!signedIn) return services::readyFuture(Opened{});
    return thenCallback(backups_.restoreOrFindFolderId(), &drive_, [this](QFuture<std::optional<QString>> found) {
        Opened opened{.signedIn = true};
        try {
            opened.folderId = take(found);
        } catch (...) {
            // Kept instead of rethrown, so that the page still learns that the sign-in itself
            // worked.
            opened.folderFailure = std::current_exception();
        }
        // Reached after a failed search and after one that gave no id; in the second case
        // folderFailure stays null.
        if (!opened.folderId) return services::readyFuture(opened);
        return thenCallback(refresh(*opened.folderId), &drive_, [opened](QFuture<QList<DriveEntry>> listed) mutable {
            try {
                opened.entries = take(listed);
            } catch (...) {
                opened.listFailure = std::current_exception();
            }
            return opened;
        });
    });
}

QFuture<QList<DriveEntry>> DriveFlows::refresh(const QString& folderId) { return backups_.fetchFolder(folderId); }

QFuture<DriveFlows::Uploaded> DriveFlows::upload(const QString& path, const std::optional<QString>& folderId,
                                                 GoogleDriveService::Progress onProgress) {
    // A known id is used as it stands, with no check that its folder still exists.
    QFuture<std::optional<QString>> folder =
        folderId ? services::readyFuture(folderId) : backups_.findFolderIdByPath();
    return thenCallback(folder, &drive_, [this, path, onProgress](QFuture<std::optional<QString>> found) {
        const std::optional<QString> id = take(found);
        if (!id) throw DriveError("the backup folder has no name");
        // The part after the last slash: "/data/out/tarvo.db" is uploaded as "tarvo.db".
        const QString name = path.section(QLatin1Char('/'), -1);
        return thenCallback(backups_.uploadAndPrune(path, name, *id, onProgress), &drive_,
                            [this, id = *id](QFuture<CloudBackups::Upload> sent) {
                                // take() rethrows a failed upload, so the folder is read again
                                // only after one that worked.
                                Uploaded uploaded{.folderId = id, .upload = take(sent)};
                                return thenCallback(refresh(id), &drive_,
                                                    [uploaded](QFuture<QList<DriveEntry>> listed) mutable {
                                                        try {
                                                            uploaded.entries = take(listed);
                                                        } catch (...) {
                                                            uploaded.listFailure = std::current_exception();
                                                        }
                                                        return uploaded;
                                                    });
                            });
    });
}

QFuture<QString> DriveFlows::download(const QString& fileId, const std::optional<QString>& name, const QString& folder,
                                      GoogleDriveService::Progress onProgress) {
    // The service may choose another name when this one is taken, so callers need the path the
    // future gives.
    return drive_.downloadFile(fileId, folder + QLatin1Char('/') + CloudBackups::localFileName(name),
                               std::move(onProgress));
}

}  // namespace backup
