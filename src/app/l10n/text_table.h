#pragma once

// Every text that changes with the interface language, one line each: the
// name of its AppLocalizations operation, the English form and the Persian
// form. A new text is added here and nowhere else; both classes and the list
// the completeness test walks are made from this table.
//
// Persian forms keep their zero-width non-joiners (U+200C) written as escapes
// so they stay visible in review.
#define TARVO_TEXT_TABLE(X) \
    X(rial, "Rial", "ریال") \
    X(toman, "Toman", "تومان") \
    X(dollar, "Dollar", "دلار") \
    X(lira, "Lira", "لیر") \
    X(dirham, "Dirham", "درهم") \
    X(yuan, "Yuan", "یوان") \
    X(euro, "Euro", "یورو") \
    X(all, "All", "همه") \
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
    X(deleteItem, "Delete", "حذف") \
    X(category, "Category", "دسته\u200Cبندی") \
    X(currentName, "Current Name", "نام فعلی") \
    X(newName, "New Name", "نام جدید") \
    X(apply, "Apply", "اعمال") \
    X(categoryName, "Category Name", "نام دسته\u200Cبندی") \
    X(wareName, "Ware name", "نام کالا") \
    X(discount, "Discount", "تخفیف") \
    X(imageLoadError, "Image loading encountered a problem", "خطای بارگذاری تصویر") \
    X(ware, "ware", "کالا")

// The texts built around one word of the table above (in the same language):
// name, English text before and after the word, Persian text before and after.
#define TARVO_BUILT_TEXT_TABLE(X) \
    X(deleteQuestion, "Are you sure you want to delete ", "?", "آیا مطمئن هستید که می\u200Cخواهید ", " را حذف کنید؟") \
    X(noneFound, "No ", " Found", "هیچ ", "\u200Cای یافت نشد") \
    X(addItem, "Add ", "", "افزودن ", "") \
    X(repeated, "Repeated ", "", "تکراری ", "")
