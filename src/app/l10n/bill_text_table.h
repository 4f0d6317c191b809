#pragma once

// The texts of the bill list, the bill editor, its dialogs and its print
// panel, and of the shared controls they stand on, in the form of the main table
// (text_table.h), which takes them in: the name of the AppLocalizations
// operation, the English form and the Persian form.
#define TARVO_BILL_TEXT_TABLE(X) \
    X(searchBills, "Search bills", "جست و جو فاکتور") \
    X(addBill, "Add Bill", "افزودن فاکتور") \
    X(noBillFound, "No bill found!", "فاکتری یافت نشد!") \
    X(billRowNumber, "Bill: ", "فاکتور: ") \
    X(infoName, "Name:", "نام:") \
    X(infoNickName, "Nickname:", "نام مستعار:") \
    X(infoPhone, "First phone number:", "شماره تلفن اول:") \
    X(infoOtherPhones, "Other phone numbers:", "شماره تلفن دیگر:") \
    X(infoDescription, "Description:", "توضیحات:") \
    X(infoRemaining, "Remaining:", "باقی\u200Cمانده:") \
    X(infoPaidTotal, "Paid in total", "پرداختی کل") \
    X(infoChequeSum, "Cheques:", "جمع چک\u200Cها:") \
    X(infoCashSum, "Cash:", "جمع نقد:") \
    X(infoAtmSum, "Card reader:", "جمع کارتخوان:") \
    X(printAndView, "Print and view", "چاپ و نمایش") \
    X(billNumberRow, "Bill number:", "شماره فاکتور:") \
    X(billNumber, "Bill number", "شماره فاکتور") \
    X(billDateRow, "Bill date:", "تاریخ فاکتور:") \
    X(deliveryDateRow, "Delivery date:", "تاریخ تحویل:") \
    X(registeredDateRow, "Registered:", "تاریخ ثبت:") \
    X(editedDateRow, "Edited:", "تاریخ ویرایش:") \
    X(settlementDateRow, "Settlement date:", "تاریخ تسویه:") \
    X(chequeDateRow, "Cheque date:", "تاریخ چک:") \
    X(newPayment, "New payment", "پرداخت جدید") \
    X(chooseCounterParty, "Choose customer or supplier", "انتخاب طرف حساب") \
    X(noCounterParty, "No customer or supplier is chosen", "طرف حساب مشخص نشده است") \
    X(saveChangesQuestion, "Save the changes?", "تغییرات داده شده ذخیره شود؟") \
    X(billNotSaved, "The bill could not be saved", "خطا در ذخیره فاکتور") \
    X(billsNotRead, "Reading the bills failed", "خطا در خواندن فاکتور\u200Cها") \
    X(changeBillType, "Change the bill from %1 to %2?", "تغییر فاکتور از %1 به %2") \
    X(purchasesSum, "Wares total", "جمع خرید") \
    X(paymentsWithoutDiscount, "Payments (discount not included)", "جمع پرداختی\u200Cها (بدون تخفیف)") \
    X(cashPayment, "Cash payment", "پرداخت نقدی") \
    X(cashSum, "Paid in cash", "پرداخت نقد") \
    X(atmPayment, "Card reader payment", "پرداخت با کارتخوان") \
    X(cardSum, "Paid by card transfer", "پرداخت با کارت") \
    X(cardPayment, "Card transfer", "کارت به کارت") \
    X(chequeSum, "Paid by cheque", "پرداخت چک") \
    X(chequePayment, "Cheque payment", "چک پرداختی") \
    X(tax, "Tax", "مالیات") \
    X(payable, "Payable", "قابل پرداخت") \
    X(paymentsAndDiscounts, "Payments and discounts", "پرداخت\u200Cها و تخفیف\u200Cها") \
    X(noPaymentYet, "No payment yet", "هنوز پرداختی صورت نگرفته") \
    X(wareList, "Wares", "لیست خرید") \
    X(noWareAdded, "No ware added", "کالایی افزوده نشده است") \
    X(noTax, "none", "ندارد") \
    X(taxRow, "Tax: ", "مالیات: ") \
    X(enterANumber, "Enter a number", "یک عدد وارد کنید") \
    X(printFrameRow, "Print frame:", "قالب چاپ :") \
    X(printAndShowFinal, "Print and final view:", "چاپ و نمایش نهایی:") \
    X(finalPrint, "Final print", "چاپ نهایی") \
    X(view, "View", "نمایش") \
    X(viewPicture, "Picture", "نمایش تصویر") \
    X(viewText, "Text", "نمایش متنی") \
    X(viewAndPrint, "View and print", "نمایش و چاپ") \
    X(roll80, "80 mm roll", "رول ۸۰ میلی\u200Cمتر") \
    X(roll72, "72 mm roll", "رول ۷۲ میلی\u200Cمتر") \
    X(roll57, "57 mm roll", "رول ۵۷ میلی\u200Cمتر") \
    X(sheetA4, "A4 sheet", "کاغذ A4") \
    X(sheetA5, "A5 sheet", "کاغذ A5") \
    X(yes, "Yes", "بله") \
    X(no, "No", "خیر") \
    X(details, "Details", "جزئیات") \
    X(notSet, "Not set", "نامشخص") \
    X(methodAtm, "Card reader", "کارت\u200Cخوان") \
    X(methodCash, "Cash", "نقدی") \
    X(methodCheque, "Cheque", "چک") \
    X(methodCard, "To card", "به کارت") \
    X(addToBill, "Add to bill", "افزودن به فاکتور") \
    X(addToAccount, "Add to account", "افزودن به حساب") \
    X(saveChanges, "Save changes", "ذخیره تغییرات") \
    X(paymentAmount, "Amount paid", "میزان پرداخت") \
    X(chequeOwner, "Cheque owner's name", "نام صاحب چک") \
    X(serialNumber, "Serial number", "شماره سریال") \
    X(paymentDescription, "Payment description", "توضیحات پرداخت") \
    X(salePrice, "Sale price", "قیمت فروش") \
    X(returnedWare, "Returned ware", "کالا برگشتی") \
    X(editWare, "Edit ware", "ویرایش کالا") \
    X(invoicePreview, "Invoice preview", "پیش\u200Cنمایش فاکتور") \
    X(invoiceAsText, "Invoice as text", "فاکتور متنی") \
    X(invoiceReady, "Your invoice is ready.", "فاکتور شما آماده است.") \
    X(copyInvoiceText, "Copy text", "کپی متن") \
    X(invoiceTextCopied, "The invoice text was copied", "متن فاکتور کپی شد") \
    X(addWaresToBill, "Add wares to the bill", "افزودن کالا به فاکتور") \
    X(quickAddMenu, "Quick add menu", "منو افزودن سریع") \
    X(addChosenToBill, "Add the chosen items to the bill?", "آیتم\u200Cهای انتخاب شده به فاکتور افزوده شود؟") \
    X(chooseGroup, "Choose a group:", "انتخاب گروه:") \
    X(searchGroups, "Search groups", "جست و جو گروه") \
    X(chooseWares, "Choose wares:", "انتخاب آیتم:") \
    X(searchWares, "Search wares", "جست و جو کالا") \
    X(deleteBillQuestion, "Are you sure you want to delete the bill of %1?", "آیا از حذف فاکتور %1 مطمئن هستید؟") \
    X(billDeleted, "Bill deleted!", "فاکتور حذف شد!") \
    X(billDeleteKeepsStock, "Deleting the bill changes neither the wares' stock nor the accounts.", "موجودی کالاها و حساب\u200Cها با حذف فاکتور تغییر نمی\u200Cکنند.") \
    X(billGone, "This bill no longer exists", "این فاکتور دیگر وجود ندارد") \
    X(invoiceViewFilter, "View filter", "فیلتر نمایش") \
    X(invoiceTotalOnly, "Final amount only", "فقط مبلغ نهایی") \
    X(invoiceShopBlock, "Shop information", "اطلاعات فروشگاه") \
    X(invoiceCustomerBlock, "Customer information", "اطلاعات مشتری") \
    X(invoiceItemsBlock, "Item details", "جزئیات اقلام") \
    X(invoiceUnitPrice, "Unit price", "قیمت واحد") \
    X(invoiceLineSum, "Line total", "جمع جزء") \
    X(invoicePaymentBlock, "Payment information", "اطلاعات پرداخت") \
    X(invoiceAddress, "Address", "آدرس")
