#include "own_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace services {

bool makeOwnFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;  // outermost first
    for (QString level = folder; !QFileInfo::exists(level);) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level) break;
        level = parent;
    }
    constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Made with its mode, never opened to others first; one made by someone
    // else meanwhile is taken as it is.
    for (const QString& level : missing)
        if (!QDir().mkdir(level, kOwnerOnly) && !QFileInfo(level).isDir()) return false;
    return QFileInfo(folder).isDir();
}

}  // namespace services
