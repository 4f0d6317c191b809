#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/shop.h"
#include "services/settings/settings_state.h"
#include "services/shop_settings.h"
#include "setting_values.h"

namespace settings {

// Hears the record as stored and the typed numbers the write did not take.
using ShopWritten = std::function<void(const model::Shop&, const std::vector<KeptNumber>&)>;

// A settings page's values over the shop record: read from the stored
// record, and written into a copy of the record stored at that moment, so
// that every field the page does not edit stays as it is now, in one write.
// A failed write throws from the store and changes nothing.
template <class Values>
typename settings_kit::SettingsState<Values>::Source shopSource(
    services::ShopSettings& shop, std::function<Values(const model::Shop&)> read,
    std::function<std::vector<KeptNumber>(const Values&, model::Shop&)> write, ShopWritten written) {
    return {[&shop, read = std::move(read)] { return read(shop.current()); },
            [&shop, write = std::move(write), written = std::move(written)](const Values& values) {
                std::vector<KeptNumber> kept;
                shop.update([&](model::Shop& record) { kept = write(values, record); });
                if (written) written(shop.current(), kept);
            }};
}

}  // namespace settings
