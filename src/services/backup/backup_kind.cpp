#include "backup_kind.h"

#include <QFileInfo>

namespace services {

BackupKind backupKindOf(const QString& path) {
    // By the file's own name: a folder called "old.zip" says nothing of what lies in it.
    const QString name = QFileInfo(path).fileName();
    for (const char* mark : {".zip", ".tbrm", ".tcbrm", ".cbrm"})
        if (name.contains(QLatin1String(mark))) return BackupKind::zip;
    for (const char* mark : {".brm", ".json"})
        if (name.contains(QLatin1String(mark))) return BackupKind::document;
    return BackupKind::unknown;
}

QString extractFileName(const QString& path) {
    QStringList segments;
    QString current;
    for (const QChar c : path) {
        if (c == u'/' || c == u'\\') {
            segments << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty()) segments << current;
    return segments.isEmpty() ? QString() : segments.last();
}

}  // namespace services
