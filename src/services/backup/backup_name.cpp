#include "backup_name.h"

#include "services/file_stamp.h"

namespace services {

namespace {

// A stem typed by the user must not lead the file into another folder or
// hold what the platforms refuse in a file name.
QString cleanStem(const std::optional<QString>& stem) {
    QString out;
    if (stem)
        for (const QChar c : *stem)
            if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringLiteral("/\\:*?\"<>|").contains(c)) out += c;
    out = out.trimmed();
    return out.isEmpty() ? QString::fromLatin1(BackupName::kDefaultStem) : out;
}

}  // namespace

BackupName::BackupName(const std::optional<QString>& stem, bool quickBackup, bool appendDateTime,
                       const QDateTime& madeAt)
    : stem_(cleanStem(stem)), quickBackup_(quickBackup), appendDateTime_(appendDateTime),
      dateStamp_(fileDateStamp(madeAt)) {}

QString BackupName::zipFileName() const {
    return stem_ + (appendDateTime_ ? dateStamp_ : QString()) +
           (quickBackup_ ? QStringLiteral("-database.tbrm") : QStringLiteral("-full.tbrm"));
}

}  // namespace services
