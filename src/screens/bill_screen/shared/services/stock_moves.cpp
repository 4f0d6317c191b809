/*
 * Turns gathered line moves into new ware quantities. add() copies what a move needs from a line;
 * applyTo() then finds the wares of each move, either by scanning all wares or through a name
 * index. Both ways hand changesOf() the same form: the matched wares in key order and, for each
 * move, their indexes in that list. The result pairs each stored ware with a changed copy and
 * leaves the writing to the caller.
 */
#include "stock_moves.h"

#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

#include "ware_name_index.h"

namespace bill {

namespace {

using NameSerial = std::pair<std::string_view, std::string_view>;

// The standard library has no hash for a pair. A plain XOR of the two hashes would give 0 whenever
// name and serial are equal, so the second is mixed with shifts of the first.
struct NameSerialHash {
    std::size_t operator()(const NameSerial& key) const {
        const std::size_t h = std::hash<std::string_view>{}(key.first);
        return h ^ (std::hash<std::string_view>{}(key.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};

// A missing serial and an empty one give the same view, so they match each other.
std::string_view serialOf(const model::Packed<std::string>& serial) {
    return serial ? std::string_view(*serial) : std::string_view();
}

}  // namespace

void StockMoves::add(const model::Purchase& line, Direction direction) {
    // A line without a quantity moves nothing.
    if (!line.quantity) return;
    // When matching by name, the serial is left empty here and in the ware's look-up key, so the
    // name alone decides.
    const std::string serial = match_ == MatchBy::name ? std::string() : line.serial.value_or("");
    moves_.push_back({line.wareName.value_or(""), serial, *line.quantity, direction});
}

std::vector<StockChange> StockMoves::applyTo(const lists::RecordScan<model::Ware>& wares) const {
    if (moves_.empty()) return {};
    // Only the names the lines use are indexed: one hash look-up per ware,
    // whatever the number of lines.
    std::unordered_map<NameSerial, std::vector<std::size_t>, NameSerialHash> wareIndex;
    // The keys are views into the strings of `moves_`, which stay unchanged while this runs. Moves
    // with the same name and serial share one entry.
    for (const Move& move : moves_) wareIndex.try_emplace(NameSerial{move.name, move.serial});
    std::vector<std::shared_ptr<const model::Ware>> matched;  // in key order
    wares([&](const std::shared_ptr<const model::Ware>& record) {
        const model::Ware& ware = *record;
        // A ware without a name is skipped, so it does not match a move whose missing name was
        // stored as empty.
        if (!ware.wareName) return;
        const std::string_view serial = match_ == MatchBy::name ? std::string_view() : serialOf(ware.serial);
        const auto found = wareIndex.find(NameSerial{*ware.wareName, serial});
        if (found == wareIndex.end()) return;
        // The index is taken before the push below, so it is the one the ware gets in `matched`.
        // Several wares under one key are all kept, and a move then applies to each of them.
        found->second.push_back(matched.size());
        matched.push_back(record);
    });
    std::vector<std::vector<std::size_t>> named;
    // at() cannot fail, as each move's key was entered above.
    for (const Move& move : moves_) named.push_back(wareIndex.at(NameSerial{move.name, move.serial}));
    return changesOf(named, matched);
}

std::vector<StockChange> StockMoves::applyTo(const WareNameIndex& wares) const {
    if (moves_.empty()) return {};
    // The wares of every name the lines use, by their place in the box.
    std::map<std::size_t, std::shared_ptr<const model::Ware>> found;
    std::vector<std::vector<std::size_t>> boxPlaces;  // by move
    std::unordered_map<NameSerial, std::size_t, NameSerialHash> seen;  // a move's first of its name and serial
    for (const Move& move : moves_) {
        // The value stored is the index this move's entry in `boxPlaces` is about to get, so a
        // later move with the same key can copy that entry instead of asking the index again.
        const auto [first, fresh] = seen.try_emplace(NameSerial{move.name, move.serial}, boxPlaces.size());
        if (!fresh) {
            boxPlaces.push_back(boxPlaces[first->second]);
            continue;
        }
        auto& places = boxPlaces.emplace_back();
        wares.forEachNamed(move.name, [&](std::size_t place, const std::shared_ptr<const model::Ware>& ware) {
            // The index is asked by name alone, so the serial has to be compared here when it
            // counts.
            if (match_ == MatchBy::nameAndSerial && serialOf(ware->serial) != move.serial) return;
            places.push_back(place);
            found.emplace(place, ware);
        });
    }
    std::vector<std::shared_ptr<const model::Ware>> matched;  // in key order
    // Box places can have gaps while changesOf() expects indexes into `matched`: places 3, 8 and
    // 20 become 0, 1 and 2. The ordered map `found` yields them ascending, which keeps key order.
    std::map<std::size_t, std::size_t> placeInMatched;
    for (const auto& [place, ware] : found) {
        placeInMatched.emplace(place, matched.size());
        matched.push_back(ware);
    }
    std::vector<std::vector<std::size_t>> named;
    for (const auto& places : boxPlaces) {
        auto& inMatched = named.emplace_back();
        for (const std::size_t place : places) inMatched.push_back(placeInMatched.at(place));
    }
    return changesOf(named, matched);
}

// `named[m]` belongs to `moves_[m]`, so both must have the same length, and its entries must be
// valid indexes into `matched`.
std::vector<StockChange> StockMoves::changesOf(const std::vector<std::vector<std::size_t>>& named,
                                               const std::vector<std::shared_ptr<const model::Ware>>& matched) const {
    std::map<std::size_t, model::Number> quantities;  // by place among the matched, so key order comes out
    for (std::size_t m = 0; m < moves_.size(); ++m) {
        const Move& move = moves_[m];
        for (const std::size_t i : named[m]) {
            auto [entry, fresh] = quantities.try_emplace(i, model::Number(0));
            // The first move to reach a ware starts from its stored quantity, a missing one
            // counting as 0; later moves build on the running result. From 10, 5 in and 3 out give
            // 15 and then 12.
            if (fresh) entry->second = matched[i]->quantity.value_or(model::Number(0));
            // The result is not held at zero: taking 3 from 1 leaves -2.
            entry->second = move.direction == Direction::intoStock ? entry->second + move.quantity
                                                                   : entry->second - move.quantity;
        }
    }

    std::vector<StockChange> changes;
    for (const auto& [i, quantity] : quantities) {
        const auto& stored = matched[i];
        // Moves that cancel out, as when a bill is saved again with the same lines, yield no
        // change for the ware.
        if (stored->quantity == quantity) continue;
        // The stored ware is shared and const, so the new quantity goes into a copy and other
        // holders keep seeing the old record.
        auto updated = std::make_shared<model::Ware>(*stored);
        updated->quantity = quantity;
        changes.push_back({stored, std::move(updated), stored->key()});
    }
    return changes;
}

}  // namespace bill
