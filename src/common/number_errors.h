#pragma once

#include <QString>

namespace common {

// What a number field says of a text it cannot take, in one wording for
// every field of the application.
inline const QString kNotANumberError = QStringLiteral("عدد معتبر وارد نشده است");
inline const QString kNegativeNumberError = QStringLiteral("عدد منفی پذیرفته نیست");
inline const QString kZeroAmountError = QStringLiteral("مبلغ باید بیشتر از صفر باشد");

}  // namespace common
