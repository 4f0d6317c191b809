#include "backup_zip_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "backup_error.h"
#include "services/files/own_folder.h"
#include "services/files/whole_file.h"
#include "zip_entry_name.h"

namespace services {

namespace {

constexpr qint64 kWriteChunk = 1 << 16;

struct FolderItem {
    QString memberName;
    QString path;
    bool isFolder;
};

// The folder's entries that a restore takes, in the order of its listing;
// pictures too large for a restore are named in `leftOut` instead. Any other
// file (not a picture of the picture folder, or named as no restore takes)
// is no part of a backup and is passed over.
std::vector<FolderItem> listFolder(const PictureFolder& folder, ArchiveLayout layout, qint64 pictureBytes,
                                  std::vector<QString>& leftOut) {
    std::vector<FolderItem> items;
    const QDir root(folder.path);
    QDirIterator it(folder.path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString name = folder.memberName + u'/' + root.relativeFilePath(info.filePath());
        if (info.isDir()) name += u'/';
        const EntryRole role = classifyEntryName(name.toUtf8(), layout).role;
        if (role == EntryRole::skipped || role == EntryRole::document) continue;
        if (!info.isDir() && info.size() > pictureBytes) {
            leftOut.push_back(name);
            continue;
        }
        items.push_back({name, info.filePath(), info.isDir()});
    }
    return items;
}

class ZipOut {
public:
    explicit ZipOut(QIODevice& file) : zip_(&file) {
        zip_.setAutoClose(false);  // the whole file is committed, never closed, by its owner
        zip_.setUtf8Enabled(true);
        if (!zip_.open(QuaZip::mdCreate)) failBackup(QStringLiteral("cannot start the ZIP file (%1)").arg(zip_.getZipError()));
    }

    // Opens one entry, has `write` fill it and closes it, checking each step.
    void entry(const QuaZipNewInfo& info, const std::function<void(QuaZipFile&)>& write) {
        QuaZipFile out(&zip_);
        if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, kBackupDeflateLevel))
            failBackup(QStringLiteral("cannot add %1 to the ZIP file (%2)").arg(info.name).arg(out.getZipError()));
        write(out);
        out.close();
        if (out.getZipError() != ZIP_OK)
            failBackup(QStringLiteral("cannot add %1 to the ZIP file (%2)").arg(info.name).arg(out.getZipError()));
    }

    void finish() {
        zip_.close();
        if (zip_.getZipError() != ZIP_OK) failBackup(QStringLiteral("cannot finish the ZIP file (%1)").arg(zip_.getZipError()));
    }

private:
    QuaZip zip_;
};

void writeAll(QuaZipFile& out, const char* data, qint64 size, const QString& name) {
    if (out.write(data, size) != size) failBackup(QStringLiteral("cannot write %1 into the ZIP file").arg(name));
}

void addFile(ZipOut& zip, const FolderItem& item, qint64 cap) {
    QFile in(item.path);
    if (!in.open(QIODevice::ReadOnly)) failBackup(QStringLiteral("cannot read %1: %2").arg(item.path, in.errorString()));
    zip.entry(QuaZipNewInfo(item.memberName, item.path), [&](QuaZipFile& out) {
        QByteArray chunk(kWriteChunk, Qt::Uninitialized);
        qint64 size = 0;
        for (;;) {
            const qint64 n = in.read(chunk.data(), kWriteChunk);
            if (n < 0) failBackup(QStringLiteral("cannot read %1: %2").arg(item.path, in.errorString()));
            if (n == 0) break;
            // A picture that grew past the limit since it was listed would make a backup no restore takes.
            if ((size += n) > cap) failBackup(QStringLiteral("%1 grew larger than a backup may hold").arg(item.path));
            writeAll(out, chunk.constData(), n, item.memberName);
        }
    });
}

// The document is made in memory, so it takes the permissions of an
// ordinary file, which unzip gives back.
QuaZipNewInfo documentInfo() {
    QuaZipNewInfo info(QStringLiteral("data-file.brm"));
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    return info;
}

}  // namespace

WrittenBackup writeArchiveZip(const QString& targetPath, const ArchiveDocument& document,
                              const std::vector<PictureFolder>& folders, ArchiveLayout layout,
                              const BackupProgress& progress, const model::BackupLimits& limits) {
    WrittenBackup written;
    std::vector<FolderItem> items;
    for (const auto& folder : folders) {
        auto listed = listFolder(folder, layout, limits.pictureBytes, written.leftOutPictures);
        items.insert(items.end(), listed.begin(), listed.end());
    }
    const std::size_t total = items.size() + document.records;
    std::size_t done = 0;
    const auto step = [&] {
        if (progress) progress(++done, total);
    };

    const QString folder = QFileInfo(targetPath).absolutePath();
    if (!makeOwnFolder(folder)) failBackup(QStringLiteral("cannot make the folder %1").arg(folder));
    try {
        writeWholeFile(targetPath, [&](QIODevice& file) {
            ZipOut zip(file);
            for (const auto& item : items) {
                if (item.isFolder) {
                    zip.entry(QuaZipNewInfo(item.memberName, item.path), [](QuaZipFile&) {});
                } else {
                    addFile(zip, item, limits.pictureBytes);
                    ++written.pictures;
                }
                step();
            }
            zip.entry(documentInfo(), [&](QuaZipFile& out) {
                document.write(
                    [&](std::string_view piece) {
                        writeAll(out, piece.data(), static_cast<qint64>(piece.size()), QStringLiteral("data-file.brm"));
                    },
                    step);
            });
            zip.finish();
        });
    } catch (const FileNotSaved&) {
        // The ZIP layer names only its own step; the file's failure, nested, is the cause.
        std::throw_with_nested(BackupError(QStringLiteral("cannot write %1").arg(targetPath).toStdString()));
    }
    return written;
}

WrittenBackup writeBackupZip(const QString& targetPath, const model::BackupRecords& records,
                             const std::vector<PictureFolder>& folders, const BackupProgress& progress,
                             const model::BackupLimits& limits) {
    const ArchiveDocument document{records.size(), [&](const auto& piece, const auto& step) {
                                       model::writeBackupDocument(records, piece, [&](std::size_t) { step(); }, limits);
                                   }};
    return writeArchiveZip(targetPath, document, folders, ArchiveLayout::backup, progress, limits);
}

}  // namespace services
