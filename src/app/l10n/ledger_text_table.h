#pragma once

// The texts of the book-account editor and its parts, in the form of the
// main table (text_table.h), which takes them in: the name of the
// AppLocalizations operation, the English form and the Persian form. A "%1"
// is filled in by the page.
#define TARVO_LEDGER_TEXT_TABLE(X) \
    X(ledgerNoCustomerChosen, "No customer is chosen", "مشتری انتخاب نشده است") \
    X(ledgerNoCustomerSet, "The customer is not set", "مشتری مشخص نشده است") \
    X(ledgerDuplicate, "An account in this person's name is already registered", "یک حساب با نام این کاربر قبلا ثبت شده است") \
    X(ledgerNotSaved, "The book account could not be saved", "خطا در ذخیره دفتر حساب") \
    X(ledgerBillsNotMoved, "Moving the account's bills failed", "خطا در انتقال فاکتور\u200Cهای حساب") \
    X(changeLedgerType, "Change the account from %1 to %2?", "تغییر حساب از %1 به %2") \
    X(ledgerTypeChangeNote, "With this change the bills shown change too: the bills of the account's new type are shown, if there are any", "در این تغییر نمایش فاکتور\u200Cها نیز تغییر می\u200Cکند و با توجه به نوع حساب فاکتور\u200Cهای مرتبط در صورت وجود نمایش داده می\u200Cشود") \
    X(ledgerBillElsewhere, "The bill was saved, but it belongs to another counter-party or account type and was not added to this account", "فاکتور ذخیره شد ولی به طرف حساب یا نوع حساب دیگری تعلق دارد و به این حساب افزوده نشد") \
    X(ledgerChangedDateRow, "Changed:", "تاریخ تغییر:") \
    X(ledgerPay, "Payment", "پرداخت") \
    X(ledgerPaymentsSum, "Payments total", "جمع پرداختی\u200Cها") \
    X(searchPlain, "Search", "جست و جو") \
    X(ledgerEmpty, "The list is empty!", "لیست خالی است !") \
    X(searchAccounts, "Search accounts", "جست و جو حساب") \
    X(addAccount, "Add account", "افزودن حساب") \
    X(filter, "Filter", "فیلتر") \
    X(bookAccountsOf, "%1 book accounts", "دفتر حساب\u200Cهای %1") \
    X(deleteAccountQuestion, "Are you sure you want to delete the account %1?", "آیا از حذف حساب %1 مطمئن هستید؟") \
    X(deleteLedgerQuestion, "Are you sure you want to delete this book account?", "آیا از حذف این دفتر حساب مطمئن هستید؟") \
    X(accountsOfType, "%1 accounts", "حساب\u200Cهای %1") \
    X(ledgerDetailsTitle, "Customer details", "مشخصات مشتری") \
    X(infoCardTransferSum, "Card transfers:", "جمع کارت به کارت:") \
    X(showAccount, "Show", "مشاهده") \
    X(settlementNotSet, "Not set yet", "تعیین نشده") \
    X(applyFilter, "Apply filter", "اعمال فیلتر") \
    X(remainingRange, "Remaining balance range (%1)", "( %1 ) محدوده باقی مانده حساب") \
    X(createdRangeTitle, "Choose the range of creation dates", "انتخاب محدوده تاریخ ایجاد شده") \
    X(settlementRangeTitle, "Choose the range of settlement dates", "انتخاب محدوده تاریخ تسویه") \
    X(creditorSegment, "Creditor", "بستانکار") \
    X(settledSegment, "Settled", "تسویه شده") \
    X(unsettledSegment, "Unsettled", "تسویه نشده")
