#pragma once

#include <QString>
#include <array>

namespace home {

// The lists the home page leads to, by their place in its pages list: the
// cards name their list by this index, and the wide window's panel shows the
// list of the chosen one.
inline const std::array<QString, 7> kPageRoutes = {
    QStringLiteral("/BookAccountScreen"),  QStringLiteral("/billListScreen"),   QStringLiteral("/wareListScreen"),
    QStringLiteral("/CustomerListScreen"), QStringLiteral("/ChequeListScreen"), QStringLiteral("/analyticsScreen"),
    QStringLiteral("/OtherExpensesScreen"),
};

}  // namespace home
