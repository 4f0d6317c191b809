#pragma once

// The texts of the Jalali date and range pickers and of the day and month
// bars, in the form of the main table (text_table.h), which takes them in:
// the name of the AppLocalizations operation, the English form and the
// Persian form. A "%1" is filled in by the widget.
#define TARVO_DATE_TEXT_TABLE(X) \
    X(pickDate, "Choose a date", "انتخاب تاریخ") \
    X(pickDateRange, "Choose a date range", "انتخاب بازه تاریخ") \
    X(cancel, "Cancel", "انصراف") \
    X(chosenDay, "Chosen day", "روز انتخاب\u200Cشده") \
    X(chosenRange, "Chosen range", "بازه انتخاب\u200Cشده") \
    X(today, "Today", "امروز") \
    X(yesterday, "Yesterday", "دیروز") \
    X(previousYear, "Previous year", "سال قبل") \
    X(nextYear, "Next year", "سال بعد") \
    X(previousMonth, "Previous month", "ماه قبل") \
    X(nextMonth, "Next month", "ماه بعد") \
    X(previousDay, "Previous day", "روز قبل") \
    X(nextDay, "Next day", "روز بعد") \
    X(pickADay, "Choose a day", "روزی را انتخاب کنید") \
    X(pickFirstDay, "Choose the first day", "روز آغاز را انتخاب کنید") \
    X(pickLastDay, "Choose the last day", "روز پایان را انتخاب کنید") \
    X(rangeFrom, "From %1", "از %1") \
    X(rangeFromTo, "%1  to  %2", "%1  تا  %2") \
    X(dayCount, "%1 days", "%1 روز") \
    X(saturdayShort, "Sa", "ش") \
    X(sundayShort, "Su", "ی") \
    X(mondayShort, "Mo", "د") \
    X(tuesdayShort, "Tu", "س") \
    X(wednesdayShort, "We", "چ") \
    X(thursdayShort, "Th", "پ") \
    X(fridayShort, "Fr", "ج") \
    X(saturday, "Saturday", "شنبه") \
    X(sunday, "Sunday", "یک\u200Cشنبه") \
    X(monday, "Monday", "دوشنبه") \
    X(tuesday, "Tuesday", "سه\u200Cشنبه") \
    X(wednesday, "Wednesday", "چهارشنبه") \
    X(thursday, "Thursday", "پنج\u200Cشنبه") \
    X(friday, "Friday", "جمعه")
