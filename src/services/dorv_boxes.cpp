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

dorv::Box<model::Shop> DorvBoxes::getShopInfo() { return dorv::Dorv().box<model::Shop>(box_names::kShop); }

dorv::Box<model::Ware> DorvBoxes::getWares() { return dorv::Dorv().box<model::Ware>(box_names::kWares); }

dorv::Box<model::User> DorvBoxes::getCustomers() { return dorv::Dorv().box<model::User>(box_names::kCustomers); }

dorv::Box<model::Bill> DorvBoxes::getBills() { return dorv::Dorv().box<model::Bill>(box_names::kBills); }

dorv::Box<model::Ledger> DorvBoxes::getLedgers() { return dorv::Dorv().box<model::Ledger>(box_names::kLedgers); }

dorv::Box<model::NoteDorv> DorvBoxes::getNotes() { return dorv::Dorv().box<model::NoteDorv>(box_names::kNotes); }

dorv::Box<model::Bug> DorvBoxes::getBugs() { return dorv::Dorv().box<model::Bug>(box_names::kBugs); }

dorv::Box<model::Notice> DorvBoxes::getNotice() { return dorv::Dorv().box<model::Notice>(box_names::kNotices); }

dorv::Box<model::User> DorvBoxes::getUsers() { return dorv::Dorv().box<model::User>(box_names::kUsers); }

dorv::Box<model::Payment> DorvBoxes::getExpenses() {
    return dorv::Dorv().box<model::Payment>(box_names::kExpenses);
}

dorv::Box<model::PrintSettings> DorvBoxes::getPrintSettings() {
    return dorv::Dorv().box<model::PrintSettings>(box_names::kPrintSettings);
}

std::shared_ptr<const model::Shop> DorvBoxes::getShop() { return getShopInfo().get(kShopKey); }

void DorvBoxes::putShop(const model::Shop& shop) {
    getShopInfo().put(kShopKey, std::make_shared<const model::Shop>(shop));
}

std::vector<std::string> DorvBoxes::getGroupWares() {
    OrderedSet groups;
    for (const auto& ware : getWares().values()) groups.add(ware->category.value_or(""));
    return groups.take();
}

std::vector<std::string> DorvBoxes::getAllWaresTags() {
    OrderedSet tags;
    for (const auto& ware : getWares().values())
        if (ware->tags)
            for (const auto& tag : *ware->tags) tags.add(tag);
    return tags.take();
}

}  // namespace services
