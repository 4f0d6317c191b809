#pragma once

// The texts of the customer list, its details panels and the customer
// editor, in the form of the main table (text_table.h), which takes them in:
// the name of the AppLocalizations operation, the English form and the
// Persian form.
#define TARVO_CUSTOMER_TEXT_TABLE(X) \
    X(customersTitle, "Customer list", "مشتریان") \
    X(searchCustomers, "Search customers", "جست و جو مشتری") \
    X(addCustomer, "Add customer", "افزودن مشتری") \
    X(editCustomer, "Edit customer", "ویرایش مشتری") \
    X(noCustomerFound, "No customer found", "مشتری\u200Cای یافت نشد") \
    X(customersNotDeleted, "Deleting the customers failed", "خطا در حذف مشتریان") \
    X(customerNotDeleted, "Deleting the customer failed", "خطا در حذف مشتری") \
    X(deleteCustomerQuestion, "Are you sure you want to delete this customer?", "آیا از حذف مشتری مطمئن هستید؟") \
    X(customerCancelSelection, "Cancel selection", "لغو انتخاب") \
    X(changeCounterParty, "Change the counter-party", "تغییر طرف حساب") \
    X(customerInfoLastName, "Last name:", "نام خانوادگی:") \
    X(customerInfoScore, "Score:", "امتیاز:") \
    X(customerLastName, "Last name", "نام خانوادگی") \
    X(customerNickName, "Nickname", "نام مستعار") \
    X(customerFirstPhone, "First phone number", "شماره تلفن اول") \
    X(saveCustomer, "Save customer", "ذخیره کردن") \
    X(customerNotSaved, "The customer could not be saved", "خطا در ذخیره سازی کاربر مشتری") \
    X(customerAdded, "The customer was added to the list!", "مشتری به لیست افزوده شد!") \
    X(customerPictureKept, "The picture could not be copied; the customer's previous picture stays", "تصویر کپی نشد؛ تصویر قبلی مشتری ماند")
