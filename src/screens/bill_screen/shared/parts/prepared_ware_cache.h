#pragma once

#include <memory>

#include "services/box_watch.h"

namespace services {
class ShopData;
}
namespace ware {
class PreparedWares;
}

namespace bill {

// The stored wares made ready for the pickers' filters, kept between one
// opening of a picker and the next and made again only after the ware box
// changed: preparing 100,000 wares takes longer than a picker may take to
// open. The pages of one store share it; it must not outlive the store's
// ShopData while it is asked.
class PreparedWareCache {
public:
    explicit PreparedWareCache(const services::ShopData& data);
    PreparedWareCache(const PreparedWareCache&) = delete;
    PreparedWareCache& operator=(const PreparedWareCache&) = delete;

    // The wares as the box holds them now.
    std::shared_ptr<const ware::PreparedWares> get();
    // How many times the wares were prepared so far.
    int preparations() const { return preparations_; }

private:
    const services::ShopData& data_;
    std::shared_ptr<const ware::PreparedWares> prepared_;
    int preparations_ = 0;
    services::BoxWatch watch_;
    bool watching_ = false;
};

}  // namespace bill
