#pragma once

#include <QByteArray>
#include <QString>

namespace services {

// What a member of a backup ZIP file may be. Only three kinds of file are
// ever taken from a backup; everything else is passed over, whatever it
// claims to be.
enum class EntryRole {
    document,         // "data-file.brm"
    warePicture,      // "wares/images/<name>"
    customerPicture,  // "customers/images/<name>"
    folder,           // a folder entry: the restore makes its own folders
    skipped,          // anything else, with the reason
};

// Which names an archive's pictures go by: a backup's "wares/images/<name>"
// and "customers/images/<name>", or a ware list's "images/<name>" (its ware
// pictures).
enum class ArchiveLayout { backup, wareList };

struct EntryVerdict {
    EntryRole role = EntryRole::skipped;
    QString fileName;  // a picture's own name: one plain segment, safe on every platform
    QString reason;    // why a member is skipped
};

// Judges a member by its name as stored in the ZIP file, before anything of
// it is read. A name written on Windows may use "\" between its parts. Names
// that are not UTF-8, hold control characters or ":", are absolute, or have
// empty, "." or ".." parts are skipped, as are picture names Windows refuses.
EntryVerdict classifyEntryName(const QByteArray& rawName, ArchiveLayout layout = ArchiveLayout::backup);

}  // namespace services
