/*
 * Edits the shop record by copying what is stored, changing the copy and putting it back whole,
 * after checking that the box holds nothing else. Every read goes through stored(), and the watch
 * on the box turns its changes into the signal.
 */
#include "shop_settings.h"

#include <stdexcept>

#include "shop_record.h"

namespace services {

namespace {

// A lone record under another key gives length 1 where 0 is expected, and throws.
void requireOnlyTheShop(const RecordBox<model::Shop>& box, bool stored) {
    if (box.length() != (stored ? 1u : 0u))
        throw std::runtime_error("shop_db must hold exactly one shop record, at key 0");
}

}  // namespace

ShopSettings::ShopSettings(RecordBox<model::Shop> box, QObject* parent)
    : QObject(parent), box_(std::move(box)), watch_(box_.watch([this] { emit changed(); })) {}

std::shared_ptr<const model::Shop> ShopSettings::stored() const { return storedShop(box_); }

model::Shop ShopSettings::current() const {
    const auto shop = stored();
    return shop ? *shop : model::Shop();
}

void ShopSettings::update(const std::function<void(model::Shop&)>& change) {
    const auto shop = stored();
    requireOnlyTheShop(box_, shop != nullptr);
    model::Shop edited = shop ? *shop : model::Shop();
    change(edited);
    putShop(box_, edited);
}

std::shared_ptr<const model::Shop> ShopSettings::ensureStored() {
    if (auto shop = stored()) return shop;
    requireOnlyTheShop(box_, false);
    putShop(box_, model::Shop());
    return stored();
}

}  // namespace services
