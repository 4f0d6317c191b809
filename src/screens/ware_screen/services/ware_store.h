#pragma once

#include <string>
#include <vector>

#include "model/ware.h"
#include "screens/ware_screen/services/prepared_wares.h"
#include "services/record_box.h"
#include "services/shop_data.h"

namespace ware {

// The ware box as the ware screens write it: one batch per action, the
// stored ware re-read by id before a change.
class WareStore {
public:
    explicit WareStore(services::RecordBox<model::Ware> box) : box_(std::move(box)) {}
    // The shop's "ware_db".
    explicit WareStore(const services::ShopData& data) : box_(data.boxes().box(services::kWareBox)) {}

    WareList all() const { return box_.values(); }
    // The stored ware of that id now; none when it is gone.
    WarePtr byId(const std::string& id) const;
    // The stored wares of these ids now, in their order; those gone are left out.
    WareList byIds(const std::vector<std::string>& ids) const;
    // Puts every ware under its id in one batch: all of them or, on a
    // failure (thrown), none. The records themselves are stored, not copies.
    void putAll(const WareList& wares);
    // Removes the wares of these keys in one batch; throws, with nothing
    // removed, when it fails.
    void removeAll(const std::vector<dorv::Key>& keys) { box_.removeAll(keys); }

    const services::RecordBox<model::Ware>& box() const { return box_; }

private:
    services::RecordBox<model::Ware> box_;
};

}  // namespace ware
