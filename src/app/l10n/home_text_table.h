#pragma once

// The texts of the home page and of what it shows inside it (the reminder
// block, the panel's warning) and of the intro slider that leads to it on
// the first run, in the form of the main table (text_table.h),
// which takes them in: the name of the AppLocalizations operation, the
// English form and the Persian form.
#define TARVO_HOME_TEXT_TABLE(X) \
    X(nothingToRemind, "Nothing to remind you of", "چیزی برای یادآوری نیست") \
    X(allReminders, "See all reminders", "مشاهده همه یادآوری\u200Cها") \
    X(noAccountFound, "No account found!", "حسابی یافت نشد!") \
    X(noAccessHere, "You may not open this part", "شما اجازه دسترسی به این بخش را ندارید") \
    X(menu, "Menu", "منو") \
    X(endTour, "End", "پایان") \
    X(reminders, "Reminders", "یادآوری\u200Cها") \
    X(tourCustomers, "Here you register your customers' details and see the list of registered customers", "در این قسمت شما می\u200Cتوانید مشخصات مشتری را ثبت کنید و لیست مشتری\u200Cهای ثبت شده را مشاهده کنید") \
    X(tourWares, "Here you register new wares and see the list of registered wares", "در این قسمت شما می\u200Cتوانید کالای جدید ثبت کنید و لیست کالاهای ثبت شده را مشاهده کنید") \
    X(tourLedgers, "Here you open a new account for a customer and see the accounts", "در این بخش شما می\u200Cتوانید برای مشتری مورد نظر حساب جدید افتتاح کنید و حساب\u200Cها را مشاهده کنید") \
    X(tourBills, "Here you issue bills and see and edit the bills issued", "در این بخش شما می\u200Cتوانید فاکتور صادر کنید و فاکتورهای صادر شده را مشاهده و ویرایش کنید") \
    X(tourReminders, "Here you see every reminder and add new ones", "در این بخش شما می\u200Cتوانید همه یادآوری\u200Cها را مشاهده کنید و یادآور اضافه کنید") \
    X(slideBooksTitle, "Keep your books the easy way!", "راحت\u200Cتر حسابداری کن !") \
    X(slideBooksText, "With tarvo your accounts, wares and customers are all in your pocket, and easy to manage", \
      "با حسابدار تاروو می\u200Cتونی همه حساب\u200Cها و کالا\u200Cها و مشتری\u200Cهاتو تو جیبت داشته باشی و به راحتی مدیریتشون کنی") \
    X(slideRemindersTitle, "Forgetful? No worries!", "اگه فراموش\u200Cکاری نگران نباش!") \
    X(slideRemindersText, "That is where the reminders come in, telling you what today holds", \
      "اینجاست که بخش یادآوری برنامه به کمکت میاد و وقایع روز حاضر رو بهت اطلاع می\u200Cده") \
    X(slideBillsTitle, "Issue bills with ease!", "به راحتی فاکتور صادر کن!") \
    X(slideBillsText, "Besides keeping your bills, export them as PDF, print them on a wireless printer and hand them to the customer", \
      "در برنامه علاوه بر ذخیره فاکتور می\u200Cتونی خروجی پی دی اف هم بگیری و با یک چاپگر بی\u200Cسیم خیلی راحت فاکتور رو چاپ کنی و به مشتری تحویل بدی") \
    X(slideNext, "Next", "بعدی") \
    X(slideDone, "Done", "تمام")
