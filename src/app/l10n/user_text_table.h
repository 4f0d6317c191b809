#pragma once

// The texts of the operator pages (list, editor, password dialog, login,
// user types and the active-operator panel) and the labels of the role
// catalogue, in the form of the main table (text_table.h), which takes them
// in: the name of the AppLocalizations operation, the English form and the
// Persian form. A "%1" is filled in by the page.
#define TARVO_USER_TEXT_TABLE(X) \
    X(manageUserTypes, "User types", "مدیریت نقش\u200Cها") \
    X(searchOperators, "Search operators", "جست و جو کاربر") \
    X(addOperator, "Add operator", "افزودن کاربر") \
    X(noOperatorFound, "No operator found!", "کاربری یافت نشد!") \
    X(editOperator, "Edit operator", "ویرایش کاربر") \
    X(operatorRole, "User type", "نقش کاربر") \
    X(email, "E-mail", "ایمیل") \
    X(loginName, "User name", "نام کاربری") \
    X(operatorPassword, "Password", "رمز") \
    X(passwordHowTo, "The password is set with \"Change\".", "رمز با «تغییر» تعیین می\u200Cشود.") \
    X(passwordChosen, "A new password is chosen; saving stores it.", "رمز تازه برگزیده شد؛ با ذخیره نگه داشته می\u200Cشود.") \
    X(adminPasswordNeeded, "The admin needs a password: without one, anyone at this computer signs in as the admin.", \
      "ادمین به رمز نیاز دارد: بی رمز، هر کس پشت این رایانه به جای ادمین وارد می\u200Cشود.") \
    X(deleteOperator, "Delete operator", "حذف کاربر") \
    X(deleteOperatorQuestion, "Are you sure you want to delete this operator?", "آیا از حذف کاربر مطمئن هستید؟") \
    X(operatorAdded, "New operator added!", "کاربر جدید ایجاد شد!") \
    X(operatorNotSaved, "Saving the operator failed", "خطا در ذخیره کاربر") \
    X(operatorNotDeleted, "Deleting the operator failed", "خطا در حذف کاربر") \
    X(badPhone, "Not a valid phone number", "شماره معتبر نیست") \
    X(setPassword, "Set password", "تنظیم رمزعبور") \
    X(passwordSoFar, "Password so far", "رمز حاضر") \
    X(newPassword, "New password", "رمز جدید") \
    X(repeatNewPassword, "Repeat the new password", "تکرار رمز جدید") \
    X(repeatMismatch, "The repeat does not match", "تکرار رمز اشتباه است") \
    X(chooseOperatorAndSignIn, "Choose an operator and sign in", "انتخاب کاربر و ورود") \
    X(signInWithPassword, "Sign in with password", "ورود با پسوورد") \
    X(signInWithCode, "Sign in with a one-time code", "ورود با کد یک\u200Cبار مصرف") \
    X(signInPassword, "Sign-in password", "رمز ورود") \
    X(rememberSignIn, "Remember me", "به یاد داشتن ورود") \
    X(sendCode, "Send code", "ارسال کد") \
    X(sentCode, "Code from the SMS", "کد ارسال شده") \
    X(verifyAndSignIn, "Verify and sign in", "احراز و ورود") \
    X(chosenOperator, "Operator: ", "کاربر: ") \
    X(wrongPassword, "Wrong password", "رمز اشتباه است") \
    X(wrongCode, "The code is not valid!", "کد وارد شده معتبر نمی\u200Cباشد!") \
    X(badOperatorPhone, "The operator's phone number is not valid", "شماره تلفن کاربر صحیح نمی\u200Cباشد") \
    X(codeNotSent, "Sending the code failed!", "خطا در ارسال کد!") \
    X(codeGatewayRefused, "The code was not sent: the SMS gateway did not accept it. Check the SMS settings and the account's credit.", \
      "کد ارسال نشد: سامانه پیامک آن را نپذیرفت. تنظیمات پیامک و اعتبار حساب پیامک را بررسی کنید.") \
    X(codeGatewayUnreachable, "The code was not sent: the SMS gateway could not be reached. Check the connection.", \
      "کد ارسال نشد: سامانه پیامک در دسترس نبود. اتصال اینترنت را بررسی کنید.") \
    X(operatorSignInFailed, "Signing in failed", "خطا در ورود کاربر") \
    X(addToUserTypes, "Add to user types", "افزودن به نقش\u200Cها") \
    X(userTypeName, "User type name", "نام نقش") \
    X(noUserTypeFound, "No user type found", "نقش کاربری یافت نشد") \
    X(deleteUserType, "Delete user type", "حذف نقش") \
    X(accessRights, "Access:", "دسترسی\u200Cها:") \
    X(userTypeHolders, "%1 operators hold this user type; once it is deleted nothing is denied to them.", \
      "%1 کاربر این نقش را دارند؛ پس از حذف، محدودیتی برایشان نمی\u200Cماند.") \
    X(deleteUserTypeQuestion, "Are you sure you want to delete the user type %1?", "آیا حذف نقش %1 مطمئن هستید؟") \
    X(userTypeNameTaken, "This name is already taken", "این نام قبلا ثبت شده است") \
    X(userTypeNameIsAdmin, "This is the admin's name: choose another", "این نام ادمین است؛ نام دیگری انتخاب کنید") \
    X(userTypesNotSaved, "Saving the user types failed", "خطا در ذخیره نقش\u200Cهای کاربری") \
    X(activeOperator, "Signed-in operator", "کاربر حاضر") \
    X(switchAppMode, "Switch mode", "تغییر برنامه") \
    X(noOperatorAccount, "No operator account found", "حساب کاربری یافت نشد") \
    X(addAdminAccount, "Add the admin account", "افزودن اکانت ادمین") \
    X(operatorType, "Type", "نقش") \
    X(adminTypeName, "Admin", "ادمین") \
    X(sellerTypeName, "Seller", "فروشنده") \
    X(unknownTypeName, "Unknown", "نامشخص") \
    X(contactNumber, "Phone", "شماره تماس") \
    X(operatorSignOut, "Sign out", "خروج کاربر") \
    X(adminOnly, "Only the admin can add operators or change another operator, a user type or a phone", \
      "فقط ادمین می\u200Cتواند کاربر اضافه کند یا کاربر دیگر، نقش یا شماره تلفن را تغییر دهد") \
    X(currentPassword, "Current password", "رمز فعلی") \
    X(wrongCurrentPassword, "The current password is wrong", "رمز فعلی اشتباه است") \
    X(codeCapReached, "This operator has had today's ten codes. Sign in with the password, or try again tomorrow.", \
      "این کاربر امروز ده کد گرفته است. با رمز وارد شوید یا فردا دوباره تلاش کنید.") \
    X(permitWareList, "Ware list page", "لیست کالا\u200Cها") \
    X(permitCustomerList, "Customer list page", "لیست مشتری\u200Cها") \
    X(permitAccountList, "Book account list", "لیست حساب\u200Cها") \
    X(permitBillList, "Bill list", "لیست فاکتور\u200Cها") \
    X(permitBillEditor, "Add or edit a bill", "افزودن یا ویرایش فاکتور") \
    X(permitAccountEditor, "Add or edit a book account", "افزودن یا ویرایش حساب") \
    X(permitCustomerEditor, "Add or edit a customer", "افزودن یا ویرایش مشتری") \
    X(permitWareEditor, "Add or edit a ware", "افزودن یا ویرایش کالا") \
    X(permitSettings, "Settings page", "صفحه تنظیمات") \
    X(permitUserTypes, "User type management", "مدیریت نقش کاربران") \
    X(permitShopInfo, "Shop information page", "صفحه مشخصات فروشگاه") \
    X(permitAnalytics, "Analytics page", "صفحه آمار") \
    X(permitBackup, "Backup page", "صفحه پشتیبان") \
    X(permitDeleteUser, "Delete an operator or a customer", "حذف کاربر یا مشتری") \
    X(permitDeleteBill, "Delete a bill", "حذف فاکتور") \
    X(permitDeleteWare, "Delete a ware", "حذف کالا") \
    X(permitDeleteLedger, "Delete a book account", "حذف حساب دفتری")
