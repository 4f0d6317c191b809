#pragma once

#include <QString>

// What the backup and restore tools show and record.
namespace app::backup_texts {

inline const QString kNoFolder = QStringLiteral("مسیر ذخیره سازی انتخاب نشده است!");
inline const QString kBusy = QStringLiteral("پشتیبان‌گیری دیگری در حال انجام است؛ پس از پایان آن دوباره امتحان کنید.");
inline const QString kSaved = QStringLiteral("فایل پشتیبان با موفقیت ذخیره شد !");
inline const QString kChooseFolder = QStringLiteral("انتخاب مکان ذخیره فایل پشتیبان");
inline const QString kCreateBackupError = QStringLiteral("BackupTools - createBackup error");
inline const QString kCreateZipError = QStringLiteral("BackupTools - createZipFile error");
inline const QString kPicturesLeftOut = QStringLiteral("BackupTools - createZipFile pictures left out");

inline const QString kRestored = QStringLiteral("فایل پشتیبان با موفقیت بارگیری شد !");
inline const QString kSelectedRestored = QStringLiteral("فایل بکاپ با موفقیت بارگیری شد!");
inline const QString kUnknownFile = QStringLiteral("فایل ناشناخته است");
inline const QString kUnknownFormat = QStringLiteral("فرمت فایل ناشناخته است");
inline const QString kNoDocument = QStringLiteral("فایل data-file.brm در آرشیو یافت نشد");
inline const QString kSkippedMembers = QStringLiteral("برخی فایل‌های درون پشتیبان نادیده گرفته شدند");
inline const QString kReadZipTitle = QStringLiteral("خطا در خواندن فایل زیپ");
inline const QString kReadZipRoute = QStringLiteral("BackupTools - readZipFile error");
inline const QString kRestoreJsonTitle = QStringLiteral("BackupTools - restoreJsonData error");
inline const QString kRestoreBrmTitle = QStringLiteral("BackupTools restoreBrmFileBackup function error");
inline const QString kReadBackupTitle = QStringLiteral("خطا در خواندن فایل بکاپ");
inline const QString kReadBackupRoute = QStringLiteral("LoadBackupTools - readBackupFile");
inline const QString kRestoreSelectedTitle = QStringLiteral("خطا در بازگرداندن داده‌ها");
inline const QString kRestoreSelectedRoute = QStringLiteral("LoadBackupTools - restoreSelectedItems");

}  // namespace app::backup_texts
