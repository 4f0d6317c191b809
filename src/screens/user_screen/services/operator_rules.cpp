/*
 * Turns what the operator editor holds into what is stored, and back, without touching widgets or
 * storage. formOf fills the fields from a record, roleChoices and chosenType settle the user type,
 * and toSave builds the record to write, using phone for the number. The functions keep no state,
 * so the caller passes in the stored record, the id and the time.
 */
#include "operator_rules.h"

#include <algorithm>

#include "common/persian_digits.h"

namespace user {

namespace {

QString formText(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }

}  // namespace

OperatorRules::Phone OperatorRules::phone(const QString& typed) {
    // Persian and Arabic-Indic digits count as the digits they are.
    const QString digits = common::toAsciiDigits(typed);
    // Only one zero goes: "09123456789" becomes "9123456789", ten characters and valid, while
    // "009123456789" keeps "09123456789" and is not.
    const QString kept = digits.startsWith(QLatin1Char('0')) ? digits.mid(1) : digits;
    return {kept, kept.size() == 10 && kept.startsWith(QLatin1Char('9'))};
}

std::vector<QString> OperatorRules::roleChoices(bool anyOperator, const std::optional<QString>& editedType,
                                                const std::vector<UserType>& types) {
    // An unset editedType, as for a new operator, never equals the admin's type, so once operators
    // exist the admin's type is not added to the stored names.
    if (!anyOperator || editedType == kAdminType) return {kAdminType};
    std::vector<QString> names;
    for (const auto& type : types) names.push_back(QString::fromStdString(type.name));
    // None stored yet: the types the user types page shows and stores.
    if (names.empty()) names.push_back(QString::fromStdString(UserType::defaults().name));
    return names;
}

QString OperatorRules::chosenType(const std::optional<QString>& selected, const std::vector<QString>& choices) {
    // The admin's only choice is the admin's type, whatever was kept.
    if (choices.size() == 1 && choices.front() == kAdminType) return kAdminType;
    // A kept type wins even when it is missing from the choices, so a type removed meanwhile is
    // not silently swapped for the first one.
    if (selected) return *selected;
    return choices.empty() ? kUnknownType : choices.front();
}

OperatorRules::Form OperatorRules::formOf(const model::User& user) {
    return {.name = formText(user.name),
            .email = formText(user.email),
            .phone = formText(user.phone),
            .userName = formText(user.userName),
            .description = formText(user.description)};
}

model::User OperatorRules::toSave(const Form& form, const model::User* stored, const std::string& id,
                                  const QString& userType, const std::optional<QString>& password,
                                  const std::optional<std::string>& image, model::DateTime now) {
    // Starting from the stored record carries over the fields the form doesn't hold, such as the
    // password and the creation date.
    model::User user;
    if (stored) {
        user = *stored;
    } else {
        user.createDate = now;
        user.password = std::string();
    }
    user.userId = id;
    // A blank typed before or after a name would sort it apart from the others.
    user.name = form.name.trimmed().toStdString();
    user.userName = form.userName.trimmed().toStdString();
    user.phone = phone(form.phone).text.toStdString();
    user.email = form.email.toStdString();
    user.description = form.description.toStdString();
    user.userType = userType.toStdString();
    user.score = 10.0;
    // Unlike the password, the image is written as given: passing none clears the picture, so a
    // caller that wants to keep it must pass the stored one.
    user.image = image;
    if (password) user.password = password->toStdString();
    // Covers a stored record that has no creation date; one that has a date keeps it.
    if (!user.createDate) user.createDate = now;
    user.modifiedDate = now;
    return user;
}

}  // namespace user
