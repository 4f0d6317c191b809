/*
 * Indexes customer ids by normalised full name, so that a check costs one hash lookup instead of a
 * pass over all customers.
 */
#include "customer_names.h"

#include <algorithm>

#include "customer_tools.h"

namespace customer {

namespace {

// The names are joined with nothing between them, so "Sara" with "Nouri" gives the same key as
// "SaraNouri" with no last name.
QString key(const QString& name, const QString& lastName) { return CustomerTools::normalise(name + lastName); }

}  // namespace

CustomerNames::CustomerNames(const Customers& customers) {
    for (const auto& c : customers)
        if (c)
            idsByName_[key(QString::fromStdString(c->name.value_or("")), QString::fromStdString(c->lastName.value_or("")))]
                .push_back(c->userId.value_or(""));
}

bool CustomerNames::taken(const QString& name, const QString& lastName, const std::string& exceptId) const {
    const QString wanted = key(name, lastName);
    if (wanted.isEmpty()) return false;
    const auto found = idsByName_.constFind(wanted);
    if (found == idsByName_.constEnd()) return false;
    // With the ids 7 and 9 under a name, 7 finds it taken; with 7 alone it does not.
    return std::any_of(found->begin(), found->end(), [&](const std::string& id) { return id != exceptId; });
}

}  // namespace customer
