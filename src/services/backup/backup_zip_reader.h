#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "model/backup_limits.h"
#include "zip_entry_name.h"

namespace services {

// How much a backup may unpack to: the bytes actually inflated are counted,
// whatever the ZIP file declares, so a ZIP bomb stops at these. The limits
// of one document and one picture are those the writer keeps to.
struct ZipLimits : model::BackupLimits {
    qint64 totalBytes = qint64(64) << 30;
    qint64 entries = 1'000'000;
};

struct ExtractedPicture {
    QString fileName;  // the picture's own name, as it is to be stored
    QString path;      // where it was unpacked
};

struct SkippedEntry {
    QString name;  // as the ZIP file holds it, control characters shown as "?"
    QString reason;
};

// What was taken out of a backup ZIP file into a folder of the caller's.
struct ExtractedBackup {
    std::optional<QString> documentPath;
    std::vector<ExtractedPicture> warePictures;
    std::vector<ExtractedPicture> customerPictures;
    std::vector<SkippedEntry> skipped;
};

enum class ExtractScope {
    document,    // the document alone
    pictures,    // the pictures alone
    everything,
};

// Reads a backup ZIP file member by member into `folder`, which should be a
// fresh temporary folder: only the document and the two picture folders'
// files are taken, under names this reader makes; every other member
// (symbolic links, encrypted members, unknown or unsafe names, pictures over
// the limit) is skipped and listed. Throws BackupError for a file that is no
// readable ZIP file, a member that is damaged, a document that unpacks beyond
// the limits or cannot be read (EncryptedDocument when it is encrypted), or a
// second document; NotRegularFile, at once, for a path that leads to no
// regular file.
// Touches no box: safe on a worker thread.
// A ware list file is read the same way under its own names (`layout`).
ExtractedBackup extractBackup(const QString& zipPath, const QString& folder, ExtractScope scope,
                              const ZipLimits& limits = {}, ArchiveLayout layout = ArchiveLayout::backup);

}  // namespace services
