#include "bill_info.h"

#include <QDateTime>

#include "common/number_format.h"
#include "common/persian_digits.h"
#include "common/phone_list.h"
#include "common/time/jalali.h"
#include "common/time/record_date.h"

namespace bill {

namespace {

QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

QString money(const model::Number& amount) { return common::addSeparator(amount.toDouble()); }

}  // namespace

QString longJalaliDate(const model::DateTime& date) {
    const common::JalaliDate day = common::jalali::fromGregorian(common::toQDateTime(date).toLocalTime().date());
    return common::toPersianDigits(QStringLiteral("%1 ").arg(day.day, 2, 10, QLatin1Char('0')) +
                                   common::jalaliMonthName(day.month) + QStringLiteral("  ") +
                                   QString::number(day.year));
}

QList<QPair<QString, QString>> billInfoRows(const model::Bill& bill) {
    const model::User none;
    const model::User& party = bill.customer ? *bill.customer : none;
    return {
        {QStringLiteral("نام:"), QString::fromStdString(party.fullName())},
        {QStringLiteral("نام مستعار:"), text(party.nickName)},
        {QStringLiteral("شماره تلفن اول:"), text(party.phone)},
        {QStringLiteral("شماره تلفن دیگر:"), common::phoneList(party)},
        {QStringLiteral("توضیحات:"), text(bill.description)},
        {QStringLiteral("تاریخ ثبت:"), bill.billDate ? longJalaliDate(*bill.billDate) : QString()},
        {QStringLiteral("تاریخ ویرایش:"), bill.modifiedDate ? longJalaliDate(*bill.modifiedDate) : QString()},
        {QStringLiteral("باقی‌مانده:"), money(bill.payable())},
        {QStringLiteral("پرداختی کل"), money(bill.paymentsSum())},
        {QStringLiteral("جمع چک‌ها:"), money(bill.chequeSum())},
        {QStringLiteral("جمع نقد:"), money(bill.cashSum())},
        {QStringLiteral("جمع کارتخوان:"), money(bill.atmSum())},
    };
}

}  // namespace bill
