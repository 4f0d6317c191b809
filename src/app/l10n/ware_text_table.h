#pragma once

// The texts of the ware editor and of its tag, stock warning and group
// dialogs, and of the ware list's print settings and PDF preview, in the form of the main table (text_table.h), which takes them in:
// the name of the AppLocalizations operation, the English form and the
// Persian form.
#define TARVO_WARE_TEXT_TABLE(X) \
    X(addCategory, "Add category", "افزودن دسته\u200Cبندی") \
    X(wareNameTaken, "A ware with this name is already registered", "کالایی با این نام قبلا ثبت شده است") \
    X(wareSerial, "Ware serial number", "شماره سریال کالا") \
    X(wareSerialTaken, "A ware with this serial number is already registered", "کالایی با این شماره سریال قبلا ثبت شده است") \
    X(defaultSalePrice, "Default price", "قیمت پیش\u200Cفرض") \
    X(discountPercentField, "Percent %", "درصد %") \
    X(discountPercent, "Discount percentage", "درصد تخفیف") \
    X(finalSalePrice, "Final sale price: ", "قیمت فروش نهایی: ") \
    X(addToList, "Add to the list", "افزودن به لیست") \
    X(wareNotSaved, "The ware could not be saved", "خطا در ذخیره کالا") \
    X(wareNameMissing, "The ware's name is not entered!", "نام کالا وارد نشده است!") \
    X(wareSaved, "The ware was saved", "کالا با موفقیت ذخیره شد") \
    X(addTag, "Add tag", "افزودن تگ") \
    X(manageTags, "Manage tags", "مدیریت تگ\u200Cها") \
    X(newTag, "New tag", "تگ جدید") \
    X(stockWarningTitle, "Low stock warning", "حد هشدار کمبود موجودی") \
    X(warningLimit, "Warning limit", "حد هشدار") \
    X(stockWarningRow, "Stock warning limit:", "حد هشدار موجودی :") \
    X(categoryNotRenamed, "Renaming the category failed", "خطا در تغییر نام دسته\u200Cبندی") \
    X(sharingFailed, "Sharing failed", "خطا در اشتراک\u200Cگذاری") \
    X(pdfNotMade, "Making the PDF file failed", "خطا در تشکیل فایل پی دی اف") \
    X(printSettingsNotSaved, "Saving the print settings failed", "خطا در ذخیره تنظیمات چاپ") \
    X(pdfFileNotFound, "The file was not found", "فایل پیدا نشد") \
    X(pdfInvalid, "The file is not a valid PDF", "فایل PDF معتبر نیست") \
    X(pdfHasPassword, "The file has a password", "فایل رمز دارد") \
    X(pdfSecurityUnsupported, "The file's encryption is not supported", "رمزگذاری فایل پشتیبانی نمی\u200Cشود") \
    X(pdfNotReady, "The file is not ready yet", "فایل هنوز آماده نیست") \
    X(unknownError, "Unknown error", "خطای ناشناخته") \
    X(noWareFound, "No ware found!", "کالایی یافت نشد!") \
    X(wareCount, "Wares: %1", "تعداد کالا: %1") \
    X(deleteChosenQuestion, "Are you sure you want to delete the chosen items?", "آیا از حذف موارد انتخاب شده مطمئن هستید؟") \
    X(waresDeleted, "%1 wares deleted!", "%1 کالا حذف شد!") \
    X(deleteWareQuestion, "Are you sure you want to delete this ware?", "آیا مطمئن هستید که می\u200Cخواهید کالا را حذف کنید؟") \
    X(quantityLabel, "Quantity: ", "مقدار: ") \
    X(saleLabel, "Sale:", "فروش:") \
    X(stockLabel, "Stock: ", "موجودی: ") \
    X(renameGroup, "Rename group", "تغییر نام گروه")
