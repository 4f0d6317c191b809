#include "customer_form.h"

namespace customer {

namespace {
QString text(const std::optional<std::string>& value) { return QString::fromStdString(value.value_or("")); }
}  // namespace

CustomerForm CustomerForm::of(const model::User& customer) {
    const bool hasFurther = customer.phoneNumbers && !customer.phoneNumbers->empty();
    return {.name = text(customer.name),
            .lastName = text(customer.lastName),
            .nickName = text(customer.nickName),
            .phone = text(customer.phone),
            .secondPhone = hasFurther ? QString::fromStdString(customer.phoneNumbers->front()) : QString(),
            .description = text(customer.description)};
}

}  // namespace customer
