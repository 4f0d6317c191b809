#pragma once

#include <memory>

#include "boxes.h"
#include "operators.h"
#include "shop_settings.h"
#include "ware_index.h"

namespace services {

// What the pages read and write the shop's records through: the open boxes
// (for the store facades of the screen families), the read models kept
// current from their changes, the shop settings and the operators. Start-up
// makes one after the boxes are open and hands it to the pages; tests make
// one over boxes of their own.
class ShopData {
public:
    // Needs the ware box open.
    explicit ShopData(dorv::DorvImpl& root) : boxes_(root), wares_(boxes_.box(kWareBox)) {}
    ShopData(const ShopData&) = delete;
    ShopData& operator=(const ShopData&) = delete;

    const Boxes& boxes() const { return boxes_; }
    const WareIndex& wares() const { return wares_; }
    // Each needs its box open ("shop_db", "user_db") and is made on first
    // use, so that data over a few boxes (a benchmark) needs only those.
    ShopSettings& shop() const;
    Operators operators() const { return Operators(boxes_.box(kUserBox)); }

private:
    Boxes boxes_;
    WareIndex wares_;
    mutable std::unique_ptr<ShopSettings> shop_;
};

}  // namespace services
