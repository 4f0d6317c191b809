#pragma once

#include <QHash>
#include <QString>
#include <string>
#include <vector>

#include "prepared_customers.h"

namespace customer {

// The full names of the stored customers, normalised once per box change,
// so the editor can tell at each keystroke whether the name it holds is
// already another customer's. The hint only informs: two people may share
// a name.
class CustomerNames {
public:
    CustomerNames() = default;
    explicit CustomerNames(const Customers& customers);

    // True when a customer other than `exceptId` has this name and last name
    // (capitals and blanks ignored). An empty name is never taken.
    bool taken(const QString& name, const QString& lastName, const std::string& exceptId) const;

private:
    QHash<QString, std::vector<std::string>> idsByName_;
};

}  // namespace customer
