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

// A shop of that size as a backup document: bills of five or six lines (5.6
// on average) and two payments, one in twenty of them a cheque, book accounts
// with their own lines and payments and copies of five bills, wares with
// groups, tags and a picture in `wareFolder`, customers with a picture in
// `customerFolder`, each as it stands after its JSON form; the same for the
// same size.
model::DatabaseDorv generateShop(const ShopSize& size, const std::string& wareFolder, const std::string& customerFolder);

// Such a shop written into the application's boxes in `dir` and closed again, its pictures named (not made) in
// `dir`/pictures: at the full size, a shop of about 220 MB of box files, as a large shop's owner keeps it.
void writeShopBoxes(const ShopSize& size, const std::string& dir);

}  // namespace bench
