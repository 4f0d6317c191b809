#pragma once

#include <QString>
#include <array>

namespace model {
struct Shop;
}

namespace printing {

// The shop's own names of its three sale prices, or the usual names where
// it has none.
struct SaleLabels {
    std::array<QString, 3> names = {QStringLiteral("قیمت فروش"), QStringLiteral("قیمت فروش2"),
                                    QStringLiteral("قیمت فروش3")};

    static SaleLabels of(const model::Shop& shop);
};

}  // namespace printing
