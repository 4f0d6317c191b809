/*
 * Walks a ZIP archive once, member by member, and inflates the document and pictures the caller's
 * scope asks for into a folder. Each member's raw name is classified first, then its header is
 * checked for things that cannot be taken, and only then does the unpacker write it out. QuaZip
 * moves from member to member while minizip calls on its handle read the current one, so both
 * share a single position in the archive. A member that may be left out ends up in the skipped
 * list with a reason; trouble that spoils the whole backup is thrown.
 */
#include "backup_zip_reader.h"

#include <QDir>
#include <QFile>
#include <map>
#include <quazip/quazip.h>
#include <quazip/unzip.h>

#include "backup_error.h"
#include "services/regular_file.h"
#include "zip_entry_name.h"

namespace services {

namespace {

constexpr int kChunk = 1 << 16;
constexpr uLong kEncryptedFlag = 1;
constexpr int kUnixHost = 3;
// These two are octal, as in a Unix file mode: the mask keeps the file type bits and drops the
// permissions, so a link with mode 0120777 still compares equal to 0120000.
constexpr uLong kFileTypeMask = 0170000;
constexpr uLong kSymbolicLink = 0120000;
const QString kEncrypted = QStringLiteral("encrypted");

// Works on bytes before decoding: the cast keeps bytes from 0x80 up, the parts of multi-byte UTF-8
// characters, from counting as negative and turning into "?".
QString shownName(const QByteArray& raw) {
    QByteArray printable = raw;
    for (char& c : printable)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return QString::fromUtf8(printable);
}

struct Member {
    unz_file_info64 info{};
    QByteArray rawName;
};

// Asks twice: the first call gives the header with the name's length, the second fills a buffer of
// exactly that length. The name stays raw bytes, since classification works on those and not on
// the shown form.
Member currentMember(unzFile unz) {
    Member m;
    if (unzGetCurrentFileInfo64(unz, &m.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        failBackup(QStringLiteral("the ZIP file's list of members is damaged"), BackupError::Fault::notZip);
    m.rawName.resize(static_cast<qsizetype>(m.info.size_filename));
    if (m.info.size_filename > 0 &&
        unzGetCurrentFileInfo64(unz, nullptr, m.rawName.data(), m.info.size_filename, nullptr, 0, nullptr, 0) != UNZ_OK)
        failBackup(QStringLiteral("the ZIP file's list of members is damaged"), BackupError::Fault::notZip);
    return m;
}

bool isSymbolicLink(const unz_file_info64& info) {
    // The high byte of the "made by" version names the host system. Only for a Unix host are the
    // upper 16 bits of the external attributes read as a file mode.
    return (info.version >> 8) == kUnixHost && ((info.external_fa >> 16) & kFileTypeMask) == kSymbolicLink;
}

// Why a member the names allow is still not taken; empty when it is.
QString unreadable(const unz_file_info64& info) {
    if (isSymbolicLink(info)) return QStringLiteral("symbolic link");
    if (info.flag & kEncryptedFlag) return kEncrypted;
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        return QStringLiteral("unsupported compression");
    return {};
}

// One instance serves a whole archive, because the running total must span all its members. It
// reads whichever member the handle currently stands on.
class Unpacker {
public:
    Unpacker(unzFile unz, const ZipLimits& limits) : unz_(unz), limits_(limits) {}

    // Inflates the current member into `target`, counting what actually comes
    // out. False, with nothing left at `target`, when it unpacks to more than
    // `cap` bytes.
    bool unpack(const QString& name, const unz_file_info64& info, qint64 cap, const QString& target) {
        // A declared size over the cap is refused before the target is opened. The declaration is
        // not relied on when it is small: the loop below counts again.
        if (info.uncompressed_size > static_cast<ZPOS64_T>(cap)) return false;
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            failBackup(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()), BackupError::Fault::unwritable);
        if (unzOpenCurrentFile(unz_) != UNZ_OK)
            failBackup(QStringLiteral("cannot read %1 in the ZIP file").arg(name), BackupError::Fault::damagedMember);
        QByteArray chunk(kChunk, Qt::Uninitialized);
        qint64 size = 0;
        for (;;) {
            const int n = unzReadCurrentFile(unz_, chunk.data(), kChunk);
            if (n < 0) {
                unzCloseCurrentFile(unz_);
                failBackup(QStringLiteral("%1 is damaged in the ZIP file (%2)").arg(name).arg(n), BackupError::Fault::damagedMember);
            }
            if (n == 0) break;
            size += n;
            total_ += n;
            // Tested before the write, so no more than `cap` bytes are handed to the file. Going
            // over the cap is the caller's decision, hence false; going over the total below ends
            // the extraction.
            if (size > cap) {
                unzCloseCurrentFile(unz_);
                out.remove();
                return false;
            }
            if (total_ > limits_.totalBytes) {
                unzCloseCurrentFile(unz_);
                failBackup(QStringLiteral("the backup unpacks to more than %1 bytes: it is refused").arg(limits_.totalBytes),
                           BackupError::Fault::tooLarge);
            }
            if (out.write(chunk.constData(), n) != n) {
                unzCloseCurrentFile(unz_);
                failBackupWriting(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()), out, BackupError::Fault::unwritable);
            }
        }
        // The check sum is only tested once every declared byte was read.
        if (unzCloseCurrentFile(unz_) != UNZ_OK || static_cast<ZPOS64_T>(size) != info.uncompressed_size)
            failBackup(QStringLiteral("%1 is damaged in the ZIP file").arg(name), BackupError::Fault::damagedMember);
        // QFile buffers its writes, so a full disk may show only here.
        if (!out.flush())
            failBackupWriting(QStringLiteral("cannot write %1: %2").arg(target, out.errorString()), out, BackupError::Fault::unwritable);
        return true;
    }

private:
    unzFile unz_;
    // Held by reference: the limits must outlive the unpacker.
    const ZipLimits& limits_;
    qint64 total_ = 0;
};

[[noreturn]] void unreadableDocument(const QString& reason) {
    const QString text = QStringLiteral("data-file.brm is %1: the backup cannot be read").arg(reason);
    // The reason's text picks the exception type, so the check that finds encryption must return
    // this same constant.
    if (reason == kEncrypted) throw EncryptedDocument(text.toStdString());
    failBackup(text, BackupError::Fault::unreadableDocument);
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path)) failBackup(QStringLiteral("cannot make the folder %1").arg(path), BackupError::Fault::unwritable);
}

}  // namespace

