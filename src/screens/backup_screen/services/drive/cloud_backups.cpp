#include "cloud_backups.h"

#include <QRegularExpression>
#include <algorithm>

#include "drive_promise.h"
#include "services/secure_storage_service.h"

namespace backup {

namespace {

using services::SecureStorageService;

const QDateTime& yearZero() {
    static const QDateTime zero(QDate(0, 1, 1), QTime(0, 0), Qt::UTC);
    return zero;
}

QString textOf(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

CloudBackups::CloudBackups(GoogleDriveService& drive, SecureStorageService& store) : drive_(drive), store_(store) {}

QFuture<std::optional<QString>> CloudBackups::findFolderIdByPath(const QString& path) {
    DrivePromise<std::optional<QString>> promise;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        promise.resolve(std::nullopt);
    else
        walk(parts, QStringLiteral("root"), promise);
    return promise.future();
}

void CloudBackups::walk(QStringList parts, const QString& parent, DrivePromise<std::optional<QString>> promise) {
    if (parts.isEmpty()) {
        promise.resolve(std::optional(parent));
        return;
    }
    const QString part = parts.takeFirst();
    auto next = [this, parts, promise](const QString& id) { walk(parts, id, promise); };
    auto failed = [promise](const std::exception& error) {
        promise.fail(DriveError::carry(error));
    };
    drive_.findFolderByName(part, parent)
        .then(&drive_,
              [this, part, parent, next, failed](const std::optional<QString>& found) {
                  if (found) {
                      next(*found);
                      return;
                  }
                  drive_.createFolder(part, parent).then(&drive_, next).onFailed(&drive_, failed);
              })
        .onFailed(&drive_, failed);
}

QFuture<std::optional<QString>> CloudBackups::restoreOrFindFolderId() {
    DrivePromise<std::optional<QString>> promise;
    const auto failed = [promise](const std::exception& error) {
        promise.fail(DriveError::carry(error));
    };
    // Finds the folder by its path; a found one replaces the stored id, none removes it.
    const auto findAgain = [this, promise, failed] {
        findFolderIdByPath()
            .then(&drive_,
                  [this, promise, failed](const std::optional<QString>& id) {
                      const QString key = QLatin1String(SecureStorageService::kFolderId);
                      QFuture<void> stored = id ? store_.write(key, *id) : store_.remove(key);
                      stored.then(&drive_, [promise, id] { promise.resolve(id); }).onFailed(&drive_, failed);
                  })
            .onFailed(&drive_, failed);
    };
    store_.read(QLatin1String(SecureStorageService::kFolderId))
        .then(&drive_,
              [this, promise, findAgain](const std::optional<QString>& stored) {
                  if (!stored || stored->isEmpty()) {
                      findAgain();
                      return;
                  }
                  drive_.folderExists(*stored).then(&drive_, [promise, findAgain, id = *stored](bool exists) {
                      if (exists)
                          promise.resolve(std::optional(id));
                      else
                          findAgain();
                  });
              })
        .onFailed(&drive_, failed);
    return promise.future();
}

QFuture<QList<DriveEntry>> CloudBackups::fetchFolder(const QString& folderId) {
    return drive_.listFolderContents(folderId).then([](QList<DriveEntry> entries) {
        sortNewestFirst(entries);
        return entries;
    });
}

QFuture<CloudBackups::Upload> CloudBackups::uploadAndPrune(const QString& path, const QString& name,
                                                           const QString& folderId,
                                                           GoogleDriveService::Progress onProgress) {
    DrivePromise<Upload> promise;
    drive_.uploadFile(path, name, folderId, std::move(onProgress))
        .then(&drive_,
              [this, promise, folderId](const std::optional<QString>& id) {
                  drive_.listFolderContents(folderId)
                      .then(&drive_,
                            [this, promise, id](const QList<DriveEntry>& entries) {
                                auto failures = std::make_shared<QStringList>();
                                prune(overflow(entries), failures, [promise, id, failures] {
                                    promise.resolve(Upload{id, failures->join(QStringLiteral("; "))});
                                });
                            })
                      .onFailed(&drive_, [promise, id](const std::exception& error) {
                          promise.resolve(Upload{id, QStringLiteral("the folder could not be listed: ") + textOf(error)});
                      });
              })
        .onFailed(&drive_, [promise](const std::exception& error) {
            promise.fail(DriveError::carry(error));
        });
    return promise.future();
}

void CloudBackups::prune(QList<DriveEntry> doomed, std::shared_ptr<QStringList> failures, std::function<void()> done) {
    if (doomed.isEmpty()) {
        done();
        return;
    }
    const DriveEntry oldest = doomed.takeFirst();
    auto next = [this, doomed, failures, done] { prune(doomed, failures, done); };
    drive_.deleteFile(oldest.id.value_or(QString()))
        .then(&drive_, next)
        .onFailed(&drive_, [failures, next](const std::exception& error) {
            failures->append(textOf(error));
            next();
        });
}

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
    return files.mid(0, std::max<qsizetype>(0, files.size() - keep));
}

QString CloudBackups::localFileName(const std::optional<QString>& driveName) {
    QString name = driveName.value_or(QString()).section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    // Control characters, the characters Windows refuses, and the direction
    // marks and overrides, which could show "kcab.exe" as "exe.back".
    static const QRegularExpression unsafe(
        QStringLiteral("[\\x00-\\x1f\\x7f<>:\"|?*\\x{061c}\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"));
    name.remove(unsafe);
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) name.chop(1);  // Windows drops them
    if (name.isEmpty()) return QStringLiteral("untitled-google-file");
    // "CON", "nul.tbrm", "COM1" and the like name a device on Windows, not a file.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])( *\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch()) name.prepend(QLatin1Char('_'));
    return name.left(200);
}

}  // namespace backup
