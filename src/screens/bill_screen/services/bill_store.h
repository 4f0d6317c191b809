#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/bill_screen/shared/services/bill_boxes.h"
#include "services/shop_data.h"

namespace bill {

// The bills as the bill screens read and write them: their only writer.
// Saving a bill moves stock too, so saves go through BillSaver over boxes().
// Each write is one batch and throws, with nothing changed, when it fails.
class BillStore {
public:
    explicit BillStore(const services::ShopData& data) : boxes_(BillBoxes::of(data.boxes())) {}

    // For reading the stored records and following their changes.
    const services::RecordBox<model::Bill>& bills() const { return boxes_.bills; }
    const services::RecordBox<model::Ware>& wares() const { return boxes_.wares; }
    // The boxes a save writes.
    const BillBoxes& boxes() const { return boxes_; }

    // The stored bill of that id now; none when it is gone.
    std::shared_ptr<const model::Bill> byId(const std::string& id) const { return boxes_.bills.get(id); }
    // Only the bill goes: the stock it moved stays where it is.
    void remove(const std::string& id) { boxes_.bills.remove(id); }
    // The bills of these keys in one batch, their stock left as it is.
    void removeAll(const std::vector<dorv::Key>& keys) { boxes_.bills.removeAll(keys); }

private:
    BillBoxes boxes_;
};

}  // namespace bill
