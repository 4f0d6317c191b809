/*
 * Keeps backups in a cloud folder: finds or makes the folder, lists it, uploads into it and
 * deletes the oldest files beyond a limit. Each operation is a chain of futures, where a step
 * takes the result of the one before and starts the next. take throws what the earlier step failed
 * with, so a failure ends the chain unless a step catches it. The folder's id is remembered in the
 * secure store to spare the walk along its path. The steps hold a plain pointer to this object,
 * which must be alive when they run.
 */
#include "cloud_backups.h"

#include <QRegularExpression>
#include <algorithm>

#include "common/jobs/run_then_callback.h"
#include "services/ready_futures.h"
#include "services/secure_storage_service.h"

namespace backup {

namespace {

using jobs::take;
using jobs::thenCallback;
using services::SecureStorageService;

// The time compared for an entry that carries none, made once and shared by both sorts.
const QDateTime& yearZero() {
    static const QDateTime zero(QDate(0, 1, 1), QTime(0, 0), Qt::UTC);
    return zero;
}

QString textOf(const std::exception& error) { return QString::fromUtf8(error.what()); }

// Half of a pair names no character: no file system takes it (the name is
// not valid UTF-8 on disk), and the patterns below skip a text holding one.
QString withoutLoneSurrogates(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A whole pair is copied in one go and the index moves past its second half. A high half
        // before an "a" fails both tests and is dropped, and the "a" is kept on the next turn.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate()) {
            kept += c;
        }
    }
    return kept;
}

}  // namespace

CloudBackups::CloudBackups(GoogleDriveService& drive, SecureStorageService& store) : drive_(drive), store_(store) {}

QFuture<std::optional<QString>> CloudBackups::findFolderIdByPath(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Empty parts are skipped, so "/a//b/" walks a, then b. A path without any part gives none,
    // not the root folder.
    if (parts.isEmpty()) return services::readyFuture(std::optional<QString>());
    return walk(parts, QStringLiteral("root"));
}

// Takes one part off the path per call, with the id found for it as the next call's parent: for
// "a/b", a is looked up under the root and b under a. A missing folder is created on the way, so a
// walk that fails later can leave new folders behind.
QFuture<std::optional<QString>> CloudBackups::walk(QStringList parts, const QString& parent) {
    if (parts.isEmpty()) return services::readyFuture(std::optional(parent));
    const QString part = parts.takeFirst();
    return thenCallback(drive_.findFolderByName(part, parent), &drive_,
                        [this, parts, part, parent](const QFuture<std::optional<QString>>& found) {
                            const std::optional<QString> known = take(found);
                            QFuture<QString> folder = known ? services::readyFuture(*known) : drive_.createFolder(part, parent);
                            return thenCallback(folder, &drive_, [this, parts](const QFuture<QString>& made) {
                                return walk(parts, take(made));
                            });
                        });
}

QFuture<std::optional<QString>> CloudBackups::restoreOrFindFolderId() {
    // Finds the folder by its path; a found one replaces the stored id, none removes it.
    const auto findAgain = [this] {
        return thenCallback(findFolderIdByPath(), &drive_, [this](const QFuture<std::optional<QString>>& found) {
            const std::optional<QString> id = take(found);
            const QString key = QLatin1String(SecureStorageService::kFolderId);
            // The id is given out only once the store has taken the change; a failed write fails
            // the whole search.
            return thenCallback(id ? store_.write(key, *id) : store_.remove(key), &drive_,
                                [id](const QFuture<void>& stored) {
                                    take(stored);
                                    return id;
                                });
        });
    };
    return thenCallback(store_.read(QLatin1String(SecureStorageService::kFolderId)), &drive_,
                        [this, findAgain](const QFuture<std::optional<QString>>& read) {
                            const std::optional<QString> stored = take(read);
                            // An empty stored id counts as none, so the drive is not asked about
                            // it.
                            if (!stored || stored->isEmpty()) return findAgain();
                            return thenCallback(drive_.folderExists(*stored), &drive_,
                                                [findAgain, id = *stored](const QFuture<bool>& exists) {
                                                    // Only a clear "no" starts a new search. If the
                                                    // question itself fails, take throws and the stored
                                                    // id stays untouched.
                                                    if (take(exists)) return services::readyFuture(std::optional(id));
                                                    return findAgain();
                                                });
                        });
}

QFuture<QList<DriveEntry>> CloudBackups::fetchFolder(const QString& folderId) {
    return thenCallback(drive_.listFolderContents(folderId), &drive_, [](const QFuture<QList<DriveEntry>>& listed) {
        QList<DriveEntry> entries = take(listed);
        sortNewestFirst(entries);
        return entries;
    });
}

