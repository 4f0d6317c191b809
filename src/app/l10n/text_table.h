#pragma once

#include "analytics_text_table.h"
#include "backup_text_table.h"
#include "bill_text_table.h"
#include "customer_text_table.h"
#include "data_text_table.h"
#include "date_text_table.h"
#include "home_text_table.h"
#include "ledger_text_table.h"
#include "picture_text_table.h"
#include "reminder_text_table.h"
#include "ui_text_table.h"
#include "user_text_table.h"
#include "ware_text_table.h"

// Every text that changes with the interface language, one line each: the
// name of its AppLocalizations operation, the English form and the Persian
// form. A new text is added here, or in a family table this one takes in
// (bill_text_table.h, data_text_table.h), and nowhere else; both classes and the list the
// completeness test walks are made from this table.
//
// Persian forms keep their zero-width non-joiners (U+200C) written as escapes
// so they stay visible in review.
#define TARVO_TEXT_TABLE(X) \
    TARVO_ANALYTICS_TEXT_TABLE(X) \
    TARVO_BACKUP_TEXT_TABLE(X) \
    TARVO_BILL_TEXT_TABLE(X) \
    TARVO_CUSTOMER_TEXT_TABLE(X) \
    TARVO_DATA_TEXT_TABLE(X) \
    TARVO_DATE_TEXT_TABLE(X) \
    TARVO_HOME_TEXT_TABLE(X) \
    TARVO_LEDGER_TEXT_TABLE(X) \
    TARVO_PICTURE_TEXT_TABLE(X) \
    TARVO_REMINDER_TEXT_TABLE(X) \
    TARVO_UI_TEXT_TABLE(X) \
    TARVO_USER_TEXT_TABLE(X) \
    TARVO_WARE_TEXT_TABLE(X) \
    X(rial, "Rial", "ریال") \
    X(toman, "Toman", "تومان") \
    X(dollar, "Dollar", "دلار") \
    X(lira, "Lira", "لیر") \
    X(dirham, "Dirham", "درهم") \
    X(yuan, "Yuan", "یوان") \
    X(euro, "Euro", "یورو") \
    X(all, "All", "همه") \
    X(notBuiltYet, "This part is not built yet.", "این بخش هنوز ساخته نشده است.") \
    X(back, "Back", "برگشت") \
    X(accessDenied, "You are not allowed to open this part.", "شما اجازه دسترسی به این بخش را ندارید.") \
    X(name, "Name", "نام") \
    X(createdDate, "Created Date", "تاریخ ایجاد") \
    X(modifiedDate, "modified Date", "تاریخ آخرین ویرایش") \
    X(quantity, "Quantity", "مقدار") \
    X(price, "Price", "قیمت") \
    X(custom, "Custom", "سفارشی") \
    X(ticket, "Ticket", "اتیکت") \
    X(catalog, "Catalog", "کاتالوگ") \
    X(catalog2, "Catalog2", "کاتالوگ ۲") \
    X(simple, "Simple", "ساده") \
    X(backupAndShare, "Backup and share", "پشتیبان\u200Cگیری و اشتراک\u200Cگذاری") \
    X(categorySelection, "Category Selection", "انتخاب دسته\u200Cبندی") \
    X(notRegisteredDate, "Not Registered Date", "تاریخ ثبت نشده") \
    X(afterCreatedDate, "After This Create Date", "بعد از تاریخ ایجاد این") \
    X(afterModifiedDate, "After This Modified Date", "بعد از تاریخ ویرایش این") \
    X(costPrice, "Cost Price", "قیمت خرید") \
    X(sellPrice1, "Sell Price 1", "قیمت فروش ۱") \
    X(sellPrice2, "Sell Price 2", "قیمت فروش ۲") \
    X(sellPrice3, "Sell Price 3", "قیمت فروش ۳") \
    X(description, "Description", "توضیحات") \
    X(serial, "Serial", "سریال") \
    X(backupOutputFileFilter, "Backup Output File Filter", "فیلتر فایل پشتیبان خروجی") \
    X(fullBackup, "Full Backup", "پشتیبان\u200Cگیری کامل") \
    X(backup, "Backup", "پشتیبان\u200Cگیری") \
    X(backupDataAndWareImages, "Backup Data and Ware Images", "پشتیبان\u200Cگیری داده\u200Cها و تصاویر کالا") \
    X(backupDatabase, "Backup Database", "پشتیبان\u200Cگیری پایگاه داده") \
    X(backupOnlyData, "Backup Only Data (No Images)", "پشتیبان\u200Cگیری فقط داده\u200Cها (بدون تصاویر)") \
    X(loadBackupFile, "Load Backup File", "بارگذاری فایل پشتیبان") \
    X(select, "Select", "انتخاب") \
    X(selectBackupFilePath, "Select Backup File Path:", "انتخاب مسیر فایل پشتیبان:") \
    X(noPathSelected, "No Path Selected", "هیچ مسیری انتخاب نشده است") \
    X(vorandex, "VORANDEX", "ورندکس") \
    X(exportData, "Export", "برون\u200Cریزی") \
    X(importData, "Import", "درون\u200Cریزی") \
    X(cost, "Cost", "خرید") \
    X(sale, "Sale", "فروش") \
    X(shopAddress, "Shop Address", "آدرس فروشگاه") \
    X(phoneNumber, "Phone Number", "شماره تلفن") \
    X(piece, "piece", "عدد") \
    X(meter, "meter", "متر") \
    X(kilogram, "kilogram", "کیلوگرم") \
    X(squareMeter, "square meter", "متر مربع") \
    X(cubicMeter, "cubic meter", "متر مکعب") \
    X(liter, "liter", "لیتر") \
    X(gram, "gram", "گرم") \
    X(branch, "branch", "شاخه") \
    X(pack, "pack", "بسته") \
    X(bundle, "bundle", "دسته") \
    X(megabyte, "megabyte", "مگابایت") \
    X(gigabyte, "gigabyte", "گیگابایت") \
    X(shell, "shell", "شل") \
    X(pair, "pair", "جفت") \
    X(millimeter, "millimeter", "میلی\u200Cمتر") \
    X(selectedItems, "Selected Items", "آیتم\u200Cهای انتخاب\u200Cشده") \
    X(deleted, "Deleted", "حذف شده") \
    X(defaultGroup, "Default group", "گروه پیشفرض") \
    X(searchCategories, "Search categories...", "جست\u200Cوجو در دسته\u200Cبندی\u200Cها...") \
    X(saveSnippet, "Save the text as a ready description", "ذخیره متن به عنوان توضیح آماده") \
    X(snippetNotSaved, "Saving the ready description failed", "خطا در ذخیره توضیح آماده") \
    X(snippetNotRemoved, "Removing the ready description failed", "خطا در حذف توضیح آماده") \
    X(tarvo, "TARVO", "تاروو") \
    X(customer, "Customer", "مشتری") \
    X(supplier, "Supplier", "فروشنده") \
    X(notifications, "Notifications", "اطلاعیه\u200Cها") \
    X(refresh, "Refresh", "به\u200Cروزرسانی") \
    X(currencySettings, "Currency Settings", "تنظیمات ارز") \
    X(alternativeLabels, "Alternative Labels", "برچسب\u200Cهای جایگزین") \
    X(sellPrice1Label, "Sell Price 1 label", "برچسب قیمت فروش ۱") \
    X(sellPrice2Label, "Sell Price 2 label", "برچسب قیمت فروش ۲") \
    X(sellPrice3Label, "Sell Price 3 label", "برچسب قیمت فروش ۳") \
    X(currencyUnit, "Currency Unit", "واحد ارز") \
    X(alternativeCurrency, "Alternative Currency", "ارز جایگزین") \
    X(showAlternativeCurrency, "Show Alternative Currency", "نمایش ارز جایگزین") \
    X(relativeCurrencyValue, "Relative Currency Value", "ارزش نسبی ارز") \
    X(to, "to", "به") \
    X(settings, "Settings", "تنظیمات") \
    X(appLanguage, "App Language", "زبان برنامه") \
    X(save, "Save", "ذخیره") \
    X(shopDetail, "Shop Detail", "جزئیات فروشگاه") \
    X(shopName, "Shop Name", "نام فروشگاه") \
    X(shopCode, "Shop Code", "کد فروشگاه") \
    X(secondPhoneNumber, "Second Phone Number", "شماره تلفن دوم") \
    X(displayFont, "Display font", "نوع فونت نمایشی") \
    X(textDirection, "Right or left aligned", "راست\u200Cچین یا چپ\u200Cچین") \
    X(rightToLeft, "Right to left", "راست\u200Cچین") \
    X(leftToRight, "Left to right", "چپ\u200Cچین") \
    X(ipFieldLabel, "IP", "آی\u200Cپی") \
    X(printerSettings, "Printer settings", "تنظیمات پرینتر") \
    X(defaultPrintFrame, "Default print frame", "قاب پیش\u200Cفرض چاپ") \
    X(choosePrinter, "Choose printer", "انتخاب پرینتر") \
    X(choosePrinter2, "Choose printer 2", "انتخاب پرینتر2") \
    X(notChosen, "Not chosen", "انتخاب نشده") \
    X(noPrinters, "No printer is installed on this system", "هیچ پرینتری روی این سیستم نصب نیست") \
    X(pickPrinter, "Choose the printer", "پرینتر را انتخاب کنید") \
    X(pickPrinter2, "Choose the second printer", "پرینتر 2 را انتخاب کنید") \
    X(printerIp, "Printer IP", "ای پی پرینتر") \
    X(printerIp2, "Printer IP 2", "ای پی پرینتر 2") \
    X(networkSettings, "Network settings", "تنظیمات شبکه") \
    X(serverSettings, "Server settings", "تنظیمات سرور") \
    X(setServer, "Set server", "تعیین سرور") \
    X(miscellaneous, "Miscellaneous", "متفرقه") \
    X(imageQuality, "Image quality", "کیفیت تصویر") \
    X(qualityRange, "1 to 100", "1 تا 100") \
    X(maxImageWidth, "Largest image width", "بیشترین عرض تصویر") \
    X(widthRange, "100 to 1000", "100 تا 1000") \
    X(dataManagement, "Data management", "مدیریت داده\u200Cها") \
    X(goToManagement, "Open data management", "رفتن به صفحه مدیریت") \
    X(changeAppMode, "Change the application mode", "تغییر نوع کاربری برنامه") \
    X(change, "Change", "تغییر") \
    X(appModeQuestion, "Are you sure you want to change the application mode (main to assistant)?", "آیا از تغییر نوع برنامه (اصلی به دستیار) مطمئن هستید؟") \
    X(developer, "Developer", "توسعه\u200Cدهنده") \
    X(defaultTax, "Default tax", "مالیات پیش\u200Cفرض") \
    X(chooseLogo, "Choose logo", "انتخاب لوگو") \
    X(chooseSignature, "Choose signature", "انتخاب امضا") \
    X(chooseStamp, "Choose stamp", "انتخاب مهر") \
    X(settingsNotSaved, "The settings were not saved; what you typed is still here", "تنظیمات ذخیره نشد؛ آنچه وارد کردید همین\u200Cجا مانده است") \
    X(pictureNotCopied, "The picture could not be copied; the previous one stays", "تصویر کپی نشد؛ تصویر قبلی ماند") \
    X(decreasePrice, "Decrease Price", "کاهش قیمت") \
    X(fixedAmount, "Fixed Amount", "مقدار ثابت") \
    X(percentage, "Percentage", "درصد") \
    X(coefficient, "Coefficient", "ضریب") \
    X(changeDefaultSellingPrice, "Change Default Selling Price", "تغییر قیمت فروش پیش\u200Cفرض") \
    X(changeDiscountPercentage, "Change Discount Percentage for Each Item", "تغییر درصد تخفیف برای هر آیتم") \
    X(applyChangesQuestion, "Are you sure you want to apply the changes?", "آیا مطمئن هستید که می\u200Cخواهید تغییرات را اعمال کنید؟") \
    X(customSort, "Custom Sort", "مرتب\u200Cسازی سفارشی") \
    X(batchDisplay, "Batch Display", "نمایش دسته\u200Cای") \
    X(addWare, "Add Ware", "افزودن کالا") \
    X(noItem, "No Item", "هیچ آیتمی") \
    X(invert, "Invert", "معکوس کردن") \
    X(edit, "Edit", "ویرایش") \
    X(pdf, "pdf", "پی دی اف") \
    X(printSettings, "Print Settings", "تنظیمات چاپ") \
    X(print, "Print", "چاپ") \
    X(share, "Share", "اشتراک\u200Cگذاری") \
    X(preview, "Preview", "پیش\u200Cنمایش") \
    X(makingFile, "Making the file...", "در حال ساخت فایل…") \
    X(generalSettings, "General Settings", "تنظیمات عمومی") \
    X(printGuideTitle, "Print settings guide", "راهنمای صفحه تنظیمات چاپ") \
    X(printGuideText, "To learn the print and PDF output fully,\nand to solve problems or use special tricks, watch the tutorials at the link below", "جهت یادگیری کامل بخش خروجی چاپ و پی دی اف \nو رفع مشکلات یا ترفند\u200Cهای خاص آموزش\u200Cهای برنامه از طریق لینک زیر مشاهده کنید") \
    X(visualGuide, "Video guide", "راهنمای تصویری") \
    X(chooseWareGroup, "Ware group", "انتخاب گروه کالا") \
    X(printTemplate, "Print template", "قالب چاپ") \
    X(pageOrientation, "Page orientation", "جهت صفحه") \
    X(portrait, "Portrait", "عمودی") \
    X(landscape, "Landscape", "افقی") \
    X(outputFileName, "Output file name", "نام فایل خروجی") \
    X(showHeader, "Show header", "نمایش هدر") \
    X(showFooter, "Show footer", "نمایش پاورقی") \
    X(groupsOnSeparatePages, "Groups on separate pages", "گروه\u200Cها در صفحات جداگانه") \
    X(shopInfo, "Shop details", "مشخصات فروشگاه") \
    X(showFields, "Shown fields", "نمایش فیلدها") \
    X(count, "Count", "تعداد") \
    X(appearanceSettings, "Appearance", "تنظیمات ظاهری") \
    X(printFont, "Print font", "فونت چاپ") \
    X(sortBy, "Sort by", "ترتیب بر اساس") \
    X(arrange, "Arrange", "ترتیب\u200Cبندی") \
    X(advancedSettings, "Advanced Settings", "تنظیمات پیشرفته") \
    X(pageSize, "Page size", "اندازه برگه") \
    X(textScale, "Text scale", "بزرگنمایی متن") \
    X(textSize, "Text size", "اندازه متن") \
    X(showToday, "Show today's date", "نمایش تاریخ روز حاضر") \
    X(showHeaderBorder, "Header border", "نمایش حاشیه هدر") \
    X(roundPictures, "Round picture frames", "نمایش تصاویر با حاشیه گرد") \
    X(brightText, "Bright text (for a dark background)", "رنگ متن روشن (برای پس\u200Cزمینه تیره)") \
    X(brightHeaderText, "Bright header text", "رنگ متن هدر روشن") \
    X(backgroundColor, "Background colour", "رنگ پس\u200Cزمینه") \
    X(alternateRowColor, "Alternate table row colour", "رنگ پس\u200Cزمینه متناوب جدول") \
    X(borderColor, "Border colour", "رنگ حاشیه") \
    X(itemBackgroundColor, "Item background colour", "رنگ پس\u200Cزمینه آیتم") \
    X(backgroundPicture, "Background picture", "تصویر پس\u200Cزمینه") \
    X(coverPage, "First page (picture or PDF)", "صفحه اول (تصویر یا PDF)") \
    X(coverPageHint, "A picture or PDF for the first pages", "انتخاب تصویر یا PDF برای صفحه\u200Cهای اول") \
    X(watermarkPicture, "Watermark picture", "تصویر واترمارک") \
    X(headerPicture, "Header picture", "تصویر هدر") \
    X(headerPictureHint, "Best size 100*575", "ابعاد مناسب 100*575") \
    X(itemSizeGuideTitle, "Item size guide", "راهنمای ابعاد هر آیتم") \
    X(itemSizeGuideText, "\n The width and height of each item's holder.\n A value of zero takes the default.", "\n عرض و ارتفاع هر یک از نگهدارنده\u200Cهای آیتم را تعیین می\u200Cکند.\n که اگر مقدار آن صفر باشد، مقدار پیش\u200Cفرض جایگزین می\u200Cشود.") \
    X(itemSize, "Item size (mm)", "ابعاد هر آیتم (mm)") \
    X(height, "Height", "ارتفاع") \
    X(width, "Width", "عرض") \
    X(columnWidths, "Column widths", "عرض ستون\u200Cها") \
    X(resetDefaults, "Reset to defaults", "بازگردانی تنظیمات پیش\u200Cفرض") \
    X(resetQuestion, "Reset the settings to their defaults?", "تنظیمات به حالت پیش\u200Cفرض برگردانده شود؟") \
    X(confirm, "OK", "تأیید") \
    X(filterByTags, "Filter by tags:", "فیلتر بر اساس تگ\u200Cها:") \
    X(pdfPreview, "PDF preview", "پیش\u200Cنمایش PDF") \
    X(shareCurrentPage, "Share the current page", "اشتراک\u200Cگذاری صفحه فعلی") \
    X(deleteItem, "Delete", "حذف") \
    X(category, "Category", "دسته\u200Cبندی") \
    X(currentName, "Current Name", "نام فعلی") \
    X(newName, "New Name", "نام جدید") \
    X(apply, "Apply", "اعمال") \
    X(categoryName, "Category Name", "نام دسته\u200Cبندی") \
    X(wareName, "Ware name", "نام کالا") \
    X(discount, "Discount", "تخفیف") \
    X(imageLoadError, "Image loading encountered a problem", "خطای بارگذاری تصویر") \
    X(pictureFiles, "Pictures", "تصاویر") \
    X(allFiles, "All files", "همه فایل\u200Cها") \
    X(ware, "ware", "کالا") \
    X(backupKindBill, "bill", "فاکتور") \
    X(backupKindLedger, "book account", "حساب") \
    X(backupKindNote, "note", "یادداشت") \
    X(backupKindExpense, "expense", "هزینه") \
    X(atMost, "at most", "حداکثر") \
    X(backupDocumentPart, "the backup's document", "سند پشتیبان") \
    X(restoreEncrypted, "The backup was not restored: its document (data-file.brm) is encrypted. Nothing was changed.", "پشتیبان بازگردانده نشد: سند آن (data-file.brm) رمزگذاری شده است. هیچ چیزی تغییر نکرد.") \
    X(restoreFileChanged, "The backup was not restored: its file changed after it was read. Nothing was changed; choose the file again.", "پشتیبان بازگردانده نشد: فایل آن پس از خواندن تغییر کرده است. هیچ چیزی تغییر نکرد؛ فایل را دوباره انتخاب کنید.") \
    X(diskFullNothingStored, "The disk is full: nothing was stored, and the shop's data is as it was. Free some space and try again.", "دیسک پر است: چیزی ذخیره نشد و داده\u200Cهای فروشگاه همان است که بود. جا باز کنید و دوباره امتحان کنید.") \
    X(diskFullBackupNotWritten, "The disk is full: the backup was not written, and an earlier backup file is as it was. Free some space and try again.", "دیسک پر است: پشتیبان نوشته نشد و فایل پشتیبان قبلی همان است که بود. جا باز کنید و دوباره امتحان کنید.") \
    X(diskFullNothingRestored, "The disk is full: nothing was restored, and the shop's data is as it was. Free some space and try again.", "دیسک پر است: چیزی بازگردانده نشد و داده\u200Cهای فروشگاه همان است که بود. جا باز کنید و دوباره امتحان کنید.") \
    X(fileCauseDiskFull, "the disk is full; free some space and try again", "دیسک پر است؛ جا باز کنید و دوباره امتحان کنید") \
    X(fileCauseTooLarge, "the file is larger than this disk or account takes", "فایل بزرگ\u200Cتر از آن است که این دیسک یا حساب کاربری می\u200Cپذیرد") \
    X(fileCauseDenied, "there is no permission to write there", "اجازه\u200Cی نوشتن در آنجا نیست") \
    X(fileCauseReadOnly, "the disk is read-only", "دیسک فقط\u200Cخواندنی است") \
    X(fileCauseNoFolder, "the folder to write in is not there", "پوشه\u200Cای که فایل باید در آن نوشته شود نیست") \
    X(fileCauseOther, "the system could not write it", "سیستم نتوانست آن را بنویسد") \
    X(restoredFollowUpFailed, "The records were restored, but bringing the pictures and ware groups up to date failed; the error was recorded.", "داده\u200Cها بازگردانده شدند، اما به\u200Cروزرسانی تصاویر و گروه\u200Cهای کالا با خطا روبه\u200Cرو شد؛ خطا ثبت شد.") \
    X(required, "Required!", " ضروری !") \
    X(notANumber, "Not a valid number", "عدد معتبر وارد نشده است") \
    X(negativeNumber, "Negative numbers are not accepted", "عدد منفی پذیرفته نیست") \
    X(zeroAmount, "The amount must be more than zero", "مبلغ باید بیشتر از صفر باشد") \
    X(fromDate, "From date", "از تاریخ") \
    X(toDate, "To date", " تا تاریخ") \
    X(fromHour, "From hour", "از ساعت") \
    X(toHour, "To hour", " تا ساعت") \
    X(sortAlphabet, "Alphabetical", "حروف الفبا") \
    X(sortRegistered, "Date registered", "تاریخ ثبت") \
    X(sortEdited, "Date edited", "تاریخ ویرایش") \
    X(sortSettled, "Settlement date", "تاریخ تسویه") \
    X(sortDelivered, "Delivery date", "تاریخ تحویل") \
    X(sortCashed, "Cashing date", "تاریخ برداشت") \
    X(sortScore, "Score", "امتیاز") \
    X(accountBook, "Account book", "دفتر حساب") \
    X(wares, "Ware list", "کالاها") \
    X(otherExpensesAndIncomes, "Other expenses and incomes", "هزینه و درآمد متفرقه") \
    X(cheques, "Cheques", "چک\u200Cها") \
    X(chequeListTitle, "Cheque list", "لیست چک\u200Cها") \
    X(searchCheques, "Search cheques", "جست و جو چک") \
    X(noChequeFound, "No cheque found", "چکی ای یافت نشد") \
    X(salesAnalytics, "Sales analytics", "آمار فروش") \
    X(users, "Users", "کاربران") \
    X(user, "User", "کاربر") \
    X(startupFailedTitle, "Tarvo could not start", "تاروو باز نشد") \
    X(startupFailedText, "Loading the shop's records failed. The error was recorded in the error log. Please close other programs and start Tarvo again; if it keeps happening, send the error log to support.", "بارگذاری داده\u200Cهای فروشگاه با خطا روبه\u200Cرو شد. خطا در گزارش خطاها ثبت شد. لطفاً برنامه\u200Cهای دیگر را ببندید و تاروو را دوباره باز کنید؛ اگر باز هم تکرار شد، گزارش خطاها را برای پشتیبانی بفرستید.") \
    X(contactUs, "Contact us", "تماس با ما") \
    X(noPrinterChosen, "No printer is chosen; choose one in the settings.", "هیچ چاپگری انتخاب نشده است؛ چاپگر را در تنظیمات برگزینید.")

