#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/user.h"
#include "services/shop_data.h"

namespace customer {

// The customer box as the customer screens write it: its only writer. Each
// write is one batch and throws, with nothing changed, when it fails.
class CustomerStore {
public:
    explicit CustomerStore(const services::ShopData& data) : box_(data.boxes().box(services::kCustomerBox)) {}

    // For reading the stored customers and following their changes.
    const services::RecordBox<model::User>& customers() const { return box_; }

    void put(const std::string& id, std::shared_ptr<const model::User> customer) { box_.put(id, std::move(customer)); }
    void remove(const std::string& id) { box_.remove(id); }
    void removeAll(const std::vector<dorv::Key>& keys) { box_.removeAll(keys); }

private:
    services::RecordBox<model::User> box_;
};

}  // namespace customer
