#pragma once

// The texts of the backup page, of the cloud drive page and of the backup and
// restore runs' messages, in the form of the main table (text_table.h),
// which takes them in: the name of the AppLocalizations operation, the
// English form and the Persian form. A "%1" is filled in by the page.
#define TARVO_BACKUP_TEXT_TABLE(X) \
    X(backupFileName, "Backup file name:", "نام فایل پشتیبان:") \
    X(dateSuffix, "Add the date", "پسوند تاریخ") \
    X(googleDrive, "Google Drive", "گوگل درایو") \
    X(backupToDrive, "Back up to Google Drive", "پشتیبان\u200Cگیری در گوگل درایو") \
    X(noBackupFolder, "No folder to save in is chosen!", "مسیر ذخیره\u200Cسازی انتخاب نشده است!") \
    X(backupBusy, "Another backup is running; try again when it is done.", "پشتیبان\u200Cگیری دیگری در حال انجام است؛ پس از پایان آن دوباره امتحان کنید.") \
    X(backupSaved, "The backup file was saved!", "فایل پشتیبان با موفقیت ذخیره شد!") \
    X(chooseBackupFolder, "Choose where to save the backup file", "انتخاب مکان ذخیره فایل پشتیبان") \
    X(backupRestored, "The backup file was loaded!", "فایل پشتیبان با موفقیت بارگیری شد!") \
    X(unknownFile, "The file is not known", "فایل ناشناخته است") \
    X(unknownFormat, "The file's format is not known", "فرمت فایل ناشناخته است") \
    X(noBackupDocument, "The file data-file.brm was not found in the archive", "فایل data-file.brm در آرشیو یافت نشد") \
    X(skippedMembers, "Some files inside the backup were passed over", "برخی فایل\u200Cهای درون پشتیبان نادیده گرفته شدند") \
    X(zipNotRead, "Reading the ZIP file failed", "خطا در خواندن فایل زیپ") \
    X(backupNotRead, "Reading the backup file failed", "خطا در خواندن فایل پشتیبان") \
    X(restoreFailed, "Restoring the data failed", "خطا در بازگرداندن داده\u200Cها") \
    X(vorandexSaved, "The VORANDEX file was saved!", "فایل ورندکس با موفقیت ذخیره شد!") \
    X(vorandexLoaded, "The VORANDEX backup file was loaded!", "فایل پشتیبان ورندکس با موفقیت بارگیری شد!") \
    X(driveTitle, "Manage Google Drive", "مدیریت گوگل درایو") \
    X(signIn, "Sign in", "ورود") \
    X(signOut, "Sign out of Google", "خروج از حساب") \
    X(signInWithGoogle, "Sign in with Google", "ورود با حساب گوگل") \
    X(uploadToDrive, "Upload to Drive", "آپلود در درایو") \
    X(downloadBackup, "Download and load a backup", "دانلود و بارگیری فایل پشتیبان") \
    X(download, "Download", "دانلود") \
    X(connected, "(connected)", "(متصل)") \
    X(folderContents, "Folder contents", "محتویات پوشه") \
    X(driveFolderEmpty, "Nothing to show, or the folder was not found", "محتوایی برای نمایش وجود ندارد یا پوشه یافت نشد") \
    X(importBackup, "Import backup", "وارد کردن") \
    X(newestEntry, "newest", "جدیدترین") \
    X(unnamedEntry, "Unnamed", "بی\u200Cنام") \
    X(uploadDone, "Upload complete!", "آپلود کامل شد!") \
    X(downloadDone, "Download complete!", "دانلود کامل شد!") \
    X(downloading, "Downloading the file... %1", "در حال دانلود فایل... %1") \
    X(signInFailed, "Signing in to Google failed", "ورود به حساب گوگل انجام نشد") \
    X(signedIn, "Signed in", "ورود به حساب کاربری با موفقیت انجام شد") \
    X(driveFolderMissing, "The backup folder was not found on Google Drive", "پوشه پشتیبان در گوگل درایو پیدا نشد") \
    X(signOutQuestion, "Sign out of the Google account?", "آیا از حساب کاربری گوگل می\u200Cخواهید خارج شوید؟") \
    X(signedOut, "Signed out", "خروج از حساب کاربری با موفقیت انجام شد") \
    X(driveFolderNotRead, "Reading the Google Drive folder failed", "خطا در خواندن پوشه گوگل درایو") \
    X(uploadFailed, "Uploading to Google Drive failed", "خطا در آپلود در گوگل درایو") \
    X(oldBackupsKept, "The older backups were not deleted", "پشتیبان\u200Cهای قدیمی حذف نشدند") \
    X(noDriveBackupFolder, "No backup folder is chosen!", "مسیر پشتیبان\u200Cگیری انتخاب نشده است!") \
    X(downloadFailed, "Downloading from Google Drive failed", "خطا در دانلود از گوگل درایو") \
    X(restoreQuestion, "Restore the data from this backup?", "داده\u200Cها از این پشتیبان بازیابی شوند؟") \
    X(noBackupToDownload, "No backup file was found to download.", "هیچ فایل پشتیبانی برای دانلود یافت نشد.") \
    X(shareLinkQuestion, "Make a link to this backup?", "پیوند این پشتیبان ساخته شود؟") \
    X(shareLinkWarning, "Anyone who has the link can read this backup.", "هر کسی که این پیوند را داشته باشد می\u200Cتواند این پشتیبان را بخواند.") \
    X(noShareLink, "No link was given for this file", "پیوندی برای این فایل داده نشد") \
    X(linkCopied, "The file's link was copied", "پیوند فایل کپی شد") \
    X(shareFailed, "Sharing the file failed", "خطا در اشتراک\u200Cگذاری فایل") \
    X(deleteFileQuestion, "Are you sure you want to delete this file?", "آیا از حذف این فایل مطمئن هستید؟") \
    X(deleteFileFailed, "Deleting the file failed", "خطا در حذف فایل") \
    X(driveNoAnswer, "Google Drive did not answer in time. Check the internet connection and try again.", "گوگل درایو در زمان مقرر پاسخ نداد. اتصال اینترنت را بررسی کنید و دوباره امتحان کنید.") \
    X(driveWaiting, "Waiting for Google Drive to answer...", "در انتظار پاسخ گوگل درایو...") \
    X(transferCancelled, "The transfer was cancelled.", "انتقال لغو شد.") \
    X(driveListing, "Reading the folder...", "در حال خواندن پوشه...") \
    X(driveConnecting, "Connecting to Google Drive...", "در حال اتصال به گوگل درایو...") \
    X(continueInBrowser, "Continue signing in in your browser...", "ورود را در مرورگر ادامه دهید...") \
    X(restoreBills, "Bill records", "فاکتورها") \
    X(restoreLedgers, "Accounts", "دفتر حساب\u200Cها") \
    X(restoreItems, "Items", "آیتم\u200Cها") \
    X(restorePlanLine, "%1: %2 new, %3 replaced", "%1: %2 جدید، %3 جایگزین") \
    X(lastEditLabel, "Last edit: ", "آخرین ویرایش: ") \
    X(dateLabel, "Date: ", "تاریخ: ") \
    X(salePriceLabel, "Sale price: ", "قیمت فروش: ") \
    X(phoneLabel, "Phone: ", "تلفن: ") \
    X(amountLabel, "Amount: ", "مبلغ: ") \
    X(accountLabel, "Account: ", "دفتر حساب: ") \
    X(payableLabel, "Payable: ", "مبلغ قابل پرداخت: ") \
    X(descriptionLabel, "Description: ", "توضیحات: ") \
    X(loadBackupTitle, "Load backup file", "بارگیری فایل پشتیبان") \
    X(noFileChosen, "No file selected", "هیچ فایلی انتخاب نشده است") \
    X(confirmAndLoad, "Confirm and load", "تایید و بارگیری") \
    X(chooseFile, "Choose file", "انتخاب فایل") \
    X(fileNotReadable, "This file cannot be found or read.", "این فایل پیدا نشد یا خوانده نمی\u200Cشود.") \
    X(notABackup, "This file is not a backup.", "این فایل، فایل پشتیبان نیست.") \
    X(nothingToRestore, "This file holds no records to restore.", "در این فایل رکوردی برای بارگیری نیست.") \
    X(previewOf, "Preview of ", "پیش\u200Cنمایش ") \
    X(countLabel, "Count: ", "تعداد: ") \
    X(kindBeingRead, "Still being read...", "در حال خواندن...") \
    X(restoreAfterRead, "The file is still being read: %1% of it so far. Load it once it is read.", \
      "فایل هنوز در حال خواندن است: %1٪ آن تا کنون. پس از پایان خواندن بارگیری کنید.") \
    X(nothingChosen, "Nothing is chosen to load!", "هیچ موردی برای بارگیری انتخاب نشده است!") \
    X(loadChosenQuestion, "Load the chosen records?", "موارد انتخاب\u200Cشده بارگیری شوند؟") \
    X(loadFilter, "Load filter", "فیلتر بارگیری") \
    X(newItemsOnly, "New items only", "فقط آیتم\u200Cهای جدید") \
    X(newerItems, "Items newer than the stored ones", "آیتم\u200Cهایی که تاریخ آن\u200Cها از تاریخ فعلی بالاتر است") \
    X(selectAllItems, "Select all", "انتخاب همه") \
    X(filePickFailed, "Choosing the file failed", "خطا در انتخاب فایل") \
    X(fileNotRead, "Reading the file failed", "خطا در خواندن فایل") \
    X(fileNotLoaded, "Loading the file failed", "خطا در بارگیری فایل") \
    X(causeUnreadable, "the file could not be read from the disk.", "فایل از دیسک خوانده نشد.") \
    X(causeNotBackup, "the file is of no kind of backup this application reads.", "این فایل از هیچ نوع پشتیبانی نیست که برنامه می\u200Cخواند.") \
    X(causeNotZip, "it is not a ZIP file, or its list of files is damaged.", "فایل زیپ نیست یا فهرست فایل\u200Cهای آن آسیب دیده است.") \
    X(causeDamagedMember, "a file inside it is damaged.", "یکی از فایل\u200Cهای درون آن آسیب دیده است.") \
    X(causeTooLarge, "unpacked, it is larger than a backup may be.", "پس از باز شدن، از اندازه\u200Cای که یک پشتیبان می\u200Cتواند داشته باشد بزرگ\u200Cتر است.") \
    X(causeTwoDocuments, "it holds its document (data-file.brm) twice.", "سند آن (data-file.brm) دو بار در آن آمده است.") \
    X(causeDocumentForm, "its document (data-file.brm) is stored in a way this application does not read.", "سند آن (data-file.brm) به شکلی نگه داشته شده است که برنامه نمی\u200Cخواند.") \
    X(causeForeignMembers, "it holds files a ware list may not hold.", "فایل\u200Cهایی در آن است که در فهرست کالا جایی ندارند.") \
    X(causeNoDocument, "it holds no document (data-file.brm).", "سندی (data-file.brm) در آن نیست.") \
    X(causeUnwritable, "its files could not be written on this computer.", "فایل\u200Cهای آن روی این رایانه نوشته نشد.") \
    X(causeKeylessRecord, "a record in it has no id the shop can keep.", "رکوردی در آن شناسه\u200Cای ندارد که فروشگاه بتواند نگه دارد.") \
    X(causeNotStored, "the shop's data did not take its records.", "داده\u200Cهای فروشگاه رکوردهای آن را نپذیرفت.") \
    X(causeDocumentDamaged, "its document is damaged, or not in a backup's form.", "سند آن آسیب دیده است یا به شکل پشتیبان نیست.") \
    X(causeUnknown, "an error came up, and it was recorded in the error log.", "خطایی پیش آمد و در گزارش خطاها ثبت شد.")
