#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "drive_entry.h"

namespace backup {

// What the cloud drive page holds between its steps, with the few rules
// that decide what a tap may start. Free of widgets.
struct DriveScreenState {
    static inline const QString kDefaultName = QStringLiteral("tarvo");

    bool signedIn = false;
    bool busy = false;     // a sign-in or an upload runs
    bool inBrowser = false;  // the sign-in waits for the browser
    bool listing = false;  // the folder is being read
    bool downloading = false;
    double downloadProgress = 0;
    bool downloadDone = false;
    double uploadProgress = 0;
    bool uploadDone = false;
    std::optional<QString> folderId;
    QList<DriveEntry> entries;  // newest first
    std::optional<QString> lastBackupPath;
    QString uploadName;
    QString backupName = kDefaultName;
    bool dateSuffix = true;

    // An empty name field names the backup "tarvo".
    void setNameText(const QString& text) { backupName = text.trimmed().isEmpty() ? kDefaultName : text.trimmed(); }
    // Not while an upload is under way.
    bool canUpload() const { return !busy && (uploadProgress <= 0 || uploadDone); }
    bool canDownload() const { return !downloading; }
    // Every byte of the upload has gone; the drive has not yet said it has the file.
    bool awaitingUpload() const { return busy && uploadProgress >= 1 && !uploadDone; }
    // Signed in, or known not to be: until then the page waits.
    bool waiting() const { return busy && !signedIn; }
    void signOut() {
        signedIn = false;
        folderId.reset();
        entries.clear();
        uploadProgress = 0;  // "upload done" told of the account that left
        uploadDone = false;
    }
    // "12.3%"
    static QString percent(double fraction) { return QString::number(fraction * 100, 'f', 1) + QLatin1Char('%'); }
};

}  // namespace backup
