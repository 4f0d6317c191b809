#pragma once

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "model/backup_document_writer.h"
#include "zip_entry_name.h"

namespace services {

// The deflate level of every entry. Deflating the document at the default
// level took as long as writing it; on a large shop's document levels 1 to 3
// take under half that time, and 3 makes the file the smallest of them (a
// quarter larger than the default's). Every ZIP reader reads every level.
inline constexpr int kBackupDeflateLevel = 3;

// A folder of the application copied whole into a full backup, under the
// member name of the same name ("wares", "customers").
struct PictureFolder {
    QString path;
    QString memberName;
};

// Progress of one backup: what is done out of what there is to do (records
// and files).
using BackupProgress = std::function<void(std::size_t done, std::size_t total)>;

// What a backup holds and left out that the user is to hear of: how many
// pictures went in, and the pictures larger than a restore takes, by member
// name.
struct WrittenBackup {
    std::size_t pictures = 0;
    std::vector<QString> leftOutPictures;
};

// Writes a backup file that a restore takes whole: the picture folders in the
// order given (each sub-folder a folder entry, each picture of "images" a
// file entry, "/" between the parts of every name; symbolic links, other
// files and pictures over the limit are left out), then the document as
// "data-file.brm", streamed into its entry. The file is written to a
// temporary file beside the target and moved over it only once complete: a
// failure (throws BackupError, or model::RecordError for a record the
// document cannot hold) leaves a previous file of that name as it was and no
// partial file; a file that cannot be written is a BackupError with the
// FileNotSaved that says why nested in it. Touches no box: safe on a worker
// thread.
// The document of an archive, streamed into its entry: `write` hands `piece`
// the text bit by bit and calls `step` once for each of its `records`.
struct ArchiveDocument {
    std::size_t records = 0;
    std::function<void(const std::function<void(std::string_view)>& piece, const std::function<void()>& step)> write;
};

// Writes an archive of the given layout as writeBackupZip does: the folders'
// pictures that a reader of that layout takes, then the document.
WrittenBackup writeArchiveZip(const QString& targetPath, const ArchiveDocument& document,
                              const std::vector<PictureFolder>& folders, ArchiveLayout layout,
                              const BackupProgress& progress = {}, const model::BackupLimits& limits = {});

WrittenBackup writeBackupZip(const QString& targetPath, const model::BackupRecords& records,
                             const std::vector<PictureFolder>& folders, const BackupProgress& progress = {},
                             const model::BackupLimits& limits = {});

}  // namespace services
