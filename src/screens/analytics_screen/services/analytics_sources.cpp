#include "analytics_sources.h"

namespace analytics {

namespace {

template <class Kind>
AnalyticsSnapshot::Keyed<typename Kind::Record> entriesOf(const services::ShopData& data, Kind kind) {
    AnalyticsSnapshot::Keyed<typename Kind::Record> records;
    const auto box = data.boxes().box(kind);
    records.reserve(box.length());
    box.forEachEntry([&](dorv::Key& key, auto record) { records.emplace_back(std::move(key), std::move(record)); });
    return records;
}

}  // namespace

AnalyticsSnapshot snapshotOf(const services::ShopData& data) {
    return {entriesOf(data, services::kBillBox), entriesOf(data, services::kLedgerBox),
            entriesOf(data, services::kExpenseBox)};
}

std::vector<std::shared_ptr<const model::Ware>> waresOf(const services::ShopData& data) {
    std::vector<std::shared_ptr<const model::Ware>> wares;
    const auto box = data.boxes().box(services::kWareBox);
    wares.reserve(box.length());
    box.forEach([&](auto ware) { wares.push_back(std::move(ware)); });
    return wares;
}

}  // namespace analytics
