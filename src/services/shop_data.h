#pragma once

#include "boxes.h"
#include "ware_index.h"

namespace services {

// What the pages read and write the shop's records through: the open boxes
// and the read models kept current from their changes. Start-up makes one
// after the boxes are open and hands it to the pages; tests make one over
// boxes of their own.
class ShopData {
public:
    // Needs the ware box open.
    explicit ShopData(dorv::DorvImpl& root) : boxes_(root), wares_(boxes_.box(kWareBox)) {}
    ShopData(const ShopData&) = delete;
    ShopData& operator=(const ShopData&) = delete;

    const Boxes& boxes() const { return boxes_; }
    const WareIndex& wares() const { return wares_; }

private:
    Boxes boxes_;
    WareIndex wares_;
};

}  // namespace services