// The texts built around one word of the table above (in the same language):
// name, English text before and after the word, Persian text before and after.

#define TARVO_BUILT_TEXT_TABLE(X) \
    X(deleteQuestion, "Are you sure you want to delete ", "?", "آیا مطمئن هستید که می\u200Cخواهید ", " را حذف کنید؟") \
    X(noneFound, "No ", " Found", "هیچ ", "\u200Cای یافت نشد") \
    X(addItem, "Add ", "", "افزودن ", "") \
    X(selectedCount, "Selected: ", " ", "انتخاب شده: ", " ") \
    X(columnNumber, "Column ", "", "ستون ", "") \
    X(chooseNamed, "Choose ", "", "انتخاب ", "") \
    X(repeated, "Repeated ", "", "تکراری ", "") \
    X(billsOf, "", " bills", "فاکتور\u200Cهای ", "") \
    X(billOf, "", " bill", "فاکتور ", "") \
    X(atMostCharacters, "At most ", " characters", "حداکثر ", " نویسه") \
    X(keptNumber, "", " is not a number; the stored value stays", "", " عدد نیست؛ مقدار ذخیره\u200Cشده ماند") \
    X(restoreTextTooLong, "The backup was not restored: a text of ", " is longer than 1 MB. Nothing was changed.", "پشتیبان بازگردانده نشد: متنی از ", " بیش از ۱ مگابایت است. هیچ چیزی تغییر نکرد.") \
    X(backupTextTooLong, "The backup was not saved: a text of ", " is longer than 1 MB, and no restore would take it.", "پشتیبان ذخیره نشد: متنی از ", " بیش از ۱ مگابایت است و بازگردانی آن را نمی\u200Cپذیرد.") \
    X(restoreTooManyRecords, "The backup was not restored: it holds more records of one kind than a shop keeps (", "). Nothing was changed.", "پشتیبان بازگردانده نشد: شمار رکوردهای یک نوع در آن از آنچه یک فروشگاه نگه می\u200Cدارد بیشتر است (", "). هیچ چیزی تغییر نکرد.") \
    X(restoreRecordTooLarge, "The backup was not restored: a record of ", " is larger than a backup may hold. Nothing was changed.", "پشتیبان بازگردانده نشد: رکوردی از ", " بزرگ\u200Cتر از آن است که پشتیبان نگه می\u200Cدارد. هیچ چیزی تغییر نکرد.") \
    X(backupRecordTooLarge, "The backup was not saved: ", " is larger than a backup may hold, and no restore would take it.", "پشتیبان ذخیره نشد: ", " بزرگ\u200Cتر از آن است که پشتیبان نگه می\u200Cدارد و بازگردانی آن را نمی\u200Cپذیرد.") \
    X(restoreMissingField, "The backup was not restored: ", " lacks a field it cannot be without (a ware its name). Nothing was changed.", "پشتیبان بازگردانده نشد: ", " فیلدی را که بی آن معنا ندارد (نام کالا) ندارد. هیچ چیزی تغییر نکرد.") \
    X(restoreDuplicateKey, "The backup was not restored: the key ", " is given twice in one place. Nothing was changed.", "پشتیبان بازگردانده نشد: کلید ", " در یک جا دو بار آمده است. هیچ چیزی تغییر نکرد.") \
    X(fileNotSaved, "The file was not saved: ", ". A file of that name is as it was.", "فایل ذخیره نشد: ", ". فایلی که با این نام بود همان است که بود.") \
    X(backupNotSaved, "The backup was not saved: ", ". An earlier backup file is as it was.", "پشتیبان ذخیره نشد: ", ". فایل پشتیبان قبلی همان است که بود.") \
    X(backupSavedWithPictures, "The backup file was saved! Pictures in it: ", "", "فایل پشتیبان با موفقیت ذخیره شد! تصاویر درون آن: ", "") \
    X(restoreRefusedBecause, "The backup was not restored: ", " Nothing was changed.", "پشتیبان بازگردانده نشد: ", " هیچ چیزی تغییر نکرد.") \
    X(backupNotSavedBecause, "The backup was not saved: ", " An earlier backup file is as it was.", "پشتیبان ذخیره نشد: ", " فایل پشتیبان قبلی همان است که بود.") \
    X(notAFileButAFolder, "", " is a folder, not a file: nothing was read from it.", "", " یک پوشه است، نه یک فایل: چیزی از آن خوانده نشد.") \
    X(notAFileButAPipe, "", " is a pipe, not a file: nothing was read from it.", "", " یک لوله (pipe) است، نه یک فایل: چیزی از آن خوانده نشد.") \
    X(notAFileButADevice, "", " is a device, not a file: nothing was read from it.", "", " یک دستگاه است، نه یک فایل: چیزی از آن خوانده نشد.") \
    X(notAnOrdinaryFile, "", " is not an ordinary file: nothing was read from it.", "", " فایل معمولی نیست: چیزی از آن خوانده نشد.") \
    X(picturesLeftOut, "These pictures are larger than 50 MB, which no restore would take, and were left out of the backup: ", "", "این تصاویر بزرگ\u200Cتر از ۵۰ مگابایت هستند و بازگردانی آن\u200Cها را نمی\u200Cپذیرد؛ در پشتیبان گذاشته نشدند: ", "") \
    X(pdfNotLoaded, "Loading the PDF failed: ", "", "خطا در بارگذاری PDF: ", "") \
    X(fileSize, "Size: ", "", "حجم: ", "") \
    X(bytesSize, "", " bytes", "", " بایت") \
    X(kilobytesSize, "", " KB", "", " کیلوبایت") \
    X(megabytesSize, "", " MB", "", " مگابایت")
