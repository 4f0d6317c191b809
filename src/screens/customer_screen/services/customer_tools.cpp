/*
 * Turns customer records into the texts the screens show, and the editor's form back into a
 * record. A list goes through PreparedCustomers, which is sorted before it is searched; a form is
 * laid over a copy of the stored customer. No function here keeps state between calls, and a
 * missing field of a record is shown as an empty text.
 */
#include "customer_tools.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_dates.h"
#include "app/l10n/shown_digits.h"
#include "common/phone_list.h"
#include "common/time/record_date.h"
#include "services/lists/search_fold.h"

namespace customer {

namespace {

std::string stdText(const QString& text) { return text.toStdString(); }

QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

QString longDate(const std::optional<model::DateTime>& date) {
    return date ? app::longJalaliDate(common::toQDateTime(*date)) : QString();
}

// The further phones after the form's second phone took the first place.
std::optional<std::vector<std::string>> furtherPhones(std::optional<std::vector<std::string>> phones,
                                                      const QString& secondPhone) {
    // A missing list and an empty one start alike. With {"111", "222"} stored, the second phone
    // "333" gives {"333", "222"} and an emptied one gives {"222"}.
    std::vector<std::string> list = phones.value_or(std::vector<std::string>{});
    if (!secondPhone.isEmpty()) {
        if (list.empty()) list.push_back(stdText(secondPhone));
        else list.front() = stdText(secondPhone);
    } else if (!list.empty()) {
        list.erase(list.begin());
    }
    // Removing the last phone leaves the field missing, so no empty list is written.
    if (list.empty()) return std::nullopt;
    return list;
}

}  // namespace

QString CustomerTools::normalise(QStringView text) { return lists::searchKey(text); }

Customers CustomerTools::filterList(const Customers& customers, const std::optional<QString>& search,
                                    const QString& sortLabel, const model::DateTime& now) {
    // The order is chosen first because matching() returns its rows in the order current at that
    // moment. The prepared list lives only for this call; customers() copies the pointers out of
    // it.
    PreparedCustomers prepared(customers, now);
    prepared.sort(customerSortOf(sortLabel));
    return prepared.matching(search).customers();
}

model::User CustomerTools::customerToSave(const CustomerForm& form, const model::User* stored,
                                          const std::string& newId, const std::optional<std::string>& image,
                                          const model::DateTime& now) {
    model::User customer;
    if (stored) {
        customer = *stored;
    } else {
        customer.userId = newId;
        customer.createDate = now;
        customer.score = 10.0;
        customer.password = "";
    }
    customer.name = stdText(form.name);
    customer.lastName = stdText(form.lastName);
    customer.nickName = stdText(form.nickName);
    customer.phone = stdText(form.phone);
    // The list comes from the stored record, as the form knows only its first entry; for a new
    // customer the second phone becomes the sole entry.
    customer.phoneNumbers = furtherPhones(stored ? stored->phoneNumbers : std::nullopt, form.secondPhone);
    customer.description = stdText(form.description);
    if (!customer.createDate) customer.createDate = now;  // a record cannot be stored without one
    customer.modifiedDate = now;
    customer.userType = "customer";
    // Assigned even when none, so a caller that wants to keep the stored picture has to pass it
    // again.
    customer.image = image;
    return customer;
}

std::optional<QString> CustomerTools::otherPhonesLine(const model::User& customer) {
    if (customer.phone && customer.phone->empty()) return std::nullopt;
    return app::shownPhones(common::otherPhones(customer));
}

QString CustomerTools::scoreText(double score) {
    // Whole scores below 1e15 fit a qint64 exactly, so the cast loses nothing; infinity and NaN
    // are turned away before it.
    if (std::isfinite(score) && score == std::floor(score) && std::abs(score) < 1e15)
        return QString::number(static_cast<qint64>(score)) + QStringLiteral(".0");
    // The fewest digits that read back as the same number.
    return QString::number(score, 'g', QLocale::FloatingPointShortest);
}

InfoRows CustomerTools::infoRows(const model::User& customer) {
    const auto& t = app::AppLocalizations::current();
    return {
        {t.infoName(), text(customer.name)},
        {t.customerInfoLastName(), text(customer.lastName)},
        {t.infoNickName(), text(customer.nickName)},
        {t.infoPhone(), text(customer.phone)},
        {t.infoOtherPhones(), app::shownPhones(common::otherPhones(customer))},
        {t.infoDescription(), text(customer.description)},
        {t.registeredDateRow(), longDate(customer.createDate)},
        {t.editedDateRow(), longDate(customer.modifiedDate)},
        {t.customerInfoScore(), customer.score ? scoreText(*customer.score) : QString()},
    };
}

}  // namespace customer
