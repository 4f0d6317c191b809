#pragma once

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "model/shop.h"

namespace shared_store {

// The process-wide store takes the record adapters from whichever test asks
// first; the tests of one binary share it, so asking again changes nothing.
inline void registerRecordAdapters() {
    if (!dorv::Dorv().findAdapterForTypeId(model::ShopAdapter().typeId() + 32))
        model::registerRecordAdapters(dorv::Dorv());
}

}  // namespace shared_store