ExtractedBackup extractBackup(const QString& zipPath, const QString& folder, ExtractScope scope,
                              const ZipLimits& limits, ArchiveLayout layout) {
    QFile file;
    QString why;
    if (!openRegularFile(file, zipPath, &why)) failBackup(QStringLiteral("cannot read %1: %2").arg(zipPath, why), BackupError::Fault::unreadable);
    // Declared after the file it reads from, so it is destroyed first.
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdUnzip)) failBackup(QStringLiteral("%1 is not a readable ZIP file").arg(zipPath), BackupError::Fault::notZip);
    if (zip.getEntriesCount() > limits.entries)
        failBackup(QStringLiteral("the backup holds more than %1 members: it is refused").arg(limits.entries),
                   BackupError::Fault::tooLarge);
    unzFile unz = zip.getUnzFile();
    const QDir root(folder);
    const QString wares = root.filePath(QStringLiteral("wares"));
    const QString customers = root.filePath(QStringLiteral("customers"));
    makeFolder(wares);
    makeFolder(customers);

    ExtractedBackup result;
    // One file per picture name: a name given twice keeps the later member.
    std::map<QString, QString> warePictures, customerPictures;
    Unpacker unpacker(unz, limits);
    bool documentSeen = false;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const Member m = currentMember(unz);
        const QString name = shownName(m.rawName);
        EntryVerdict verdict = classifyEntryName(m.rawName, layout);
        // Members already refused by name keep that reason, and folders have no content to read,
        // so only the rest are checked.
        if (verdict.role != EntryRole::skipped && verdict.role != EntryRole::folder) {
            const QString reason = unreadable(m.info);
            // An unreadable document ends the extraction, except when only pictures are wanted:
            // then it is listed as skipped like any other member.
            if (!reason.isEmpty() && verdict.role == EntryRole::document && scope != ExtractScope::pictures)
                unreadableDocument(reason);
            if (!reason.isEmpty()) verdict = {EntryRole::skipped, {}, reason};
        }
        switch (verdict.role) {
        case EntryRole::folder:
            break;
        case EntryRole::skipped:
            result.skipped.push_back({name, verdict.reason});
            break;
        case EntryRole::document: {
            // Tested before unpacking, so a second document cannot overwrite the first, and before
            // the scope is looked at, so it also counts when only pictures are wanted.
            if (documentSeen)
                failBackup(QStringLiteral("the backup holds data-file.brm twice: it is refused"), BackupError::Fault::twoDocuments);
            documentSeen = true;
            if (scope == ExtractScope::pictures) break;
            const QString target = root.filePath(QStringLiteral("data-file.brm"));
            if (!unpacker.unpack(name, m.info, limits.documentBytes, target))
                failBackup(QStringLiteral("%1 unpacks to more than %2 bytes: the backup is refused")
                               .arg(name)
                               .arg(limits.documentBytes),
                           BackupError::Fault::tooLarge);
            result.documentPath = target;
            break;
        }
        case EntryRole::warePicture:
        case EntryRole::customerPicture: {
            if (scope == ExtractScope::document) break;
            const bool ware = verdict.role == EntryRole::warePicture;
            const QString target = QDir(ware ? wares : customers).filePath(verdict.fileName);
            // Unlike the document, a picture over its limit costs only itself: it is listed and
            // the walk goes on.
            if (!unpacker.unpack(name, m.info, limits.pictureBytes, target)) {
                result.skipped.push_back(
                    {name, QStringLiteral("picture larger than %1 bytes").arg(limits.pictureBytes)});
                break;
            }
            (ware ? warePictures : customerPictures)[verdict.fileName] = target;
            break;
        }
        }
    }
    // The walk stops with false both at the end of the list and on an error; only the error code
    // tells a complete walk from one cut short.
    if (zip.getZipError() != UNZ_OK) failBackup(QStringLiteral("the ZIP file's list of members is damaged"), BackupError::Fault::notZip);
    // The maps hand the pictures over sorted by file name, not in archive order.
    for (const auto& [file, path] : warePictures) result.warePictures.push_back({file, path});
    for (const auto& [file, path] : customerPictures) result.customerPictures.push_back({file, path});
    return result;
}

}  // namespace services
