#pragma once

#include <cstddef>
#include <string>

#include "model/database_dorv.h"

// A large shop made up, for the benches and for the tests that read and
// write every kind of record at scale.
namespace generated_shop {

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
// same size. Ids are of the form the application gives new records.
model::DatabaseDorv generateShop(const ShopSize& size, const std::string& wareFolder, const std::string& customerFolder);

}  // namespace generated_shop
