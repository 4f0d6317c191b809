#pragma once

#include <cstddef>
#include <string>

#include "model/database_dorv.h"

namespace bench {

// How large a generated shop is.
struct ShopSize {
    std::size_t wares = 100'000;
    std::size_t bills = 100'000;
    std::size_t ledgers = 2'000;
    std::size_t customers = 20'000;

    ShopSize scaled(double factor) const;
};

// A shop of that size as a backup document: bills of five lines and two
// payments, book accounts with their own lines and payments and copies of
// five bills, wares with
// groups, tags and a picture in `wareFolder`, customers with a picture in
// `customerFolder`, each as it stands after its JSON form; the same for the
// same size.
model::DatabaseDorv generateShop(const ShopSize& size, const std::string& wareFolder, const std::string& customerFolder);

}  // namespace bench
