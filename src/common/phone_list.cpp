/*
 * Copies a user's optional phone numbers into a Qt list, a missing list counting as an empty one,
 * and joins that list into one line for print.
 */
#include "phone_list.h"

#include "model/user.h"
#include "persian_digits.h"

namespace common {

QStringList otherPhones(const model::User& person) {
    QStringList phones;
    for (const std::string& phone : person.phoneNumbers.value_or(std::vector<std::string>{}))
        phones << QString::fromStdString(phone);
    return phones;
}

QString phoneList(const model::User& person) { return toPersianDigits(otherPhones(person).join(QStringLiteral("، "))); }

}  // namespace common
