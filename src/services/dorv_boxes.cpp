#include "dorv_boxes.h"

#include <unordered_set>

#include "box_names.h"

namespace services {

namespace {

// Keeps the first occurrence of each text, in order.
class OrderedSet {
public:
    void add(const std::string& text) {
        if (seen_.insert(text).second) items_.push_back(text);
    }
    std::vector<std::string> take() { return std::move(items_); }

private:
    std::unordered_set<std::string> seen_;
    std::vector<std::string> items_;
};

}  // namespace

dorv::Box<model::Ware> DorvBoxes::getWares() { return dorv::Dorv().box<model::Ware>(box_names::kWares); }

dorv::Box<model::User> DorvBoxes::getCustomers() { return dorv::Dorv().box<model::User>(box_names::kCustomers); }

dorv::Box<model::Bill> DorvBoxes::getBills() { return dorv::Dorv().box<model::Bill>(box_names::kBills); }

dorv::Box<model::Ledger> DorvBoxes::getLedgers() { return dorv::Dorv().box<model::Ledger>(box_names::kLedgers); }

dorv::Box<model::User> DorvBoxes::getUsers() { return dorv::Dorv().box<model::User>(box_names::kUsers); }

dorv::Box<model::Payment> DorvBoxes::getExpenses() {
    return dorv::Dorv().box<model::Payment>(box_names::kExpenses);
}

std::vector<std::string> DorvBoxes::getGroupWares() {
    OrderedSet groups;
    for (const auto& ware : getWares().values()) groups.add(ware->category.value_or(""));
    return groups.take();
}

std::vector<std::string> DorvBoxes::getAllWaresTags() {
    OrderedSet tags;
    for (const auto& ware : getWares().values())
        for (const auto& tag : ware->tags.value_or(std::vector<std::string>{})) tags.add(tag);
    return tags.take();
}

}  // namespace services
