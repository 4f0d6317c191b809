#pragma once

#include <QString>

namespace services {

enum class BackupKind {
    zip,       // ".zip", ".tbrm", ".tcbrm", ".cbrm": the document and picture folders in a ZIP file
    document,  // ".brm", ".json": the document alone
    unknown,
};

// The kind by the marks in the file's name, the ZIP marks first: a name that
// holds one is a ZIP backup even when it also holds ".brm" or ".json".
BackupKind backupKindOf(const QString& path);

// The last segment of a path split at "/" and "\": "C:\data/x.jpg" gives
// "x.jpg", "a/b/" gives "b", "a/b//" and "" give the empty text.
QString extractFileName(const QString& path);

}  // namespace services
