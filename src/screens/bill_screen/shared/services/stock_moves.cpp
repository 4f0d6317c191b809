#include "stock_moves.h"

#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

namespace bill {

namespace {

using NameSerial = std::pair<std::string_view, std::string_view>;

struct NameSerialHash {
    std::size_t operator()(const NameSerial& key) const {
        const std::size_t h = std::hash<std::string_view>{}(key.first);
        return h ^ (std::hash<std::string_view>{}(key.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};

std::string_view serialOf(const model::Packed<std::string>& serial) {
    return serial ? std::string_view(*serial) : std::string_view();
}

}  // namespace

void StockMoves::add(const model::Purchase& line, Direction direction) {
    // A line without a quantity moves nothing.
    if (!line.quantity) return;
    const std::string serial = match_ == MatchBy::name ? std::string() : line.serial.value_or("");
    moves_.push_back({line.wareName.value_or(""), serial, *line.quantity, direction});
}

std::vector<StockChange> StockMoves::applyTo(const lists::RecordScan<model::Ware>& wares) const {
    if (moves_.empty()) return {};
    // Only the names the lines use are indexed: one hash look-up per ware,
    // whatever the number of lines.
    std::unordered_map<NameSerial, std::vector<std::size_t>, NameSerialHash> wareIndex;
    for (const Move& move : moves_) wareIndex.try_emplace(NameSerial{move.name, move.serial});
    std::vector<std::shared_ptr<const model::Ware>> matched;  // in key order
    wares([&](const std::shared_ptr<const model::Ware>& record) {
        const model::Ware& ware = *record;
        if (!ware.wareName) return;
        const std::string_view serial = match_ == MatchBy::name ? std::string_view() : serialOf(ware.serial);
        const auto found = wareIndex.find(NameSerial{*ware.wareName, serial});
        if (found == wareIndex.end()) return;
        found->second.push_back(matched.size());
        matched.push_back(record);
    });

    std::map<std::size_t, model::Number> quantities;  // by place among the matched, so key order comes out
    for (const Move& move : moves_) {
        for (const std::size_t i : wareIndex.at(NameSerial{move.name, move.serial})) {
            auto [entry, fresh] = quantities.try_emplace(i, model::Number(0));
            if (fresh) entry->second = matched[i]->quantity.value_or(model::Number(0));
            entry->second = move.direction == Direction::intoStock ? entry->second + move.quantity
                                                                   : entry->second - move.quantity;
        }
    }

    std::vector<StockChange> changes;
    for (const auto& [i, quantity] : quantities) {
        const auto& stored = matched[i];
        if (stored->quantity == quantity) continue;
        auto updated = std::make_shared<model::Ware>(*stored);
        updated->quantity = quantity;
        changes.push_back({stored, std::move(updated), stored->key()});
    }
    return changes;
}

}  // namespace bill
