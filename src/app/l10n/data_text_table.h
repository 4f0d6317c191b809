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
    X(resetAllData, "Reset all data", "ریست کل داده\u200Cها") \
    X(deleteAll, "Delete all", "حذف همه") \
    X(kindWares, "Ware records", "کالا\u200Cها") \
    X(kindLedgers, "Book accounts", "حساب\u200Cها") \
    X(kindBills, "Bills", "فاکتور\u200Cها") \
    X(kindNotes, "Notes", "یادداشت\u200Cها") \
    X(kindExpenses, "Expenses and incomes", "هزینه و درآمد\u200Cها") \
    X(kindCustomers, "Customers", "مشتری\u200Cها") \
    X(chooseRangeFirst, "Choose a time range first", "ابتدا محدوده زمانی را انتخاب کنید") \
    X(dataNotRead, "Reading the data failed", "خطا در خواندن داده\u200Cها") \
    X(nothingInRange, "Nothing was found in this range", "موردی در این محدوده یافت نشد") \
    X(deleteRangeQuestion, "Are you sure you want to delete %1 items of \"%2\"?", "آیا از حذف %1 مورد از «%2» مطمئن هستید؟") \
    X(dataNotDeleted, "Deleting the data failed", "خطا در حذف داده\u200Cها") \
    X(itemsDeleted, "%1 items deleted", "%1 مورد حذف شد") \
    X(deleteAllQuestion, "Are you sure you want to delete all data?", "آیا از حذف تمام داده\u200Cها مطمئن هستید؟") \
    X(dataCleared, "The application's data was cleared!", "داده\u200Cهای برنامه پاک شد!") \
    X(errorList, "Error list", "لیست خطا\u200Cها") \
    X(shareErrors, "Share the log", " اشتراک گذاری") \
    X(clearErrors, "Clear", "پاک کردن") \
    X(noErrorFound, "No error found", "خطایی یافت نشد") \
    X(errorsNotRead, "Reading the error list failed", "خطا در خواندن لیست خطا\u200Cها") \
    X(errorFileSaved, "The error report file was saved", "فایل گزارش خطا\u200Cها ذخیره شد") \
    X(errorFileInDocuments, "The error report file stayed in the documents folder", "فایل گزارش خطا\u200Cها در پوشه اسناد ماند") \
    X(clearErrorsQuestion, "Are you sure you want to clear the error list?", "آیا از پاک کردن لیست خطا\u200Cها مطمئن هستید؟") \
    X(errorsNotCleared, "Clearing the error list failed", "خطا در پاک کردن لیست خطا\u200Cها")
