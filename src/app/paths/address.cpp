#include "address.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "services/files/own_folder.h"

namespace app {

namespace {

struct Roots {
    std::optional<QString> documents;
    std::optional<std::optional<QString>> downloads;
};

Roots& roots() {
    static Roots r;
    return r;
}

QString ensured(const QString& path) {
    services::makeOwnFolder(path);
    return path;
}

// Taken once, as an absolute path: a relative one would name another folder
// for every part that resolves it against another base (a backup's member
// names, a viewer's link).
QString absolute(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

// The application folder, for the owner alone: one an older version made
// open to every account is closed, since it holds the password hashes.
QString appFolder() {
    const QString base = ensured(AppPaths::documentsRoot() + "/tarvo");
    constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                             QFile::WriteOther | QFile::ExeOther;
    const QFileInfo info(base);
    if (info.isDir() && (info.permissions() & kOthers))
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return base;
}

QString underApp(const QString& sub) {
    const QString base = appFolder();
    return sub.isEmpty() ? base : ensured(base + "/" + sub);
}

// The canonical form of a path that may not exist yet: its nearest existing
// ancestor resolved (symbolic links followed), the rest appended.
QString canonical(const QString& path) {
    QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
    QStringList rest;
    while (!info.exists() && info.absoluteFilePath() != info.absolutePath()) {
        rest.prepend(info.fileName());
        info = QFileInfo(info.absolutePath());
    }
    QString out = info.canonicalFilePath();
    for (const auto& part : rest) out += "/" + part;
    return out;
}

}  // namespace

QString AppPaths::documentsRoot() {
    if (roots().documents) return *roots().documents;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void AppPaths::setDocumentsRoot(const QString& root) { roots().documents = absolute(root); }

std::optional<QString> AppPaths::downloadsRoot() {
    if (roots().downloads) return *roots().downloads;
    const QString found = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (found.isEmpty()) return std::nullopt;
    return found;
}

void AppPaths::setDownloadsRoot(const std::optional<QString>& root) {
    roots().downloads = root ? std::optional(absolute(*root)) : root;
}

bool AppPaths::isInsideOwnFolders(const QString& path) {
    if (path.isEmpty()) return false;
    const QString target = canonical(path);
    for (const QString& own : {canonical(documentsRoot() + "/tarvo"), canonical(documentsRoot() + "/cache/images")}) {
        if (target.startsWith(own + "/")) return true;
    }
    return false;
}

QString Address::appDirectory() { return underApp(""); }
QString Address::dorvDirectory() { return underApp("db"); }
QString Address::waresDirectory() { return underApp("wares"); }
QString Address::waresImage() { return underApp("wares/images"); }
QString Address::customersDirectory() { return underApp("customers"); }
QString Address::customersImage() { return underApp("customers/images"); }
QString Address::profileDirectory() { return underApp("users/profiles"); }
QString Address::pickedFileCache() { return ensured(AppPaths::documentsRoot() + "/cache/images"); }
QString Address::preferencesFile() { return appDirectory() + "/preferences.ini"; }

std::optional<QString> Address::backupDirectory() {
    const auto downloads = AppPaths::downloadsRoot();
    if (!downloads) return std::nullopt;
    return ensured(*downloads + "/tarvo-backup");
}

}  // namespace app
