#pragma once

#include <QString>
#include <QStringList>

namespace model {
struct User;
}

namespace common {

// A person's further phones, as stored.
QStringList otherPhones(const model::User& person);

// Those phones as an invoice prints them: joined by "، " in Persian digits,
// the empty text when there are none. Pages show them in their own language
// (app::shownPhones).
QString phoneList(const model::User& person);

}  // namespace common
