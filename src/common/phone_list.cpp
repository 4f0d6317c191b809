#include "phone_list.h"

#include <QStringList>

#include "model/user.h"
#include "persian_digits.h"

namespace common {

QString phoneList(const model::User& person) {
    QStringList phones;
    for (const std::string& phone : person.phoneNumbers.value_or(std::vector<std::string>{}))
        phones << QString::fromStdString(phone);
    return toPersianDigits(phones.join(QStringLiteral("، ")));
}

}  // namespace common
