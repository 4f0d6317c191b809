#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "boxes.h"
#include "operators.h"
#include "shop_settings.h"
#include "ware_index.h"

namespace services {

// What the pages read and write the shop's records through: the open boxes
// (for the store facades of the screen families), the read models kept
// current from their changes, the shop settings and the operators. Start-up
// makes one after the boxes are open and hands it to the pages; tests make
// one over boxes of their own. Nothing is read from the boxes until a page
// asks for it (the splash asks for the ware index), so the first window never
// waits for a read model.
class ShopData {
public:
    // Needs the ware box open.
    explicit ShopData(dorv::DorvImpl& root);
    ShopData(const ShopData&) = delete;
    ShopData& operator=(const ShopData&) = delete;

    const Boxes& boxes() const { return boxes_; }
    // Each is made on first use. The ware index reads every ware then (on a
    // large shop, a matter of seconds); the shop settings and the operators
    // need their boxes ("shop_db", "user_db") open only then, so that data
    // over a few boxes (a benchmark) needs only those.
    const WareIndex& wares() const;
    // The wares' groups as WareIndex::groups gives them, without making the
    // index for it: read from the ware box while no page has needed the index.
    std::vector<std::string> wareGroups() const;
    ShopSettings& shop() const;
    Operators operators() const { return Operators(boxes_.box(kUserBox)); }

private:
    Boxes boxes_;
    // Made once even when a worker asks at the same time as the window.
    mutable std::once_flag waresMade_;
    mutable std::unique_ptr<WareIndex> wares_;
    mutable std::atomic<bool> waresReady_ = false;
    mutable std::unique_ptr<ShopSettings> shop_;
};

}  // namespace services
