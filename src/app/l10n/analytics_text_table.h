#pragma once

// The texts of the sales analytics page, in the form of the main table
// (text_table.h), which takes them in: the name of the AppLocalizations
// operation, the English form and the Persian form.
#define TARVO_ANALYTICS_TEXT_TABLE(X) \
    X(analyticsTitle, "Analytics", "آنالیز") \
    X(tradeChart, "Sales and income", "نمودار وضعیت معاملات") \
    X(incomeLine, "Income", "درآمد") \
    X(salesByOperator, "Sales by operator", "فروش هر کاربر") \
    X(unknownOperator, "Unknown", "ناشناخته") \
    X(needMoreData, "More data is needed to draw the chart!", "برای نمایش نمودار نیاز به داده بیشتری است!") \
    X(customRange, "Custom range", "بازه دلخواه") \
    X(daily, "Daily", "روزانه") \
    X(monthly, "Monthly", "ماهانه") \
    X(creditTotal, "Credit:", "بستانکار:") \
    X(debitTotal, "Debit:", "بدهکار:") \
    X(saleTotal, "Total sales:", "فروش کل:") \
    X(costTotal, "Total purchases:", "خرید کل:") \
    X(inventoryValue, "Value of the stock", "ارزش کالا\u200Cهای انبار") \
    X(expenseTotal, "Other expenses:", "هزینه\u200Cهای متفرقه:") \
    X(otherIncomeTotal, "Other income:", "درآمد\u200Cهای متفرقه:") \
    X(costBillsTotal, "Purchase bills:", "فاکتور\u200Cهای خرید:") \
    X(atmIncome, "Card reader income:", "درآمد از کارتخوان:") \
    X(cashIncome, "Cash income:", "درآمد نقدی:") \
    X(cardIncome, "Card to card income:", "درآمد کارت به کارت:") \
    X(chequeIncome, "Cheque income:", "درآمد چکی:")
