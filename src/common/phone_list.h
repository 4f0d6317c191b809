#pragma once

#include <QString>

namespace model {
struct User;
}

namespace common {

// A person's further phones as every panel, card and invoice shows them:
// joined by "، " in Persian digits, the empty text when there are none.
QString phoneList(const model::User& person);

}  // namespace common
