#pragma once

// The texts of the reminder list, its note and bill dialogs and its tiles,
// and of the page of other expenses and incomes, in the form of the main
// table (text_table.h), which takes them in: the name of the
// AppLocalizations operation, the English form and the Persian form. A "%1"
// and a "%2" are filled in by the page.
#define TARVO_REMINDER_TEXT_TABLE(X) \
    X(reminderListTitle, "Reminder list", "لیست یادآوری") \
    X(addNote, "Add note", "افزودن یادداشت") \
    X(reminderNothingOnDay, "Nothing to be reminded of", "چیزی برای یادآوری نیست") \
    X(reminderPastDivider, "All past reminders", "همه یادآور\u200Cهای گذشته") \
    X(stockShortTitle, "Low stock: %1", "کمبود موجودی کالا %1") \
    X(stockShortSubtitle, "In stock: %1", "تعداد کالا حاضر %1") \
    X(chequeDueTitle, "Cashing of %1's cheque of %2", " زمان برداشت چک %1 به مبلغ %2 ") \
    X(chequeDueSubtitle, "Delivered: %1", " تاریخ تحویل: %1") \
    X(ledgerDueTitle, "Settling %1's account, balance %2", " زمان تسویه حساب %1 به مانده حساب %2 ") \
    X(ledgerDueSubtitle, "Account date: %1", " تاریخ حساب: %1") \
    X(billDueTitle, "Settling %1's bill of %2", " زمان تسویه فاکتور %1 به مبلغ %2 ") \
    X(billDueSubtitle, "Bill date: %1", " تاریخ فاکتور: %1") \
    X(noteTitle, "Title", "عنوان") \
    X(noteSubtitle, "Subtitle", "زیرنویس") \
    X(reminderDateRow, "Reminder date:", "تاریخ یادآوری:") \
    X(reminderDate, "Reminder date", "تاریخ یادآوری") \
    X(noteDetails, "Note details", "اطلاعات حساب") \
    X(deleteNoteQuestion, "Are you sure you want to delete this note?", "آیا از حذف این یادداشت مطمئن هستید؟") \
    X(billRemaining, "Remaining on the bill", "باقی مانده فاکتور") \
    X(counterParty, "Counter-party", "طرف حساب") \
    X(otherPhones, "Other phone numbers", "شماره تلفن دیگر") \
    X(billIssuedDate, "Issued", "تاریخ صدور") \
    X(viewBill, "View bill", "مشاهده فاکتور") \
    X(issuedBillDetails, "Issued bill details", "اطلاعات فاکتور صادر شده") \
    X(expensesTitle, "Miscellaneous expenses and incomes", "هزینه و درآمد\u200Cهای متفرقه") \
    X(addPlain, "Add", "افزودن") \
    X(noExpenseFound, "No expense or income found!", "هزینه یا درآمدی یافت نشد!") \
    X(expenseAmountRow, "Amount:", "مبلغ:") \
    X(expenseTitleRow, "Title:", "عنوان:") \
    X(expenseAmountNotNumber, "The amount must be a number", "مبلغ باید عدد باشد") \
    X(expenseDetails, "Expense details", "توضیحات هزینه") \
    X(deleteExpenseQuestion, "Are you sure you want to delete this expense?", "آیا از حذف این هزینه مطمئن هستید؟") \
    X(deleteItemQuestion, "Are you sure you want to delete this item?", "آیا از حذف این آیتم مطمئن هستید؟") \
    X(expenseAmount, "Amount", "مبلغ") \
    X(expenseKind, "Expense", "هزینه") \
    X(expenseDescription, "Title and description", "عنوان و توضیحات") \
    X(addExpense, "Add expense", "افزودن هزینه") \
    X(untitled, "Untitled", "بدون عنوان") \
    X(chequeOwnerRow, "Cheque owner: ", "صاحب چک: ") \
    X(counterPartyRow, "Counter-party: ", "طرف حساب: ") \
    X(chequeAmount, "Cheque amount", "مبلغ چک") \
    X(chequeHolder, "Cheque owner", "صاحب چک") \
    X(chequeSerial, "Cheque serial", "سریال چک") \
    X(chequeDateLabel, "Cheque date", "تاریخ چک") \
    X(chequeDetailsTitle, "Cheque details", "اطلاعات چک") \
    X(chequeCashed, "Cashed", "وصول شد")
