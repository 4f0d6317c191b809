#pragma once

#include <QString>
#include <array>

namespace ware {

// The orders a ware list offers, in the order its sort menu lists them.
namespace WareSortKey {
inline const QString modifiedDate = QStringLiteral("modifiedDate");
inline const QString createdDate = QStringLiteral("createdDate");
inline const QString name = QStringLiteral("name");
inline const QString quantity = QStringLiteral("quantity");
inline const QString custom = QStringLiteral("custom");
inline const QString price = QStringLiteral("price");

inline const std::array<QString, 6> all{modifiedDate, createdDate, name, quantity, custom, price};
}  // namespace WareSortKey

}  // namespace ware
