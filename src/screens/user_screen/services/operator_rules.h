#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/iso_date.h"
#include "model/user.h"
#include "user_types.h"

namespace user {

// The rules of the operator editor, free of widgets.
class OperatorRules {
public:
    inline static const QString kAdminType = QStringLiteral("ادمین");
    inline static const QString kUnknownType = QStringLiteral("unknown");

    // A phone as the field keeps it: Persian and Arabic-Indic digits read as
    // ASCII ones and one leading "0" dropped. The phone is valid when that
    // leaves exactly ten characters starting "9".
    struct Phone {
        QString text;
        bool valid = false;
    };
    static Phone phone(const QString& typed);

    // The role choices: only the admin's type while no operator is stored or
    // for the admin being edited; else the stored types' names in order, or
    // the default type's while there are none.
    static std::vector<QString> roleChoices(bool anyOperator, const std::optional<QString>& editedType,
                                            const std::vector<UserType>& types);
    // The type a save stores: a kept type that is no longer offered stays, so
    // a save without a pick keeps it; none yet takes the first choice.
    static QString chosenType(const std::optional<QString>& selected, const std::vector<QString>& choices);

    // What the editor's fields hold.
    struct Form {
        QString name, email, phone, userName, description;
    };
    static Form formOf(const model::User& user);

    // The record a save writes, its name and login name without blanks
    // around them. `stored` is the operator as stored now (none
    // for a new one); `password` the new stored password when one was chosen,
    // none keeps the stored one ("" for a new operator).
    static model::User toSave(const Form& form, const model::User* stored, const std::string& id,
                              const QString& userType, const std::optional<QString>& password,
                              const std::optional<std::string>& image, model::DateTime now);
};

}  // namespace user