// Lists the folder after the upload, so that the new file counts among those kept. A failed upload
// fails the future, but a failure after it does not: the file is already on the drive, so the
// trouble is returned as text beside its id. The text is empty when listing and deleting both went
// well.
QFuture<CloudBackups::Upload> CloudBackups::uploadAndPrune(const QString& path, const QString& name,
                                                           const QString& folderId,
                                                           GoogleDriveService::Progress onProgress) {
    return thenCallback(
        drive_.uploadFile(path, name, folderId, std::move(onProgress)), &drive_,
        [this, folderId](const QFuture<std::optional<QString>>& uploaded) {
            const std::optional<QString> id = take(uploaded);
            return thenCallback(drive_.listFolderContents(folderId), &drive_,
                                [this, id](const QFuture<QList<DriveEntry>>& listed) {
                                    QList<DriveEntry> entries;
                                    try {
                                        entries = take(listed);
                                    } catch (const std::exception& error) {
                                        return services::readyFuture(
                                            Upload{id, QStringLiteral("the folder could not be listed: ") + textOf(error)});
                                    }
                                    return thenCallback(prune(overflow(entries), {}), &drive_,
                                                        [id](const QFuture<QStringList>& pruned) {
                                                            return Upload{id, take(pruned).join(QStringLiteral("; "))};
                                                        });
                                });
        });
}

// Deletes one file at a time, in the given order, and calls itself with the rest. A failed
// deletion adds its message and the next file is still tried, so one stubborn file does not keep
// the others. The result holds the messages, empty when every deletion succeeded.
QFuture<QStringList> CloudBackups::prune(QList<DriveEntry> doomed, QStringList failures) {
    if (doomed.isEmpty()) return services::readyFuture(failures);
    const DriveEntry oldest = doomed.takeFirst();
    return thenCallback(drive_.deleteFile(oldest.id.value_or(QString())), &drive_,
                        [this, doomed, failures](const QFuture<void>& deleted) mutable {
                            try {
                                take(deleted);
                            } catch (const std::exception& error) {
                                failures.append(textOf(error));
                            }
                            return prune(doomed, failures);
                        });
}

// Orders by the time of change, while overflow goes by the time of creation. Entries with equal
// times keep the order they were listed in.
void CloudBackups::sortNewestFirst(QList<DriveEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const DriveEntry& a, const DriveEntry& b) {
        return a.modifiedTime.value_or(yearZero()) > b.modifiedTime.value_or(yearZero());
    });
}

QList<DriveEntry> CloudBackups::overflow(const QList<DriveEntry>& entries, int keep) {
    QList<DriveEntry> files;
    for (const DriveEntry& entry : entries)
        if (!entry.isFolder() && entry.id) files.append(entry);
    std::stable_sort(files.begin(), files.end(), [](const DriveEntry& a, const DriveEntry& b) {
        return a.createdTime.value_or(yearZero()) < b.createdTime.value_or(yearZero());
    });
    // The oldest come first, so with 12 files and a keep of 10 the first 2 are given. The floor of
    // 0 matters: with 9 files the length would be -1, which mid reads as "up to the end", and all
    // 9 would be deleted.
    return files.mid(0, std::max<qsizetype>(0, files.size() - keep));
}

// Makes a local file name from a drive name, which may hold any text. The order counts: lone
// surrogates go first, since the patterns don't work on a text holding one, and only the piece
// after the last slash or backslash is kept, so "a/b.tbrm" gives "b.tbrm". The test for an empty
// name waits until all removals are done.
QString CloudBackups::localFileName(const std::optional<QString>& driveName) {
    QString name = withoutLoneSurrogates(driveName.value_or(QString()))
                       .section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    // Control characters, the characters Windows refuses, and the invisible
    // ones: format characters (every direction mark, embedding, override and
    // isolate among them, which could show "kcab.exe" as "exe.back") and the
    // line and paragraph separators. The zero-width non-joiner stays: Persian
    // spelling needs it.
    static const QRegularExpression unsafe(
        QStringLiteral("[\\x00-\\x1f\\x7f<>:\"|?*\\x{2028}\\x{2029}]|(?!\\x{200c})\\p{Cf}"));
    name.remove(unsafe);
    // At most 200 UTF-16 units, never half a character.
    const auto cut = [&] {
        // Index 199 is the last unit that would be kept; if it is the first half of a pair, the
        // cut falls one earlier and the pair goes whole.
        if (name.size() > 200) name.truncate(name.at(199).isHighSurrogate() ? 199 : 200);
    };
    cut();
    // Trimmed after the cut, which can leave a space at the end.
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) name.chop(1);  // Windows drops them
    // Names such as "..." or "a/" have nothing left by now.
    if (name.isEmpty()) return QStringLiteral("untitled-google-file");
    // "CON", "nul.tbrm", "COM1", "CONIN$" and the like name a device on
    // Windows, not a file; so do COM and LPT with a superscript digit.
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|CLOCK\\$|(COM|LPT)[0-9\\x{00b9}\\x{00b2}\\x{00b3}])( *\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // "nul.tbrm" becomes "_nul.tbrm", while "console.tbrm" stays, because the pattern wants the
    // end, or a dot after optional spaces, behind the device name.
    if (device.match(name).hasMatch()) name.prepend(QLatin1Char('_'));
    // The underscore can bring a name of 200 units to 201, so the limit is applied again.
    cut();
    return name;
}

}  // namespace backup
