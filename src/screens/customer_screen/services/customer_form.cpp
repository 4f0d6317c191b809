/*
 * Turns a stored customer into the editor's plain texts, in which a missing value and an empty one
 * look the same.
 */
#include "customer_form.h"

namespace customer {

namespace {
QString formText(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }
}  // namespace

CustomerForm CustomerForm::of(const model::User& customer) {
    // Both checks are needed before front(), which is undefined on an empty list. Further phones
    // after the first do not reach the form.
    const bool hasFurther = customer.phoneNumbers && !customer.phoneNumbers->empty();
    return {.name = formText(customer.name),
            .lastName = formText(customer.lastName),
            .nickName = formText(customer.nickName),
            .phone = formText(customer.phone),
            .secondPhone = hasFurther ? QString::fromStdString(customer.phoneNumbers->front()) : QString(),
            .description = formText(customer.description)};
}

}  // namespace customer
