#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/payment.h"
#include "services/shop_data.h"

namespace other_expenses {

// The expense and income entries as their screens write them: the only
// writer of "expense_db". Each write is one batch and throws, with nothing
// changed, when it fails.
class ExpenseStore {
public:
    explicit ExpenseStore(const services::ShopData& data) : box_(data.boxes().box(services::kExpenseBox)) {}

    // For reading the stored entries and following their changes.
    const services::RecordBox<model::Payment>& entries() const { return box_; }

    // Under its `paymentId`; throws std::invalid_argument without one.
    void put(const model::Payment& entry) {
        if (!entry.paymentId) throw std::invalid_argument("an entry needs an id to be stored");
        box_.put(*entry.paymentId, std::make_shared<const model::Payment>(entry));
    }
    void remove(const std::string& id) { box_.remove(id); }
    void removeAll(const std::vector<dorv::Key>& keys) { box_.removeAll(keys); }

private:
    services::RecordBox<model::Payment> box_;
};

}  // namespace other_expenses
