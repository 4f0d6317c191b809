#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace backup {

// One file or folder on the drive, as the API's file resource gives it; any
// field may be absent.
struct DriveEntry {
    inline static const QString kFolderType = QStringLiteral("application/vnd.google-apps.folder");

    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> mimeType;
    std::optional<QDateTime> createdTime;
    std::optional<QDateTime> modifiedTime;
    std::optional<qint64> size;
    QList<QString> parents;
    std::optional<QString> webViewLink;

    bool isFolder() const { return mimeType == kFolderType; }

    static DriveEntry fromJson(const QJsonObject& json);
};

// A text inside single quotes of a Drive query: "\" and "'" escaped.
QString driveQuoted(const QString& text);

}  // namespace backup
