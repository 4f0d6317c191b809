/*
 * Copies the bill, ledger and expense boxes, one after the other, into lists of key and record
 * pairs that hold on to their records.
 */
#include "analytics_sources.h"

namespace analytics {

namespace {

template <class Kind>
AnalyticsSnapshot::Keyed<typename Kind::Record> entriesOf(const services::ShopData& data, Kind kind) {
    AnalyticsSnapshot::Keyed<typename Kind::Record> records;
    const auto box = data.boxes().box(kind);
    records.reserve(box.length());
    // The pairs keep the order in which the box hands its entries over.
    box.forEachEntry([&](dorv::Key& key, auto record) { records.emplace_back(std::move(key), std::move(record)); });
    return records;
}

}  // namespace

AnalyticsSnapshot snapshotOf(const services::ShopData& data) {
    return {entriesOf(data, services::kBillBox), entriesOf(data, services::kLedgerBox),
            entriesOf(data, services::kExpenseBox)};
}

}  // namespace analytics
