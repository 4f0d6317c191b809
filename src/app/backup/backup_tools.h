#pragma once

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "backup_progress.h"
#include "model/ware.h"
#include "services/backup/backup_boxes.h"
#include "services/backup/backup_name.h"

namespace app {

class UiContext;
class WareProvider;

struct BackupOptions {
    bool appendDateTime = false;
    std::optional<QString> backupFileName = std::nullopt;  // the stem; "tarvo" when none
    bool quickBackup = false;               // data only ("-database") rather than full ("-full")
};

// Names one backup file, and restores backup files in full. One object
// serves one backup: its name is fixed when it is made.
class BackupTools {
public:
    explicit BackupTools(const BackupOptions& options = {}, const QDateTime& madeAt = QDateTime::currentDateTime());

    QString zipFileName() const { return name_.zipFileName(); }
    const QString& dateStamp() const { return name_.dateStamp(); }
    bool quickBackup() const { return name_.quickBackup(); }

    // Restores a backup file of any kind in full: records put by id, pictures
    // brought in, paths rebased, ware groups reloaded. Reports its own
    // outcome; yields whether the restore was done.
    static QFuture<bool> readZipFile(UiContext* context, const services::BackupBoxes& boxes, const QString& path,
                                     WareProvider& wares,
                                     const ProgressListener& progress = {});
    // The same, for a plain backup document.
    static QFuture<bool> restoreBrmFileBackup(UiContext* context, const services::BackupBoxes& boxes,
                                              const QString& path, WareProvider& wares,
                                              const ProgressListener& progress = {});

    // Points the picture paths of every stored ware and customer at the
    // application's picture folders. Throws what the boxes throw.
    static void updateImagePath(services::BackupBoxes boxes);

    // The platform's folder picker for the backup folder; none when cancelled.
    static std::optional<QString> chooseDirectory();

private:
    services::BackupName name_;
};

// The program's one writer of backup files, so that one is written at a
// time. Start-up makes it and hands it to every page that backs up.
class BackupRunner {
public:
    // Reads the boxes now and writes the backup named by `backup` into
    // `directory` on a worker: a full backup takes the ware and customer
    // folders too, and a handed ware list stands for the ware box. Only what
    // a restore takes goes in: pictures too large for it are left out and
    // named after the success message. Yields the file's path once it is
    // complete and the success message shown; none, after a message, when no
    // folder was given, another backup is still being written, or the backup
    // failed (the previous file of that name is then as it was). The
    // context's page may go first: the backup is still written, and what
    // comes after reaches the error recorder alone.
    QFuture<std::optional<QString>> createBackup(
        const BackupTools& backup, UiContext* context, const services::BackupBoxes& boxes,
        const std::optional<QString>& directory,
        const std::optional<std::vector<std::shared_ptr<const model::Ware>>>& wareList = std::nullopt,
        const ProgressListener& progress = {});

private:
    // Set on the user interface thread alone, where backups start and end;
    // shared with the backup's end, which may come after the runner has gone.
    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

}  // namespace app
