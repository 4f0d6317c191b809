#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace services {

// The name of one backup file, fixed when the backup is asked for.
class BackupName {
public:
    static constexpr const char* kDefaultStem = "tarvo";

    // A stem that is none, or empty once cleaned of characters no file name
    // may hold, is "tarvo".
    BackupName(const std::optional<QString>& stem, bool quickBackup, bool appendDateTime, const QDateTime& madeAt);

    const QString& dateStamp() const { return dateStamp_; }
    bool quickBackup() const { return quickBackup_; }
    // The stem, the stamp when asked for, then "-database.tbrm" for a
    // data-only backup or "-full.tbrm" for a full one.
    QString zipFileName() const;

private:
    QString stem_;
    bool quickBackup_;
    bool appendDateTime_;
    QString dateStamp_;
};

}  // namespace services
