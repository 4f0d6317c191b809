/*
 * Builds bills, payments, a customer and a shop from constants, so tests can compare printed
 * invoices with literal text. The dates derive from one moment in Tehran time, whatever zone the
 * machine is in. twoLineBill is the base: purchaseBill and billOfLines copy it and replace its
 * purchases, so a change to its customer, dates or payments reaches them too. The expected strings
 * in the text tests repeat these values, so both have to change together.
 */
#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <string>
#include <vector>

#include "common/time/record_date.h"
#include "model/bill.h"
#include "printing/invoice/invoice_shop.h"

// Small bills and shops for the invoice tests.
namespace invoice_fixtures {

// 1403/01/01 14:05 and 1403/01/11 in Tehran.
inline QDateTime billMoment() { return QDateTime(QDate(2024, 3, 20), QTime(14, 5), QTimeZone("Asia/Tehran")); }

// The sale price is for one unit. Cost fields keep the model's defaults; purchaseBill sets them
// afterwards.
inline model::Purchase line(std::string name, model::Number sale, model::Number quantity) {
    model::Purchase p;
    p.wareName = std::move(name);
    p.unit = "piece";
    p.sale = sale;
    p.quantity = quantity;
    return p;
}

inline model::Payment payment(std::string method, model::Number amount) {
    model::Payment p;
    p.method = std::move(method);
    p.amount = amount;
    p.paymentId = "p-" + method;
    p.deliveryDate = common::toRecordDate(billMoment());
    return p;
}

inline model::User customer() {
    model::User u;
    u.name = "رضا";
    u.lastName = "کریمی";
    u.nickName = "آقا رضا";
    u.phone = "09121234567";
    u.phoneNumbers = std::vector<std::string>{"02188776655"};
    u.userType = "customer";
    u.userId = "c-1";
    return u;
}

// Two lines (one with a fractional quantity), a card payment and a discount.
inline model::Bill twoLineBill() {
    model::Bill b;
    b.billId = "b-1";
    b.billNumber = 1045;
    b.billDate = common::toRecordDate(billMoment());
    b.dueDate = common::toRecordDate(billMoment().addDays(10));
    b.customer = customer();
    // The sums are 2 x 125,000 = 250,000 and 1.5 x 480,000 = 720,000, together 970,000. Less the
    // discount of 20,000 and the card's 500,000, 450,000 stays payable.
    b.purchases = std::vector<model::Purchase>{line("چای سبز", 125000, 2), line("عسل طبیعی", 480000, 1.5)};
    b.payments = std::vector<model::Payment>{payment("card", 500000), payment("discount", 20000)};
    return b;
}

// A purchase of four sacks of rice, charged at their cost, not at the ware's sale price.
inline model::Bill purchaseBill() {
    model::Bill b = twoLineBill();
    b.type = "cost";
    // Sale price and cost differ so that a test can tell which one was used: at cost the line
    // comes to 6,000,000, at the sale price to 7,400,000.
    model::Purchase rice = line("برنج", 1850000, 4);
    rice.cost = 1500000;
    rice.isCost = true;
    b.purchases = std::vector<model::Purchase>{rice};
    b.payments->clear();
    return b;
}

// Prices repeat after seven lines and quantities after three: the eighth line (i = 7) costs 85,000
// again, with a quantity of 2. The payments of twoLineBill stay, whatever the count. A count of
// zero gives an empty list of purchases.
inline model::Bill billOfLines(int count) {
    model::Bill b = twoLineBill();
    std::vector<model::Purchase> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(line("کالای شماره " + std::to_string(i + 1), 85000 + 1000 * (i % 7), 1 + i % 3));
    b.purchases = std::move(lines);
    return b;
}

inline printing::InvoiceShop shop() {
    // The values are matched to the members of InvoiceShop by position, so their order matters.
    // The closing moment is what the invoice text prints as its issue date, 1403/01/13 09:30.
    return {QStringLiteral("فروشگاه تارو"),
            QStringLiteral("کد ۱۲۳"),
            QStringLiteral("لوازم خانگی و آشپزخانه"),
            QStringLiteral("تهران، خیابان انقلاب، پلاک ۱۲"),
            QStringLiteral("02166554433"),
            QStringLiteral("09350001122"),
            std::nullopt,
            std::nullopt,
            std::nullopt,
            QStringLiteral("﷼"),
            QStringLiteral("آدرس فروشگاه"),
            QStringLiteral("شماره تلفن"),
            QStringLiteral("تاریخ ایجاد"),
            QDateTime(QDate(2024, 4, 1), QTime(9, 30), QTimeZone("Asia/Tehran"))};
}

}  // namespace invoice_fixtures
