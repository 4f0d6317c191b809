#pragma once

#include <QString>

#include "model/user.h"

namespace customer {

// The six texts of the customer editor.
struct CustomerForm {
    QString name{};
    QString lastName{};
    QString nickName{};
    QString phone{};
    QString secondPhone{};
    QString description{};

    // The form filled from a customer: the second phone is the first of its
    // further phones.
    static CustomerForm of(const model::User& customer);

    friend bool operator==(const CustomerForm&, const CustomerForm&) = default;
};

}  // namespace customer
