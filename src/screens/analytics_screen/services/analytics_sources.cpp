#include "analytics_sources.h"

namespace analytics {

namespace {

template <class Kind>
std::vector<std::shared_ptr<const typename Kind::Record>> valuesOf(const services::ShopData& data, Kind kind) {
    std::vector<std::shared_ptr<const typename Kind::Record>> records;
    const auto box = data.boxes().box(kind);
    records.reserve(box.length());
    box.forEach([&](auto record) { records.push_back(std::move(record)); });
    return records;
}

}  // namespace

AnalyticsSnapshot snapshotOf(const services::ShopData& data) {
    return {valuesOf(data, services::kBillBox), valuesOf(data, services::kLedgerBox),
            valuesOf(data, services::kExpenseBox)};
}

std::vector<std::shared_ptr<const model::Ware>> waresOf(const services::ShopData& data) {
    return valuesOf(data, services::kWareBox);
}

std::vector<services::WatchedBox> sourceBoxes(const services::ShopData& data) {
    return {services::WatchedBox(data.boxes().box(services::kExpenseBox)),
            services::WatchedBox(data.boxes().box(services::kLedgerBox)),
            services::WatchedBox(data.boxes().box(services::kBillBox))};
}

}  // namespace analytics
