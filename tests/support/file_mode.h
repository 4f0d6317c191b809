#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

// The permission bits of a file or folder, as the system keeps them.
inline mode_t fileMode(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}
