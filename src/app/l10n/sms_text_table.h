#pragma once

// The texts of the one-time login code, in the form of the main table
// (text_table.h), which takes them in: the name of the AppLocalizations
// operation, the English form and the Persian form. Each says that the code
// was not sent and what to check; the technical reason goes to the error log.
#define TARVO_SMS_TEXT_TABLE(X) \
    X(smsCodeRefused, "The code was not sent: the SMS service refused it. Check the SMS panel's account, credit and template, then try again.", \
      "کد ارسال نشد: سامانه پیامک آن را نپذیرفت. حساب، اعتبار و قالب پنل پیامک را بررسی کنید و دوباره تلاش کنید.") \
    X(smsCodeUnreachable, "The code was not sent: the SMS service could not be reached. Check the internet connection and the SMS settings, then try again.", \
      "کد ارسال نشد: به سامانه پیامک دسترسی نشد. اتصال اینترنت و تنظیمات پیامک را بررسی کنید و دوباره تلاش کنید.")
