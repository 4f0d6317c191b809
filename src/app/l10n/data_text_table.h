#pragma once

// The texts of the data management page and of the error log, in the form of
// the main table (text_table.h), which takes them in: the name of the
// AppLocalizations operation, the English form and the Persian form. A "%1"
// is filled in by the page.
#define TARVO_DATA_TEXT_TABLE(X) \
    X(chooseDataKind, "Data kind", "انتخاب نوع داده") \
    X(chooseOperation, "Operation", "انتخاب عملیات") \
    X(chooseTimeRange, "Time range ", "انتخاب محدوده زمانی ") \
    X(runOperation, "Run", "اجرا عملیات") \
    X(resetAllData, "Reset all data", "ریست کل داده ها") \
    X(deleteAll, "Delete all", "حذف همه") \
    X(kindWares, "Wares", "کالا ها") \
    X(kindLedgers, "Book accounts", "حساب ها") \
    X(kindBills, "Bills", "فاکتور ها") \
    X(kindNotes, "Notes", "یادداشت ها") \
    X(kindExpenses, "Expenses and incomes", "هزینه و درآمد ها") \
    X(kindCustomers, "Customers", "مشتری ها") \
    X(chooseRangeFirst, "Choose a time range first", "ابتدا محدوده زمانی را انتخاب کنید") \
    X(dataNotRead, "Reading the data failed", "خطا در خواندن داده ها") \
    X(nothingInRange, "Nothing was found in this range", "موردی در این محدوده یافت نشد") \
    X(deleteRangeQuestion, "Are you sure you want to delete %1 items of “%2”?", "آیا از حذف %1 مورد از «%2» مطمئن هستید؟") \
    X(dataNotDeleted, "Deleting the data failed", "خطا در حذف داده ها") \
    X(itemsDeleted, "%1 items deleted", "%1 مورد حذف شد") \
    X(deleteAllQuestion, "Are you sure you want to delete all data?", "آیا از حذف تمام داده ها مطمئن هستید؟") \
    X(dataCleared, "The application's data was cleared!", "داده های برنامه پاک شد!") \
    X(errorList, "Error list", "لیست خطا ها") \
    X(shareErrors, "Share", " اشتراک گذاری") \
    X(clearErrors, "Clear", "پاک کردن") \
    X(noErrorFound, "No error found", "خطایی یافت نشد") \
    X(errorsNotRead, "Reading the error list failed", "خطا در خواندن لیست خطا ها") \
    X(errorFileSaved, "The error report file was saved", "فایل گزارش خطا ها ذخیره شد") \
    X(errorFileInDocuments, "The error report file stayed in the documents folder", "فایل گزارش خطا ها در پوشه اسناد ماند") \
    X(clearErrorsQuestion, "Are you sure you want to clear the error list?", "آیا از پاک کردن لیست خطا ها مطمئن هستید؟") \
    X(errorsNotCleared, "Clearing the error list failed", "خطا در پاک کردن لیست خطا ها")
